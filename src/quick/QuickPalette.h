#pragma once
// A Qt Quick palette (an item's or a window's palette property, QML's Palette) as a QPalette.

#include <QObject>
#include <QPalette>

namespace qv::quick {

// Each colour role of each group (active, inactive, disabled) as the QML palette gives it.
QPalette PaletteOf(const QObject& quickPalette);

}  // namespace qv::quick
