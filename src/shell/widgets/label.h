#pragma once

#include "shell/game_clip.h"
#include "shell/widgets/caption.h"

namespace torvane {

/// Shows whatever its owner writes into `aa`, from the next frame on.
class Label final : public GameClip {
public:
    enum class Kind {
        SizedByLength,
        Plain,
    };

    explicit Label(Kind kind);

    Caption aa;

    void expose(Fields& fields) override;

private:
    void onCreated() override;
    void render();

    CaptionView view_;
};

}  // namespace torvane
