/*
 * Two on-screen readouts that refresh through attached steps. The first counts its own steps
 * against the clock, works out a rate about once a second and feeds it to the choice of drawing
 * quality. The second rebuilds its text from the root's current place each time.
 */
#include "shell/aids/overlays.h"

#include "platform/clock.h"
#include "platform/device.h"
#include "shell/game_root.h"
#include "shell/screen_container.h"
#include "stage/fields.h"
#include "stage/inspection.h"

namespace torvane {

namespace {

/// The graphics setting that leaves the quality to the frame rate. The options screen offers only the others.
constexpr int automaticQuality = 0;

// A rate of 43 gives High, 40 gives Medium and 37 gives Low.
GameRoot::Quality qualityFor(int framerate) {
    return framerate >= 43   ? GameRoot::Quality::High
           : framerate >= 38 ? GameRoot::Quality::Medium
                             : GameRoot::Quality::Low;
}

}  // namespace

void FrameRateOverlay::onCreated() {
    setPosition(root().rd.marginTo(Corner::BottomLeft));
    prevTimer_ = root().platform().clock().millisecondsSinceLaunch();
    attach("measure", [this] { measure(); });
}

void FrameRateOverlay::measure() {
    // Repeated at each step, so that clips added later do not stay on top of the readout.
    bringToFront();
    write("txx_2", std::to_string(roundHalfUp(static_cast<double>(root().device().memoryInUse()) / 1024)));
    ++frames_;
    // Works from the last rate reckoned, as a new one is only found further down.
    chooseQuality();

    curTimer_ = root().platform().clock().millisecondsSinceLaunch();
    if (curTimer_ - prevTimer_ < 1000) return;
    // Divided by the time that really passed, as a window can overrun its second: 45 frames in
    // 1500 ms give 30.
    framerate_ = roundHalfUp(frames_ * 1000.0 / static_cast<double>(curTimer_ - prevTimer_));
    write("txx_1", std::to_string(framerate_));
    prevTimer_ = curTimer_;
    frames_ = 0;
}

void FrameRateOverlay::chooseQuality() {
    // framerate_ is 0 until the first window closes, and 0 would count as Low, so the choice
    // waits.
    if (timerTakingEffect_ > 0) {
        --timerTakingEffect_;
        return;
    }
    if (root().st_qual == automaticQuality) root().quality = qualityFor(framerate_);
}

void FrameRateOverlay::expose(Fields& fields) {
    GameClip::expose(fields);
    fields.add("frames", frames_);
    fields.add("framerate", framerate_);
    fields.add("timerTakingEffect", timerTakingEffect_);
    fields.add({"prevTimer", [this] { return static_cast<double>(prevTimer_); }});
    fields.add({"curTimer", [this] { return static_cast<double>(curTimer_); }});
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
    // Adds nothing if the path yields no field, so the place need not be checked first.
    for (const Field& checkpoint : inspect(root(), "cutBoxx.aa.debugCk"))
        lines += "\nCutscene Ck: " + toText(checkpoint.get());
    return lines;
}

}  // namespace torvane
