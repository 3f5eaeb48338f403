/*
 * Times the renderer on a single still scene, without a game. The scene is loaded when a run
 * starts, and each frame draws the same list through a camera matrix worked out from the frame
 * number alone, so every run shows the same pictures.
 */
#include <cmath>
#include <sstream>

#include "render/pango_typesetter.h"
#include "scenario.h"
#include "stage/art_library.h"
#include "stage/stage.h"
#include "stage/symbol_classes.h"

namespace torvane {
namespace {

constexpr double stageHeight = 480;
constexpr Point harbourCentre{800, 480};
constexpr double widestZoom = 0.64;
constexpr double closestZoom = 5;

using Zoom = std::function<double(int frame)>;

DrawList loadHarbour() {
    PangoTypesetter typesetter;
    ArtLibrary library(FIXTURE_FOLDER, typesetter);
    const SymbolClasses noClasses;
    return Stage(library, noClasses, std::make_shared<Clip>(), "harbour.svg", 1).drawList();
}

/// The camera wanders over the whole scene, by fractions of a pixel, and never repeats itself.
Matrix camera(int frame, double zoom, Surface screen) {
    // At zoom 1 the stage height fills the screen: a screen 1080 pixels high gives a scale of
    // 2.25.
    const double scale = zoom * screen.height / stageHeight;
    const Point half{screen.width / 2.0, screen.height / 2.0};
    // How far the aim may stray before the view passes the scene's edge, with the centre taken as
    // half the scene's size. At zoom 0.64 on 1920 x 1080 that is about 133 by 105 units.
    const Point room = harbourCentre - half / scale;
    const Point aim =
        harbourCentre + Point{room.x * std::sin(frame * 0.031), room.y * std::sin(frame * 0.047)};
    // The offsets bring the aim to the middle of the screen.
    return {scale, 0, 0, scale, half.x - aim.x * scale, half.y - aim.y * scale};
}

Scenario harbour(std::string name, int threads, Zoom zoom) {
    const auto start = [zoom](Surface) -> Scenario::Frame {
        return [zoom, list = loadHarbour()](int frame, Renderer& renderer, Surface screen) {
            renderer.draw(list, camera(frame, zoom(frame), screen), screen);
        };
    };
    return {.name = "harbour: " + name, .threads = threads, .start = start};
}

double sweep(int frame) {
    return widestZoom * std::pow(closestZoom / widestZoom, (1 - std::cos(frame * 0.09)) / 2);
}

}  // namespace

std::vector<Scenario> harbourScenarios() {
    std::vector<Scenario> scenarios;
    for (const double zoom : {widestZoom, 1.0, 1.7, 3.0, closestZoom}) {
        std::ostringstream name;
        name << "pan at zoom " << zoom;
        scenarios.push_back(harbour(name.str(), 1, [zoom](int) { return zoom; }));
    }
    scenarios.push_back(harbour("zoom sweep", 1, sweep));
    scenarios.push_back(harbour("zoom sweep", 0, sweep));
    return scenarios;
}

}  // namespace torvane
