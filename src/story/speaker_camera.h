#pragma once

#include <string>
#include <vector>

#include "stage/geometry.h"

namespace torvane {

class Clip;

/// How far a picture must move from where its art puts it so that `head` shows inside `safe`: no further
/// than it takes, and never beyond `reach`, the offsets at which the picture still fills the screen. A
/// head taller than the box keeps its chin in it, and so the face under the hair; one wider, its middle.
Point offsetToFrame(const Rect& head, const Rect& safe, const Rect& reach);

/// The camera operator of a cutscene: moves the whole picture so that whoever speaks keeps a face on
/// the screen, whatever the screen's shape, and lets the art's own framing be wherever it already does.
class SpeakerCamera {
public:
    struct Spoken {
        int frame;
        std::string figure;  ///< From the picture.
    };

    /// In the space of the picture's parent.
    struct View {
        Rect safe;   ///< What the screen shows clear of the letterbox.
        Rect reach;  ///< The offsets at which the picture still covers the screen.
    };

    /// `spoken` says who starts talking when, so that a cut lands on the next speaker.
    explicit SpeakerCamera(std::vector<Spoken> spoken);

    /// The picture's offset for this frame.
    Point follow(const Clip& picture, const View& view);

private:
    enum class Change { None, Cut, Flight };

    Rect faceToFrame(const Clip& picture);
    Rect talkingFaces(const Clip& picture);
    Rect framedFaces(const Clip& picture) const;
    Change framedChange(const Clip& picture) const;
    Rect groundOf(const Clip& picture) const;
    bool groundMoved(const Clip& picture) const;
    bool shotChanged(const Clip& picture);

    std::vector<Spoken> spoken_;
    std::vector<std::string> speakers_;  ///< Each figure once.
    Point offset_;
    Point target_;  ///< Where the framed faces wanted the picture on the last frame.
    bool placed_ = false;
    std::vector<std::string> framed_;  ///< Whose faces the last frame framed, and where they were.
    Point framedAt_;
    Rect framedGround_;
    bool awaiting_ = false;
    bool settled_ = false;  ///< The camera stands where the framed faces want it.  ///< The framed figure is
                            ///< the next to speak, not yet speaking.
    struct Shot {
        const Clip* clip;
        Rect square;  ///< Where a square of it stands in the picture: a look that jumps is a cut.
    };
    std::vector<Shot> shots_;
};

}  // namespace torvane
