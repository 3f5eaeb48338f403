#pragma once

#include <functional>
#include <string>
#include <vector>

#include "render/renderer.h"

namespace torvane {

/// Something to time, frame by frame.
struct Scenario {
    /// Does all the work of one frame, the game's included.
    using Frame = std::function<void(int number, Renderer& renderer, Surface screen)>;

    std::string name;
    int threads = 1;  ///< As in RendererOptions.
    int frames = 150;
    /// Sets the scene afresh for a run. This is not timed.
    std::function<Frame(Surface screen)> start;
};

/// One bilinear copy of a whole screen: the least that a frame scaled from a bitmap could cost.
Scenario floorScenario();

/// Panning over the harbour at resting zooms, and zooming through it.
std::vector<Scenario> harbourScenarios();

/// The game itself: every level under the marksman, every cutscene and every screen of the hub.
std::vector<Scenario> gameScenarios();

/// From nothing to the first frame on the screen: the art read, a game made and its first frame drawn.
double firstPictureSeconds(Surface screen);

/// The memory resident after each of so many levels, played in turn under the marksman and drawn.
std::vector<double> residentOverMissions(Surface screen, int missions);

}  // namespace torvane
