/*
 * Works out from the device's size how the design rectangle lies within the visible area, and
 * applies that to corner items, backgrounds and borders. The constructor does all the arithmetic;
 * the other methods only read its results.
 */
#include "shell/screen_fit.h"

#include <algorithm>

#include "stage/clip.h"
#include "stage/fields.h"

namespace torvane {

// Each value builds on earlier ones, so the members' declaration order in the struct matters. If
// the visible area is 200 units wider than the design and equally high, adjustX is 100 and adjustY
// 0; the background scales by the width ratio, giving a bgX of -100 and a negative bgY. The ratio
// test gives 2.25 for a 16:9 screen, which fails, and 3 for 4:3, which passes.
ScreenFit::ScreenFit(PixelSize device)
    : devW(device.width),
      devH(device.height),
      visible(visibleArea(device)),
      realW(visible.width()),
      realH(visible.height()),
      adjustX((realW - designWidth) / 2),
      adjustY((realH - designHeight) / 2),
      bgScale(std::max(realW / designWidth, realH / designHeight)),
      bgWidth(designWidth * bgScale),
      bgHeight(designHeight * bgScale),
      bgX((designWidth - bgWidth) / 2),
      bgY((designHeight - bgHeight) / 2),
      ration43On(realH * 4 / realW >= 2.37) {}

// Moves point outwards, with y growing downwards. Corner::None gives a zero move, so an unpinned
// item stays where the design has it.
Point ScreenFit::marginTo(Corner corner) const {
    switch (corner) {
        case Corner::TopLeft: return {-adjustX, -adjustY};
        case Corner::TopRight: return {adjustX, -adjustY};
        case Corner::BottomLeft: return {-adjustX, adjustY};
        case Corner::BottomRight: return {adjustX, adjustY};
        default: return {};
    }
}

void ScreenFit::cover(Clip& background) const {
    // One factor for both axes keeps the art's proportions; what overhangs is split evenly between
    // opposite sides.
    background.setScale(bgScale);
    background.setPosition({bgX, bgY});
}

void ScreenFit::frame(Clip& border) const {
    // The axes scale separately, so the art may be distorted, but its edges meet the visible ones.
    border.setScaleX(realW / designWidth);
    border.setScaleY(realH / designHeight);
    border.setPosition({visible.left, visible.top});
}

void ScreenFit::expose(Fields& fields) const {
    const std::pair<const char*, double> values[]{{"projectW", designWidth},
                                                  {"projectH", designHeight},
                                                  {"devW", devW},
                                                  {"devH", devH},
                                                  {"realW", realW},
                                                  {"realH", realH},
                                                  {"c1X", visible.left},
                                                  {"c1Y", visible.top},
                                                  {"c2X", visible.right},
                                                  {"c2Y", visible.top},
                                                  {"c3X", visible.left},
                                                  {"c3Y", visible.bottom},
                                                  {"c4X", visible.right},
                                                  {"c4Y", visible.bottom},
                                                  {"adjustX", adjustX},
                                                  {"adjustY", adjustY},
                                                  {"bgWidth", bgWidth},
                                                  {"bgHeight", bgHeight},
                                                  {"bgX", bgX},
                                                  {"bgY", bgY},
                                                  {"bgScale", bgScale},
                                                  {"ration43On", ration43On ? 2 : 1}};
    // The lambda copies the number, since the array is gone once this method returns. The fields
    // therefore keep the values of this call.
    for (const auto& [name, value] : values)
        fields.add({std::string("rd.") + name, [value = value] { return value; }});
}

}  // namespace torvane
