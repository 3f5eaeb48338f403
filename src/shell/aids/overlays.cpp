#include "shell/aids/overlays.h"

#include "platform/clock.h"
#include "platform/device.h"
#include "shell/game_root.h"
#include "shell/screen_container.h"
#include "stage/inspection.h"

namespace torvane {

void FrameRateOverlay::onCreated() {
    prevTimer_ = root().platform().clock().millisecondsSinceLaunch();
    attach("measure", [this] { measure(); });
}

void FrameRateOverlay::measure() {
    bringToFront();
    write("txx_2", std::to_string(root().device().memoryInUse() / 1024));
    ++frames_;

    const std::int64_t now = root().platform().clock().millisecondsSinceLaunch();
    if (now - prevTimer_ < 1000) return;
    write("txx_1", std::to_string(roundHalfUp(frames_ * 1000.0 / static_cast<double>(now - prevTimer_))));
    prevTimer_ = now;
    frames_ = 0;
}

void LogOverlay::onCreated() {
    attach("report", [this] {
        bringToFront();
        write("euhTxx", report());
    });
}

std::string LogOverlay::report() const {
    const Place place = root().gotoPlace;
    const int scene = place == Place::Mission ? 2 : place == Place::Cutscene ? 3 : 1;
    std::string lines = "[Logs]\nScene : Scene " + std::to_string(scene) +
                        "\nScene F: " + std::to_string(root().currentFrame());
    if (place == Place::MainMenu || place == Place::Hub) {
        lines += (place == Place::Hub ? "\nMenu S: " : "\nMenu M: ") +
                 std::to_string(root().container()->currentFrame());
    }
    for (const Field& checkpoint : inspect(root(), "cutBoxx.aa.debugCk"))
        lines += "\nCutscene Ck: " + toText(checkpoint.get());
    return lines;
}

}  // namespace torvane
