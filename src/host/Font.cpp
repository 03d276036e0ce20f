/*
 * Keeps one process-wide default font, built lazily from the host defaults, and copies its
 * attributes into every new font under a lock, so threads that build controls read a consistent
 * set while SetDefaultFont may be writing it. Each setter and Assign call the change handler only
 * when a value actually differs, so one Assign reports at most one change.
 */
#include "qvcalendar/host/Font.h"

#include <mutex>

namespace qv {
namespace {

TFont& ProcessDefaultFont() {
  // Built with the private host-defaults constructor: the public one reads this font and would
  // recurse into its own initialization.
  static const std::unique_ptr<TFont> font = TFont::HostDefaults();
  return *font;
}

// Fonts are made on every thread that has controls; the default is read under this lock.
std::mutex& DefaultFontMutex() {
  static std::mutex mutex;
  return mutex;
}

}  // namespace

TFont::TFont(HostDefaultsTag)
    : name_(DefaultName), height_(DefaultHeight), color_(clWindowText), style_(0) {}

// Delegating first initializes every member; the default font's attributes then overwrite them
// while the lock is held.
TFont::TFont() : TFont(HostDefaultsTag{}) {
  const std::lock_guard lock(DefaultFontMutex());
  const TFont& defaults = ProcessDefaultFont();
  name_ = defaults.name_;
  height_ = defaults.height_;
  color_ = defaults.color_;
  style_ = defaults.style_;
}

std::unique_ptr<TFont> TFont::HostDefaults() {
  return std::unique_ptr<TFont>(new TFont(HostDefaultsTag{}));
}

const TFont& DefaultFont() { return ProcessDefaultFont(); }

void SetDefaultFont(const TFont& font) {
  const std::lock_guard lock(DefaultFontMutex());
  ProcessDefaultFont().Assign(font);
}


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
  // Copying a font onto itself, or one with equal attributes, returns before Changed, so no
  // handler runs for a copy that changes nothing.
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
