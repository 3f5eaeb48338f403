/*
 * Draws one opaque, screen-sized picture per frame. The picture is made on the first frame and
 * shared with the later ones.
 */
#include <algorithm>

#include "scenario.h"

namespace torvane {

Scenario floorScenario() {
    const auto start = [](Surface) -> Scenario::Frame {
        auto picture = std::make_shared<Image>();
        return [picture](int, Renderer& renderer, Surface screen) {
            if (picture->pixels.empty()) {
                *picture = blankImage(screen.width, screen.height);
                // Opaque throughout.
                std::ranges::fill(picture->pixels, 0xff2ec4b6);
            }
            // Enlarged and shifted by fractions, so source and screen pixels do not line up, yet
            // the picture still covers the screen.
            renderer.draw({DrawImage{picture}}, {1.01, 0, 0, 1.01, -0.3, -0.3}, screen);
        };
    };
    return {.name = "floor: one bilinear copy", .frames = 30, .start = start};
}

}  // namespace torvane
