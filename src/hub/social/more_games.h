#pragma once

#include "hub/social/game_list.h"
#include "shell/screen.h"

namespace torvane {

/// A carousel of the maker's other games, downloaded each time it opens. Two strips of the same three
/// posters make a ring, which turns by itself or under a finger. A tap opens the game's link.
class MoreGames final : public Screen {
public:
    void expose(Fields& fields) override;

private:
    static constexpr int period = 3 * ticksPerSecond;

    void setUp() override;
    void prog() override;

    void download(const std::string& file, std::function<void(const std::string&)> use);
    void hangPosters(const std::string& bytes);
    void followFinger();
    void turnByItself();
    void moveStrips();
    void showInfo();
    void clicked();

    /// The game whose poster lies at this x of the stage.
    int gameAt(double x) const;

    GameList games_;
    bool hasList_ = false;
    bool hasPosters_ = false;
    int overOneNb_ = 1;   ///< The game on show.
    int timer_ = period;  ///< Frames until the next one.
    double speedX_ = 0;
    double lastPosiX_ = 0;
    int pressedTimer_ = 0;
    bool canOpenLink_ = false;  ///< The press is a tap so far.
};

}  // namespace torvane
