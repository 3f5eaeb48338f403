#pragma once

namespace torvane {

/// Effects, by their ids in data/sound/. The variants of an effect take the even ids after it. A sound
/// that only one scene uses is named there, as in `constexpr Sfx trainHorn{266};`.
enum class Sfx {
    Splash = 2,
    RackSlow = 10,  ///< The first of four, by speed.
    RackClick = 18,
    FirstShot = 22,  ///< One for each weapon; see shotOf().
    ReloadDone = 72,
    ReloadStep1 = 74,
    ReloadStep2 = 76,
    ReloadStep3 = 78,
    DialClick = 80,
    Blood = 82,  ///< Four variants.
    Objective = 90,
    PlayerHit = 92,  ///< Three variants.
    PlayerDown = 98,
    EnemyShot = 100,  ///< Three variants.
    EnemyShotSlow = 106,
    Highlight = 108,
    Button = 110,
    GoButton = 112,
    Dismiss = 114,
    Loading = 116,
    BulletCameraStart = 118,
    BulletCameraEnd = 120,
    BulletCameraImpact = 122,
    ShotCue1 = 124,
    ShotCue2 = 126,
    ShotCue3 = 128,
    ShotCue4 = 130,
    CountDone = 132,
    CountTick = 134,
    Paid = 136,
    Star = 138,
    Purchase = 144,
    Hint = 146,
    SlowMotion = 160,
    MissionFailed = 166,
    Explosion = 186,
    Bottle = 200,
    CarArrives = 204,
    VanArrives = 206,
    HelicopterHit = 208,
    CarBrakes = 210,
    HelicopterArrives = 212,
    HelicopterFalls = 214,
    HelicopterFires = 216,
    WeaponBought = 218,
    UpgradeBought = 220,
    RunToCover = 226,  ///< Three variants.
    TransitionTick = 242,
    Achievement = 256,
    Intro = 258,
    HintOffer = 260,
    Reward = 262,
    DryFire = 282,
    NightVisionOn = 284,
    NightVisionOff = 286,
};

constexpr Sfx shotOf(int weapon) {
    return static_cast<Sfx>(20 + 2 * weapon);
}

/// The tracks that the shell knows. Missions and cutscenes go by number, as in `Music{12}`.
enum class Music { Silence = 0, Theme = 1, Win = 2, Opening = 15 };

enum class Ambience { None = 0, Outside = 1, FrontRooms = 2, BackRoom = 3, Epilogue = 4 };

}  // namespace torvane
