#pragma once

namespace torvane {

enum class Place { Boot = 0, MainMenu, Hub, Loading, Mission, Cutscene };

/// The screens of the main menu, the hub and a mission. Each place counts for itself, so a number can
/// have several names.
enum class MenuScreen {
    None = 0,

    // In more than one place
    Options = 3,
    Language = 4,
    Erase = 5,
    Connect = 7,

    // Main menu
    Title = 2,
    Credits = 6,
    Quit = 8,

    // Hub
    HubStart = 2,
    Outside = 11,
    Headquarters = 12,
    Lounge = 13,
    Loadout = 14,
    FriendProfile = 20,
    Armory = 21,
    Wardrobe = 22,
    Unlocks = 23,
    Shop = 24,
    Results = 26,
    Rating = 28,
    FinishUpgrade = 29,
    AchievementEarned = 30,
    WorldMap = 31,
    Statistics = 32,
    AchievementList = 33,
    Theatre = 35,
    MoreGames = 36,
    Teaser = 37,
    LikePrompt = 38,
    Transition = 99,

    // Mission
    Bar = 1,
    Pause = 2,
    HintOffer = 6,
    MissionFailed = 7,
};

}  // namespace torvane
