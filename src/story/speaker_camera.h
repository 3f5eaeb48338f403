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

/// Where the camera puts a picture: its offset from where the art puts it, and how far it pushes in on it
/// about the middle of the screen.
struct Placement {
    Point offset;
    double zoom = 1;
};

/// The view of the picture's parent, in its own space.
struct CameraView {
    Rect safe;   ///< What the screen shows clear of the letterbox.
    Rect shown;  ///< What the screen shows.
};

/// Where the camera puts a picture so that `head` shows inside the safe box: slid as offsetToFrame() slides
/// it, and where sliding cannot reach far enough, pushed in just as far as it takes, up to `mostZoom`.
Placement placeToFrame(const Rect& head, const CameraView& view, double mostZoom);

/// The camera operator of a cutscene: moves the whole picture so that whoever speaks keeps a face on
/// the screen, whatever the screen's shape, and lets the art's own framing be wherever it already does.
class SpeakerCamera {
public:
    struct Spoken {
        int frame;
        std::string figure;  ///< From the picture.
    };

    using View = CameraView;

    /// `spoken` says who starts talking when, so that a cut lands on the next speaker.
    explicit SpeakerCamera(std::vector<Spoken> spoken);

    /// The picture's position and scale for this frame.
    Placement follow(const Clip& picture, const View& view);

private:
    enum class Change { None, Cut, Flight };

    Rect faceToFrame(const Clip& picture);
    Rect talkingFaces(const Clip& picture);
    Rect framedFaces(const Clip& picture) const;
    Change framedChange(const Clip& picture) const;
    Placement onPicture() const;
    Rect groundOf(const Clip& picture) const;
    bool groundMoved(const Clip& picture) const;
    bool shotChanged(const Clip& picture);

    std::vector<Spoken> spoken_;
    std::vector<std::string> speakers_;  ///< Each figure once.
    /// Where the picture stands as placeToFrame() counts, and where the framed faces wanted it on the last
    /// frame.
    Placement placed_;
    Placement target_;
    Point centre_;  ///< The middle of the screen, which the camera pushes in on.
    bool started_ = false;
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
