#include "host/Font.h"

namespace qv {

void TFont::SetName(const std::string& v) {
  if (v == name_) return;
  name_ = v;
  Changed();
}

void TFont::SetHeight(int v) {
  if (v == height_) return;
  height_ = v;
  Changed();
}

void TFont::SetColor(TColor v) {
  if (v == color_) return;
  color_ = v;
  Changed();
}

void TFont::SetStyle(TFontStyles v) {
  // Only the four styles exist; other bits would be kept but never shown or written.
  v &= fsBold | fsItalic | fsUnderline | fsStrikeOut;
  if (v == style_) return;
  style_ = v;
  Changed();
}

bool TFont::SameAttributes(const TFont& other) const {
  return name_ == other.name_ && height_ == other.height_ && color_ == other.color_ &&
         style_ == other.style_;
}

void TFont::Assign(const TFont& source) {
  if (&source == this || SameAttributes(source)) return;
  name_ = source.name_;
  height_ = source.height_;
  color_ = source.color_;
  style_ = source.style_;
  Changed();
}

void TFont::Changed() {
  if (onChange_) onChange_(this);
}

}  // namespace qv
