#pragma once
// One editor per kind of published property: a spin box for integers, a check box for Booleans, a
// list of the table's names for enumerations, the property text with a colour picker for colours,
// a line for strings and a check box per style for font styles. The editor's widget, and for
// font styles each check box, is named after the property (its style) so that tests find it.

#include <QString>
#include <QWidget>

#include <functional>

#include "qvcalendar/host/PropertyText.h"

namespace qvdemo {

struct EditorHooks {
  // The user's edit, as a value of the property's type.
  std::function<void(const qv::PropertyValue&)> apply;
  // An edit that is no value of the property's type; the message says why.
  std::function<void(const QString&)> reject;
};

struct PropertyEditor {
  QWidget* widget = nullptr;
  // Shows a value without applying it again.
  std::function<void(const qv::PropertyValue&)> show;
};

PropertyEditor MakePropertyEditor(const QString& name, const qv::PropertyType& type,
                                  EditorHooks hooks);

}  // namespace qvdemo
