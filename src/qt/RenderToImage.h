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
// At a ratio other than 1 the image has that many pixels to one of the client's (its sides
// rounded up) and that device pixel ratio: the same picture as a window at that ratio shows.
QV_WIDGETS_EXPORT void RenderToImage(TCustomControl& control, QImage& image, qreal ratio = 1);

}  // namespace qv::qt
