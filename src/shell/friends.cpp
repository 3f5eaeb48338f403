/*
 * Compares a friend's stars with the player's, tells when the last picture is in, and lays the
 * friends out as numbered fields.
 */
#include "shell/friends.h"

#include <algorithm>

#include "stage/clip.h"
#include "stage/fields.h"

namespace torvane {

int Friend::missionsAheadOf(const SaveRecord& player) const {
    return static_cast<int>(std::ranges::count_if(allMissions(), [&](int mission) {
        // A tie does not count: 3 against the player's 2 adds one, 2 against 2 adds nothing.
        return player.hasWon(mission) && lvl[mission] > player.lvl[mission];
    }));
}

bool Friends::hasAllPictures() const {
    // With an empty list the player's own picture alone decides.
    return listed && pic && std::ranges::all_of(list, [](const Friend& each) { return each.pic != nullptr; });
}

void Friends::expose(Fields& fields) {
    fields.add<double>(
        "fb.friendsTot", [this] { return friendsTot(); },
        [this](double count) {
            // A negative count, such as the -1 that friendsTot() gives, marks the list as not
            // asked for and is clamped to 0, which empties it.
            listed = count >= 0;
            list.resize(static_cast<std::size_t>(std::clamp(count, 0.0, 5000.0)));
        });
    for (int number = 1; number <= friendsTot(); ++number) {
        Friend& each = (*this)[number];
        fields.add(numbered("fb.facebookID", number), each.facebookID);
        fields.add(numbered("fb.facebookName", number), each.facebookName);
        fields.add(numbered("fb.lvlLastPosi", number), each.lvlLastPosi);
        fields.add(numbered("fb.cash", number), each.cash);
        for (const int mission : allMissions())
            fields.add(numbered(numbered("fb.lvl", number), mission), each.lvl[mission]);
    }
}

}  // namespace torvane
