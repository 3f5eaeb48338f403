#include "shell/pieces/boot_clip.h"

#include "shell/game_root.h"
#include "shell/sound/sound_controller.h"

namespace torvane {

void BootClip::onCreated() {
    ensureFrames(timing_.lastFrame);
    // Unseen rather than hidden until its first visible frame, so that it hears a tap from the start.
    if (timing_.firstVisibleFrame > 1) setAlpha(0);
    play();
    listen(PointerAction::Down, [this](const PointerEvent&) {
        root().muzsfx().stopAll();
        tapped_ = true;
        resumeRoot();
    });
}

void BootClip::onFrame(int frame) {
    if (frame == 2) root().sfxGo(timing_.sound);
    if (frame == timing_.firstVisibleFrame) setAlpha(1);
    if (frame == timing_.lastFrame) {
        stop();
        root().play();
    } else if (tapped_) {
        resumeRoot();
    }
}

/// A tap that comes while the root still plays its boot frames ends the wait as soon as the root reaches it.
void BootClip::resumeRoot() {
    if (!root().playing()) root().play();
}

}  // namespace torvane
