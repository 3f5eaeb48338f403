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
    /// The name of the picture now shown that Vorlan sees twice, or nothing.
    std::string_view doubledPicture() const;
    void follow(std::string_view name, const Clip& picture, Clip& copy);

    std::string_view picture_;
    double scale_ = 0;
};

}  // namespace torvane
