#pragma once
// A font description with a replaceable change handler.

#include <cstdint>
#include <memory>
#include <string>

#include "qvcalendar/host/Color.h"
#include "qvcalendar/host/Event.h"
#include "qvcalendar/host/Export.h"
#include "qvcalendar/host/Object.h"

namespace qv {

enum TFontStyle : std::uint8_t { fsBold = 1, fsItalic = 2, fsUnderline = 4, fsStrikeOut = 8 };
using TFontStyles = std::uint8_t;  // a set of TFontStyle bits

class QV_CORE_EXPORT TFont : public TObject {
 public:
  // Host defaults: the face every control starts with unless the application chose another
  // default font. Its size suits 16-pixel day cells.
  static constexpr const char* DefaultName = "DejaVu Sans";
  static constexpr int DefaultHeight = -9;

  // A new font has the attributes of the process's default font (DefaultFont).
  TFont();
  // A font with the host defaults above, whatever the process's default font is.
  static std::unique_ptr<TFont> HostDefaults();

  const std::string& Name() const { return name_; }
  void SetName(const std::string& v);
  // Negative: character height in pixels; positive: cell height. Readers take the absolute value.
  int Height() const { return height_; }
  void SetHeight(int v);
  TColor Color() const { return color_; }
  void SetColor(TColor v);
  TFontStyles Style() const { return style_; }
  void SetStyle(TFontStyles v);

  // Copies every attribute of source and reports one change (none when nothing differed).
  void Assign(const TFont& source);
  bool SameAttributes(const TFont& other) const;

  const TEvent<TNotifyEvent>& OnChange() const { return onChange_; }
  void SetOnChange(TNotifyEvent handler) { onChange_ = std::move(handler); }

 private:
  struct HostDefaultsTag {};
  explicit TFont(HostDefaultsTag);
  void Changed();

  std::string name_;
  int height_;
  TColor color_;
  TFontStyles style_;
  TEvent<TNotifyEvent> onChange_;
};

// The font that every new font, and so every new control and its popups, starts with:
// process-wide, like the system's default user-interface font. An application that wants other
// defaults sets them before it builds its controls; existing fonts keep their attributes.
QV_CORE_EXPORT const TFont& DefaultFont();
QV_CORE_EXPORT void SetDefaultFont(const TFont& font);

}  // namespace qv
