#pragma once

#include "stage/clip.h"

namespace torvane {

/// `dizzyProg`: Vorlan's double sight in the final shot. The picture he looks at carries a second, paler copy
/// of itself, `dizzy`; this keeps that copy drifting a little way off the picture, by the same distance on
/// the screen whatever the camera's zoom, and makes its figures act and talk as the real ones do.
class DoubleImage final : public Clip {
private:
    void onCreated() override;
    void update();
    /// The picture now shown that Vorlan sees twice, if any.
    Clip* doubledPicture() const;
    void follow(const Clip& picture, Clip& copy);

    const Clip* picture_ = nullptr;
    double scale_ = 0;
};

}  // namespace torvane
