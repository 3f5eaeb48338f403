#include "gameplay/hud/hud.h"

#include "gameplay/mission.h"

namespace torvane {

void Hud::setUp() {}

void Hud::update() {}

void Hud::runHint() {}

void Hud::obGo() {
    state().objectives.lvlPart = std::max(state().objectives.lvlPart, 1);
}

void Hud::targetGo(std::string name) {
    state().hud.targetWhat = std::move(name);
}

bool Hud::onScreen(std::string_view name) const {
    const Point at = level().child(name).position();
    const bool inLevel = at.x > 0 && at.x < levelSize.x && at.y > 0 && at.y < levelSize.y;
    return inLevel && Rect{0, 0, screenSize.x, screenSize.y}.contains(mission().camera.toScreen(at));
}

void Hud::openAssistance() {}

void Hud::flashAlert() {}

void Hud::flashBlood() {}

void Hud::showHeadshot() {}

int Hud::starsReached() const {
    return hudPiece("stars").currentFrame() - 1;
}

}  // namespace torvane
