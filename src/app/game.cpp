#include "app/game.h"

#include "app/symbols.h"
#include "platform/device.h"

namespace torvane {

Game::Game(Platform& platform, ArtLibrary& art, std::uint64_t seed)
    : platform_(platform),
      classes_(gameSymbols()),
      stage_(art, classes_, std::make_shared<Clip>(), "", seed) {}

void Game::handle(const InputEvent& event) {
    std::visit([this](const auto& each) { on(each); }, event);
}

void Game::tick() {
    platform_.poll();
    stage_.tick();
}

bool Game::wantsToExit() const {
    return platform_.device().exitRequested();
}

void Game::on(const TouchEvent& touch) {
    if (touch.id != 0) return;
    switch (touch.phase) {
        case TouchEvent::Phase::Begin: stage_.pointer().down(touch.position); break;
        case TouchEvent::Phase::Move: stage_.pointer().move(touch.position); break;
        case TouchEvent::Phase::End: stage_.pointer().up(touch.position); break;
    }
}

void Game::on(DeviceKey) {}

void Game::on(AppEvent) {}

}  // namespace torvane
