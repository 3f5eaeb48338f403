#pragma once

#include <memory>
#include <string>
#include <vector>

#include "shell/save/save_record.h"

namespace torvane {

struct Image;

/// What is known of a friend who also plays. The defaults are those of one without a saved game.
struct Friend {
    std::string facebookID;
    std::string facebookName;
    int lvlLastPosi = 1;
    int cash = 0;
    decltype(SaveRecord::lvl) lvl{missionOpen};
    std::shared_ptr<const Image> pic;  ///< Null until it has loaded.

    /// On how many missions that the player has won this friend has more stars.
    int missionsAheadOf(const SaveRecord& player) const;
};

/// The player's friends on the social network, numbered from 1.
struct Friends {
    std::vector<Friend> list;
    bool listed = false;               ///< Whether the list has been asked for.
    std::shared_ptr<const Image> pic;  ///< The player's own.

    /// -1 until the list has been asked for.
    int friendsTot() const { return listed ? static_cast<int>(list.size()) : -1; }
    Friend& operator[](int number) { return list.at(static_cast<std::size_t>(number - 1)); }
    const Friend& operator[](int number) const { return list.at(static_cast<std::size_t>(number - 1)); }
    bool picturesTried = false;  ///< Whether every picture has loaded, or failed to.
    bool hasAllPictures() const;
    /// Once the pictures have all been tried, whatever became of them.
    bool picturesSettled() const { return listed && (picturesTried || hasAllPictures()); }

    void expose(Fields& fields);
};

}  // namespace torvane
