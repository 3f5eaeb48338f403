/*
 * Joins the platform, the texts, the symbol classes and the stage into one game. Input goes to the
 * root first and then, for the touch with id 0 alone, to the stage's pointer. A tick polls the
 * platform before the stage runs, so what the poll delivers counts in that same tick.
 */
#include "app/game.h"

#include "app/symbols.h"
#include "platform/common/files.h"
#include "platform/device.h"

namespace torvane {

// Members are initialised in the order the header declares them. GameRoot is given texts_ and the
// stage classes_, so both must stay declared ahead of stage_.
Game::Game(Platform& platform, ArtLibrary& art, std::uint64_t seed)
    : platform_(platform),
      texts_(TextTable::load(assetFolder() / "data/text/texts.csv")),
      classes_(gameSymbols()),
      stage_(art, classes_, std::make_shared<GameRoot>(platform, texts_), "root", seed) {}

void Game::handle(const InputEvent& event) {
    root().handle(event);
    if (const auto* touch = std::get_if<TouchEvent>(&event); touch && touch->id == 0) movePointer(*touch);
}

void Game::tick() {
    platform_.poll();
    stage_.tick();
}

bool Game::wantsToExit() const {
    return platform_.device().exitRequested();
}

void Game::movePointer(const TouchEvent& touch) {
    switch (touch.phase) {
        case TouchEvent::Phase::Begin: stage_.pointer().down(touch.position); break;
        case TouchEvent::Phase::Move: stage_.pointer().move(touch.position); break;
        case TouchEvent::Phase::End: stage_.pointer().up(touch.position); break;
    }
}

}  // namespace torvane
