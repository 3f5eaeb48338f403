#pragma once

#include <cstdint>

#include "platform/input_event.h"
#include "platform/platform.h"
#include "shell/game_root.h"
#include "stage/stage.h"
#include "stage/symbol_classes.h"

namespace torvane {

/// The whole game on some platform. Whoever owns it feeds it input and ticks, and draws it or not.
class Game {
public:
    /// The platform and the art must outlive the game.
    Game(Platform& platform, ArtLibrary& art, std::uint64_t seed);

    /// Between ticks only.
    void handle(const InputEvent& event);
    /// Delivers the services' replies, then runs the stage for a thirtieth of a second.
    void tick();
    DrawList drawList() const { return stage_.drawList(); }

    /// Whether the game or the system has asked for the app to end.
    bool wantsToExit() const;

    Stage& stage() { return stage_; }
    GameRoot& root() const { return static_cast<GameRoot&>(stage_.root()); }

private:
    void movePointer(const TouchEvent& touch);

    Platform& platform_;
    TextTable texts_;
    SymbolClasses classes_;
    Stage stage_;
};

}  // namespace torvane
