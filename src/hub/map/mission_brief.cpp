/*
 * Fills in the panel for a chosen mission and, for a weapon that falls short, an offer of the
 * upgrades it lacks. While the brief is open, a change of mission rebuilds its texts and pictures,
 * but the weapon's dress and needs are renewed on every show(), so that an upgrade landing
 * meanwhile is seen. CatchUpOffer::show() takes down the weapon and its missing needs, which
 * pricing, listing and buying then share. Both panels write the names of needs through LeaderRow,
 * which skips a name it already shows.
 */
#include "hub/map/mission_brief.h"

#include "hub/map/friend_box.h"
#include "hub/map/mission_sites.h"
#include "shell/progression.h"
#include "shell/screen.h"
#include "shell/text/unicode.h"
#include "shell/weapon_picture.h"
#include "stage/random.h"
#include "stage/text_field.h"

namespace torvane {
namespace {

using enum LetterCase;

constexpr int briefRows = 4;
constexpr int offerRows = 3;
constexpr double offerRowHeight = 26;
constexpr double noiseWidth = 200;

Text nameOf(Stat stat) {
    // Works only while the stat names stand together in Text in the order of Stat, which counts
    // from 1.
    return Text::FirstStat + (static_cast<int>(stat) - 1);
}

std::string figureOf(const Need& need) {
    return "[" + std::to_string(specValue(need.stat, need.value)) + "]";
}

const Need* needInRow(const std::vector<Need>& needs, int row) {
    return row <= std::ssize(needs) ? &needs[static_cast<std::size_t>(row - 1)] : nullptr;
}

std::string withDots(std::string_view name, std::string_view dot, int dots) {
    std::string text(name);
    for (int i = 0; i < dots; ++i) text += dot;
    return text;
}

}  // namespace

void LeaderRow::show(const GameClip& owner, std::string_view path, std::string_view name) {
    if (name == shown_) return;
    shown_ = name;
    // A row with no name stays empty: a bare leader would run across whatever stands below it.
    TextField& field =
        writeStyled(owner, path, owner.root().txType(), name.empty() ? "" : withDots(name, dot_, dots_));
    if (name.empty() || field.fitScale() >= 1) return;
    // The leader runs to the end of the row and no further; the name keeps its size.
    int fits = 0;
    // Halves the range between a count that fits and one known not to, until they are neighbours.
    // With 20 dots and room for 12 it tries 10, 15, 12 and 13, and keeps 12.
    int tooMany = dots_;
    while (tooMany - fits > 1) {
        const int tried = (fits + tooMany) / 2;
        field.setText(withDots(name, dot_, tried));
        (field.fitScale() >= 1 ? fits : tooMany) = tried;
    }
    // The last try may have been too long, so the best count is written again.
    field.setText(withDots(name, dot_, fits));
}

void MissionBrief::setUp() {
    button("mc_1").setUp(Icon::Armory, tx(Text::Weapons));
    Button& start = button("mc_2").setUp(Icon::GoOn, tx(Text::Start));
    start.aa.sfx = Sfx::GoButton;
    start.aa.flashing = userVars().tuto[armoryTutorial] == Tutorial::Begun;
    child("bg").setScale(root().rd.bgScale);
}

void MissionBrief::show(int mission) {
    setVisible(mission != 0);
    // Hiding the brief stores 0 here, so even the same mission counts as changed when it opens
    // again.
    const bool changed = std::exchange(mission_, mission) != mission;
    auto& friends = child<FriendBox>("fbBox");
    if (mission == 0) return friends.rewind();

    if (changed) open();
    // open() has to come first, as it puts in the picture that is dressed here.
    dressWeapon(child("wpBoxx.boxx"), userVars().wp[weaponFor(userVars(), mission)]);
    listNeeds();
    for (const char* strip : {"boxx_1", "boxx_2"})
        child("boxx_2.thumbBoxx.tvNoise").child(strip).setX(-random().between(0, noiseWidth));
    friends.run(mission);
}

void MissionBrief::open() {
    describeMission();
    pictureWeapon();
    child("boxx_2.stars").gotoAndStop(userVars().lvl[mission_] + 1);
    child("boxx_2.thumbBoxx.boxx").gotoAndStop(mission_);
    const auto [site, district] = locationOf(mission_);
    write("boxx_2.txxBoxx.txx_*", tx(site, Upper) + (district ? "\n" + tx(*district, Upper) : ""));
}

void MissionBrief::describeMission() {
    const bool special = isSpecialStage(mission_);
    // Counts from 1 on special stages, hence the kind - 1 below. For other missions it is 0 and
    // reaches only an icon that is hidden.
    const int kind = special ? static_cast<int>(lvlTypee(mission_)) : 0;
    // A contract goes under its kind's title but has a description of its own.
    const bool hasOwnText = !special || lvlTypee(mission_) == StageKind::Contract;

    Label& title = label("title_1");
    title.aa.txxSize = root().txType();
    title.aa.txx =
        special ? tx(Text::FirstStageTitle + (kind - 1)) : root().tx(Section::MissionTitles, mission_);
    write("txxBoxx.txx_*_3", hasOwnText ? root().tx(Section::MissionDescriptions, mission_)
                                        : tx(Text::FirstStageDescription + (kind - 1)));
    write("boxx_1.txx", special ? "" : std::to_string(mission_));
    child("lvlAim.hexagon").gotoAndStop(special ? 4 : 1);
    child("iconnBoxx").setVisible(special);
    child("iconnBoxx").gotoAndStop(kind);
}

void MissionBrief::pictureWeapon() {
    const int weapon = weaponFor(userVars(), mission_);
    const Text kind = lvlWp(mission_) == WeaponClass::Assault ? Text::Assault : Text::Sniper;
    write("txxBoxx.txx_*_1", tx(kind, Upper) + " " + tx(Text::Required, Upper));
    write("txxBoxx.txx_*_2", toUpper(weaponTable(weapon).name));

    if (Clip* previous = find("wpBoxx.boxx")) previous->remove();
    centreWeapon(addWeaponPicture(child("wpBoxx"), weapon));
}

void MissionBrief::listNeeds() {
    const std::vector<Need> needs = needsOf(mission_);
    const int weapon = weaponFor(userVars(), mission_);
    write("warning.boxx.txx_1_*", tx(Text::WeaponNeeds, Upper));
    for (int row = 1; row <= briefRows; ++row) {
        const Need* need = needInRow(needs, row);
        const std::string blank = row == 1 ? "[" + tx(Text::NoNeeds, Upper) + "]" : "";
        // Field 1 is the heading, 2 to 5 hold the names and 6 to 9 the figures: row 3 writes to 4
        // and 8.
        const std::string path = numbered("warning.boxx.txx", row + 1) + "_*";
        if (need) {
            rows_.at(row - 1).show(*this, path, tx(nameOf(need->stat), Upper));
        } else {
            // The write() below goes round the row, whose memory of the last name would otherwise
            // make show() skip that name if it came back.
            rows_.at(row - 1).clear();
            write(path, blank);
        }
        write(numbered("warning.boxx.txx", row + 5), need ? figureOf(*need) : "");
        // False without a need too, so an empty row shows neither mark.
        const bool met = need && meets(userVars(), weapon, *need);
        child(numbered("warning.boxx.specFx", row)).setVisible(need && !met);
        child(numbered("warning.boxx.met", row)).setVisible(met);
    }
    child(numbered("warning.boxx.txx_2", root().txType())).setAlpha(needs.empty() ? 0.3 : 1);

    Clip& warning = child("warning");
    // The animation starts only from frame 1: this runs on every frame and would otherwise keep
    // throwing it back to its beginning.
    if (missingNeeds(userVars(), mission_).empty()) {
        warning.gotoAndStop(1);
    } else if (warning.currentFrame() == 1) {
        warning.gotoAndPlay(2);
    }
}

void CatchUpOffer::setUp() {
    root().rd.cover(child("bg"));
    button("mc_1").setUp(Icon::Yes, tx(Text::Yes));
    button("mc_2").setUp(Icon::No, tx(Text::No));
    write("txx_1_*", tx(Text::WeaponTooWeak, Upper));
    write("txx_2_*", tx(Text::MissionNeeds, Upper) + " : ");
}

void CatchUpOffer::show(int mission) {
    mission_ = mission;
    weapon_ = weaponFor(userVars(), mission);
    missing_ = missingNeeds(userVars(), mission);
    price();
    listMissing();
    write("txx_6_*", tx(canWithThisGun ? Text::BuyUpgradesQuestion : Text::ChooseAnotherWeapon, Upper));
    write("cashBoxx.txx", std::to_string(cost));
    child("cashBoxx").setVisible(canWithThisGun);
}

void CatchUpOffer::price() {
    canWithThisGun = true;
    cost = 0;
    for (const Need& need : missing_) {
        // A need without a goal rules out this weapon and adds nothing to the cost, as value_or(0)
        // ends the loop before it starts. From level 2 to a goal of 4, the prices of levels 3 and
        // 4 are added.
        const std::optional<int> goal = catchUpLevel(userVars(), weapon_, need);
        if (!goal) canWithThisGun = false;
        for (int level = userVars().wp[weapon_].level[need.stat] + 1; level <= goal.value_or(0); ++level)
            cost += weaponTable(weapon_).upgradePrice(level);
    }
}

void CatchUpOffer::listMissing() {
    for (int row = 1; row <= offerRows; ++row) {
        const Need* need = needInRow(missing_, row);
        rows_.at(row - 1).show(*this, numbered("rows.txx", row + 2) + "_*",
                               need ? tx(nameOf(need->stat), Upper) : "");
        write(numbered("rows.txx", row + 6), need ? figureOf(*need) : "");
        child(numbered("rows.plate", row)).setVisible(need != nullptr);
    }
    // Moves the block down by half of the unused height to keep it centred: 26 with one need, 13
    // with two, 0 with three.
    child("rows").setY(static_cast<double>(offerRows - std::ssize(missing_)) * offerRowHeight / 2);
}

void CatchUpOffer::buy() {
    WeaponRecord& record = userVars().wp[weapon_];
    // The purchase takes the place of the weapon's running upgrade, which has been paid for too: that one
    // lands first, and the offer is priced again on what it brought.
    if (record.upgradeTimer > 0) {
        root().timers.landUpgrade(weapon_);
        show(mission_);
    }
    // The upgrade landed above may have met the needs or changed the price, so this check has to
    // follow it. canWithThisGun also guards the value() below, which throws when there is no level
    // to reach.
    if (missing_.empty() || !canWithThisGun || userVars().cash < cost) return;
    userVars().cash -= cost;
    for (const Need& need : missing_)
        record.level[need.stat] = catchUpLevel(userVars(), weapon_, need).value();

    // The last level arrives as an upgrade that finishes at once, so that it is announced like any other.
    record.upgradeWhat = missing_.back().stat;
    // A stat bought up to 4 goes back to 3 here, and the upgrade brings the fourth level.
    --record.level[record.upgradeWhat];
    record.upgradeTimer = ticksPerSecond;
    // Passes as much time as the timer was just given, so that the upgrade need not wait for later
    // frames.
    root().timers.upgradesCheck(ticksPerSecond);
}

}  // namespace torvane
