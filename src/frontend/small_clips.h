#pragma once

#include "shell/game_clip.h"

namespace torvane {

/// Six dots that chase one another over "please wait". Its owner only shows and hides it.
class WaitBox final : public GameClip {
    void onCreated() override;
};

/// Hidden on its first frame, until its holder sends it to the second.
class CuedClip final : public Clip {
public:
    enum class Then { Stays, PlaysOnce };

    explicit CuedClip(Then then) : then_(then) {}

private:
    void onCreated() override;
    void onFrame(int frame) override;

    Then then_;
};

/// Plays as it appears, and hides on its last frame.
class PlayOnce final : public Clip {
    void onFrame(int frame) override;
};

/// Sets its holder playing after 5 to 85 frames, again and again.
class RandomDelay final : public GameClip {
    void onCreated() override;
    void onFrame(int frame) override;
};

class HiddenClip final : public Clip {
    void onCreated() override { setVisible(false); }
};

/// Shows one text of the table, in capitals.
class FixedCaption final : public GameClip {
public:
    FixedCaption(std::string_view fieldPath, Text text) : fieldPath_(fieldPath), text_(text) {}

private:
    void onCreated() override { write(fieldPath_, tx(text_, LetterCase::Upper)); }

    std::string fieldPath_;
    Text text_;
};

/// After a lead-in of ten frames, stops on the frame for the player's language.
class LanguagePicture final : public GameClip {
    void onFrame(int frame) override;
};

/// Four steps, of which the first is lit.
class StepStrip final : public Clip {
    void onCreated() override { child("mc_1").gotoAndStop(3); }
};

/// Five stars that pulse in a wave. They are hidden until their holder shows them.
class StarWave final : public Clip {
    void onCreated() override;
};

class NewsButton final : public GameClip {
    void onCreated() override;
};

}  // namespace torvane
