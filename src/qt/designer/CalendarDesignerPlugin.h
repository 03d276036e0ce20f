#pragma once
// The calendar widget in Qt Designer's widget box: Designer builds it from this plugin, its
// property editor edits the widget's Q_PROPERTYs, and uic and QUiLoader build it from a form.

#include <QObject>
#include <QtUiPlugin/QDesignerCustomWidgetInterface>

namespace qv::qt {

class CalendarDesignerPlugin : public QObject, public QDesignerCustomWidgetInterface {
  Q_OBJECT
  Q_PLUGIN_METADATA(IID "org.qt-project.Qt.QDesignerCustomWidgetInterface")
  Q_INTERFACES(QDesignerCustomWidgetInterface)

 public:
  explicit CalendarDesignerPlugin(QObject* parent = nullptr);

  // The class as a form names it, namespace and all: uic writes it into the generated code as it
  // stands, and QUiLoader matches a form's class attribute against it.
  QString name() const override;
  // The widget-box group: the page that qv::Register() puts the calendar on.
  QString group() const override;
  QIcon icon() const override;
  QString toolTip() const override;
  QString whatsThis() const override;
  QString includeFile() const override;
  bool isContainer() const override;
  QWidget* createWidget(QWidget* parent) override;
  QString domXml() const override;

  bool isInitialized() const override;
  void initialize(QDesignerFormEditorInterface* core) override;

 private:
  bool initialized_ = false;
};

}  // namespace qv::qt
