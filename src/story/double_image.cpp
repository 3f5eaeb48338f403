#include "story/double_image.h"

#include <cmath>

#include "shell/pieces/figure.h"

namespace torvane {
namespace {

/// The pictures that carry a copy, in the order in which they may show.
constexpr std::string_view doubled[]{"boxx_2", "boxx_3", "cnt"};
constexpr std::string_view figures[]{"vorlan", "bram", "mirel", "allen"};
/// The share of the way to its place that the copy closes each frame, so that it lags and wavers.
constexpr double easing = 0.3;
/// At this opacity the copy drifts the whole way. A fainter one keeps nearer: his eyes are coming together.
constexpr double fullDrift = 0.5;

void copyTheMouth(const Clip& figure, Clip& twin) {
    const auto* mouth = dynamic_cast<const Mouth*>(figure.find("head.mouth"));
    auto* copy = dynamic_cast<Mouth*>(twin.find("head.mouth"));
    if (!mouth || !copy) return;
    copy->gotoAndStop(mouth->currentFrame());
    copy->setVisible(mouth->visible());
    copy->loop().gotoAndStop(mouth->loop().currentFrame());
}

}  // namespace

void DoubleImage::onCreated() {
    stop();
    attach("update", [this] { update(); });
}

void DoubleImage::update() {
    const std::string_view name = doubledPicture();
    if (name.empty()) return;
    Clip& picture = parent()->child(name);
    Clip& copy = picture.child("dizzy");
    for (const std::string_view figureName : figures) {
        const Clip* figure = picture.find(figureName);
        Clip* twin = copy.find(figureName);
        if (!figure || !twin) continue;
        // Figures on the cutscene's clock are in step already; one that code moves frame by frame is not.
        if (twin->currentFrame() != figure->currentFrame()) twin->gotoAndStop(figure->currentFrame());
        copyTheMouth(*figure, *twin);
    }
    follow(name, picture, copy);
}

std::string_view DoubleImage::doubledPicture() const {
    for (const std::string_view name : doubled) {
        const Clip* picture = parent()->find(name);
        if (picture && picture->visible() && picture->find("dizzy")) return name;
    }
    return {};
}

/// The drift is on the screen, so in the picture it shrinks as the camera zooms in. A cut, to another
/// picture or another zoom, puts the copy on its place at once.
void DoubleImage::follow(std::string_view name, const Clip& picture, Clip& copy) {
    const double scale = std::abs(picture.scaleX());
    const Point drift{child("moveBoxx.boxx").x(), child("moveBoxx.boxx.boxx").y()};
    const Point target = drift * (copy.alpha() / fullDrift / scale);
    const bool cut = name != picture_ || std::abs(scale - scale_) > 0.05 * scale;
    picture_ = name;
    scale_ = scale;
    copy.setPosition(cut ? target : copy.position() + (target - copy.position()) * easing);
}

}  // namespace torvane
