#pragma once

namespace torvane {

/// The library has `iconn_1` to `iconn_44`; these are the ones in use.
enum class Icon {
    None = 0,
    Options = 1,
    Play = 2,
    Music = 3,
    Effects = 5,
    Close = 7,
    GoOn = 8,
    Social = 11,
    Microblog = 13,
    MoreGames = 16,
    No = 20,
    Yes = 21,
    Retry = 22,
    Pause = 23,
    QualityLow = 24,
    QualityMedium = 25,
    QualityHigh = 26,
    NextRoom = 27,
    PreviousRoom = 28,
    Upgrade = 30,
    Trophy = 31,
    Map = 33,
    Credits = 34,
    Armory = 37,
    Hints = 39,
    Talk = 42,
    Last = 44,
};

}  // namespace torvane
