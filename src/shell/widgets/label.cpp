/*
 * Passes the owner's caption to a CaptionView at each render, which rewrites the text fields only
 * when the caption has changed.
 */
#include "shell/widgets/label.h"

#include "shell/game_root.h"

namespace torvane {
namespace {

constexpr std::array lengthLimits{14, 20};

}  // namespace

Label::Label(Kind kind) : view_(kind == Kind::SizedByLength ? lengthLimits : std::span<const int>{}) {}

void Label::onCreated() {
    aa.txxSize = root().txType();
    attach("render", [this] { render(); });
}

void Label::render() {
    view_.show(*this, aa);
}

void Label::expose(Fields& fields) {
    GameClip::expose(fields);
    aa.expose(fields);
}

}  // namespace torvane
