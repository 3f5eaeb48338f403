#pragma once

#include "shell/game_clip.h"

namespace torvane {

/// The card on a mission's brief that shows, in turn, the friends who have won it.
class FriendBox final : public GameClip {
public:
    /// Call it on every frame while the brief is open.
    void run(int mission);
    /// Hides it, ready for another search.
    void rewind();

    /// The number of the friend on show, or 0.
    int shownFriend() const { return lvlFriend_; }

private:
    bool hasWon(int number) const;
    void search();
    void present();
    void passOn();

    int mission_ = 0;
    int lvlFriend_ = 0;
    int nextFriendTimer_ = 0;
    bool closed_ = false;
};

}  // namespace torvane
