#pragma once

#include <utility>

#include "shell/game_clip.h"
#include "shell/screen_fit.h"
#include "shell/sound/sound_ids.h"
#include "shell/widgets/caption.h"
#include "shell/widgets/icon.h"

namespace torvane {

/// A push button, with or without a label (docs/widgets.md). Its owner writes `aa`, and the button shows
/// it from the next frame on. A press counts as the finger comes down, and waits until the owner takes it.
class Button final : public GameClip {
public:
    struct Record : Caption {
        bool act = false;      ///< Pressed.
        bool blocked = false;  ///< A press only makes its sound.
        Icon iconn = Icon::None;
        int casee = 1;
        std::string dalink;  ///< Opened on each press.
        Sfx sfx = Sfx::Button;
        bool flashing = false;
        int flashingTimer = 1;
        Corner corner = Corner::None;  ///< Moves the button out to that corner, once.
    };

    Button();

    Record aa;

    Button& setUp(Icon icon, std::string caption = {});
    Button& pinTo(Corner corner);

    /// A press by code: it makes no sound and opens no link.
    void press() { aa.act = true; }
    bool takePress() { return std::exchange(aa.act, false); }

    void expose(Fields& fields) override;

private:
    enum Look { Normal = 2, Lit = 3, Blocked = 4 };

    void onCreated() override;
    void onPointerDown();
    void unlight();
    void render();
    void blink();
    void showIcon();

    CaptionView captionView_;
    Icon shownIcon_ = Icon::None;
    Clip* face_ = nullptr;
    Clip* glow_ = nullptr;
    bool hasLabel_ = false;
};

}  // namespace torvane
