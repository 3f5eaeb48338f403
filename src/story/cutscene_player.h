#pragma once

#include "shell/game_clip.h"
#include "shell/subtitle_bar.h"
#include "story/speaker_camera.h"

namespace torvane {

/// `cutBoxx`: plays the root's `cutscene` as its child `boxx`, runs the skip button, the subtitles and the
/// shake, and leads on to whatever follows.
class CutscenePlayer final : public GameClip, public Replayable {
public:
    static constexpr int cutsceneCount = 13;

    /// Starts afresh with every cutscene of a chain.
    struct Record {
        int cutscene = 0;
        int nextCutscene = 0;  ///< Writing it changes to that cutscene.
        bool loadGo = true;    ///< The cutscene's clip is still to be made.
        bool clipEnd = false;  ///< The cutscene has ended, or been skipped.
        int skipTimer = 120;   ///< Frames until the skip button shows.
        int shake = 0;         ///< The span of the picture's jitter. It dies down by itself.
        int shakeConstant = 0;
        Letterbox barsOpen = Letterbox::In;
    };

    Record aa;

    void replay() override { aa.nextCutscene = aa.cutscene; }
    void expose(Fields& fields) override;

private:
    enum Frame { Showing = 1, Changing = 2 };

    void onCreated() override { ensureFrames(Changing); }
    void onFrame(int frame) override;

    void update();
    void load();
    void runSkipButton();
    void chain();
    void moveCamera();
    /// Frames left before the cutscene puts up its next line.
    std::optional<int> framesToLine() const;
    SpeakerCamera::View cameraView() const;
    void track(std::string_view what) const;

    Button& skipButton() const;
    SubtitleBar& subtitles() const;

    bool started_ = false;
    SpeakerCamera camera_{{}};
};

}  // namespace torvane
