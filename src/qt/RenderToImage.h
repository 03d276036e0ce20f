#pragma once
// Offscreen pictures of a control.

#include <QImage>

#include "qvcalendar/qt/Export.h"

namespace qv {
class TCustomControl;
}

namespace qv::qt {

// Paints control onto image, which becomes an RGB32 image of the control's client size (the
// window is created first when it does not exist yet). Needs a QGuiApplication for the fonts.
QV_WIDGETS_EXPORT void RenderToImage(TCustomControl& control, QImage& image);

}  // namespace qv::qt
