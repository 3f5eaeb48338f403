#include "shell/pieces/boot_clip.h"

#include "shell/game_root.h"
#include "shell/sound/sound_controller.h"

namespace torvane {

void BootClip::onCreated() {
    ensureFrames(timing_.lastFrame);
    setVisible(timing_.firstVisibleFrame == 1);
    play();
    listen(PointerAction::Down, [this](const PointerEvent&) {
        root().muzsfx().stopAll();
        finish();
    });
}

void BootClip::onFrame(int frame) {
    if (frame == 2) root().sfxGo(timing_.sound);
    if (frame == timing_.firstVisibleFrame) setVisible(true);
    if (frame == timing_.lastFrame) finish();
}

void BootClip::finish() {
    stop();
    root().play();
}

}  // namespace torvane
