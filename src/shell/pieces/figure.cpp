/*
 * Spreads an outfit down a tree of clips and switches a head's mouth between its talking loops.
 * Outfits travel two ways: `putOn` pushes one to the figures and pickers that exist now, and a
 * picker that appears later looks upwards for one on its first frame.
 */
#include "shell/pieces/figure.h"

#include <utility>

#include "shell/save/save_record.h"
#include "stage/fields.h"

namespace torvane {
namespace {

/// The outfit of the nearest figure above that somebody has dressed.
std::optional<Outfit> outfitAbove(const Clip& clip) {
    for (const Figure* figure = clip.ancestor<Figure>(); figure; figure = figure->ancestor<Figure>()) {
        if (figure->outfit) return figure->outfit;
    }
    return std::nullopt;
}

}  // namespace

void putOn(Clip& clip, Outfit outfit) {
    // The figure keeps the outfit for pickers that do not exist yet; those already there are
    // reached by the recursion.
    if (auto* figure = dynamic_cast<Figure*>(&clip)) figure->outfit = outfit;
    if (auto* picker = dynamic_cast<LookPicker*>(&clip)) picker->show(outfit);
    for (const auto& child : clip.children()) putOn(*child, outfit);
}

void dressAsChosen(Clip& clip, const SaveRecord& save, Member member) {
    putOn(clip, {save.hat[member].worn, save.clothes[member].worn});
}

void Figure::expose(Fields& fields) {
    Clip::expose(fields);
    if (!outfit) return;
    fields.add("hat", outfit->hat);
    fields.add("clothes", outfit->clothes);
}

void LookPicker::show(Outfit outfit) {
    picked_ = true;
    gotoAndStop(garment_ == Garment::Hat ? outfit.hat : outfit.clothes);
}

void LookPicker::onFrame(int) {
    // The search runs once at most. A picker that `show` has already set skips it, so the outfit
    // put on directly stands.
    if (std::exchange(picked_, true)) return;
    if (const auto outfit = outfitAbove(*this)) show(*outfit);
}

void Mouth::talk(Voice voice) {
    gotoAndStop(static_cast<int>(voice));
    setVisible(true);
    loop().play();
}

void Mouth::hold(int shape, Voice voice) {
    // `talk` must come first: it moves to the voice's frame, and `loop()` finds its child by the
    // current frame.
    talk(voice);
    loop().gotoAndStop(shape);
}

void Mouth::hush() {
    setVisible(false);
    gotoAndStop(1);
    loop().stop();
}

}  // namespace torvane
