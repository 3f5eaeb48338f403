/*
 * Relates a screen's pixels to the design stage: visibleArea() finds a rectangle of the screen's
 * proportions, which stageToPixels() can stretch over the whole screen.
 */
#include "platform/screen.h"

#include <algorithm>

namespace torvane {

Rect visibleArea(PixelSize screen) {
    // On 1600 x 720 the width becomes 1600 * 480 / 720, about 1067, and the height stays 480.
    const double width = std::max(designWidth, screen.width * designHeight / screen.height);
    const double height = std::max(designHeight, screen.height * designWidth / screen.width);
    return Rect::fromSize((designWidth - width) / 2, (designHeight - height) / 2, width, height);
}

Matrix stageToPixels(const Rect& area, PixelSize screen) {
    const double scaleX = screen.width / area.width();
    const double scaleY = screen.height / area.height();
    return {scaleX, 0, 0, scaleY, -area.left * scaleX, -area.top * scaleY};
}

}  // namespace torvane
