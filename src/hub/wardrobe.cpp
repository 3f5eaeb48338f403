/*
 * Moves between three states: Members picks a figure, Items leafs through hats and clothes, and
 * Reveal shows off a purchase. prog polls the buttons, which change aa, and eases figures, room
 * and panels towards what the state asks for. A purchase enters the save record at once, but its
 * price waits in willCost until payUp settles it, when the reveal ends or the screen goes.
 */
#include "hub/wardrobe.h"

#include "hub/easing.h"
#include "hub/purchases.h"
#include "stage/fields.h"
#include "stage/random.h"
#include "stage/text_field.h"

namespace torvane {
namespace {

struct Standing {
    double entersFrom;
    Point place;
    double easing;
};

const Standing& standingOf(Member member) {
    static constexpr std::array<Standing, allMembers.size()> lineUp{
        {{-2000, {192, 290}, 0.2}, {-1000, {383, 290}, 0.4}, {1800, {590, 290}, 0.3}}};
    return lineUp.at(static_cast<std::size_t>(member) - 1);
}

constexpr Point middle{400, 240};
/// A reveal shows the clothes for this long, and then the hat.
constexpr int revealFrames = 30;

std::string buttonOf(Member member) {
    return numbered("panell_1.mc", static_cast<int>(member));
}

}  // namespace

void Wardrobe::setUp() {
    setUpTopBar();
    backButton("mc_0");
    optionsButton("mc_9");
    label("panell_1.title_1").aa.txx = tx(Text::Wardrobe);
    pin("panell_1.title_1", Corner::TopLeft);
    for (const Member member : allMembers) {
        // Each figure starts off stage, and moveFigures brings it in at its own speed.
        figure(member).setX(standingOf(member).entersFrom);
        button(buttonOf(member)).setUp(Icon::GoOn, nameOf(member)).aa.uppercase = false;
        write(numbered("bg_1.locker_*", static_cast<int>(member)),
              tx(Text::FirstMemberShortName + (static_cast<int>(member) - 1), LetterCase::Upper));
    }
    for (int arrow = 1; arrow <= 4; ++arrow) button(numbered("panell_2.mc", arrow)).setUp(Icon::GoOn);
    button("panell_2.mc_5").setUp(Icon::Yes, tx(Text::Equip));

    // Starting at 2 and 4 times the fitted scale makes the room draw back to 1 as the screen
    // opens.
    child("bg_1").setScale(2 * roomScale());
    child("bg_2").setScale(4 * roomScale());
    dressSquad();
    userVars().newSwag = 0;
    root().ambiantSfx(Ambience::None);
}

/// The three names are set at one size, once their buttons have written them.
void Wardrobe::setNamesAlike() {
    std::vector<TextField*> names;
    for (const Member member : allMembers) {
        for (const char* field : {".txx.txx_1", ".txx.txx_2"}) {
            auto& name = child<TextField>(buttonOf(member) + field);
            if (!name.text().empty()) names.push_back(&name);
        }
    }
    // Empty fields were passed over, so fewer names than members means that a button has yet to
    // write its own. namesAlike_ then stays false, and prog tries again next frame.
    if (names.size() < allMembers.size()) return;
    setAlike(names);
    namesAlike_ = true;
}

std::string Wardrobe::nameOf(Member member) const {
    return tx(Text::FirstMemberName + (static_cast<int>(member) - 1));
}

void Wardrobe::prog() {
    watchAchievements();
    // The screen may be gone after this call, and again after pollBuy; the steps below are not for
    // a removed one.
    if (removed()) return;
    if (!namesAlike_) setNamesAlike();
    moveFigures();
    pollMembers();
    pollArrows(Garment::Hat, "panell_2.mc_1", "panell_2.mc_2");
    pollArrows(Garment::Clothes, "panell_2.mc_3", "panell_2.mc_4");
    pollBuy();
    if (removed()) return;
    if (aa.stade == State::Reveal) reveal();
    moveRoom();
    showPanels();
    pollBack();
    pollOptions();
}

int Wardrobe::cost() const {
    return priceDue(userVars(), aa.perso, Garment::Hat, aa.tried.hat) +
           priceDue(userVars(), aa.perso, Garment::Clothes, aa.tried.clothes);
}

bool Wardrobe::triesLockedItem() {
    return ownership(Garment::Hat) == Ownership::Locked || ownership(Garment::Clothes) == Ownership::Locked;
}

// What the player does

void Wardrobe::pollMembers() {
    for (const Member member : allMembers) {
        // The press is taken before the state is checked, so that one made in another state does
        // not linger.
        if (!takePress(buttonOf(member)) || aa.stade != State::Members) continue;
        aa.stade = State::Items;
        aa.perso = member;
        aa.tried = {userVars().hat[member].worn, userVars().clothes[member].worn};
    }
}

void Wardrobe::pollArrows(Garment garment, std::string_view back, std::string_view forward) {
    // Gives 1 or -1, and 0 when neither or both were pressed.
    const int step = takePress(forward) - takePress(back);
    if (step == 0 || aa.stade != State::Items) return;
    const int count = outfitCount(aa.perso, garment);
    // Wraps within 1 to count, which must not be 0: with 8 items, back from 1 gives (0 - 1 + 8) %
    // 8 + 1 = 8, and forward from 8 gives 1. Adding count keeps the left side of % from going
    // negative.
    tried(garment) = (tried(garment) - 1 + step + count) % count + 1;

    Clip& model = figure(aa.perso);
    // A nudge in the arrow's direction, which moveFigures eases back to the middle.
    model.moveBy({10.0 * step, 0});
    putOn(model, aa.tried);
    model.child("boxx").gotoAndPlay(random().pick(1, 50));
}

void Wardrobe::pollBuy() {
    if (!takePress("panell_2.mc_5") || aa.stade != State::Items || triesLockedItem()) return;
    if (userVars().cash < cost()) return runShortOf(Supply::Cash);

    // Price and newness must be read before takeOutfit, which changes the record they are worked
    // out from.
    aa.willCost = cost();
    aa.newHat = ownership(Garment::Hat) == Ownership::Unlocked;
    aa.newClothes = ownership(Garment::Clothes) == Ownership::Unlocked;
    takeOutfit(userVars(), aa.perso, aa.tried);
    // With nothing new the outfit is only put on: the figure swells to 2.5, and moveFigures eases
    // it back to 1.8.
    if (!aa.newHat && !aa.newClothes) return figure(aa.perso).setScale(2.5);

    aa.stade = State::Reveal;
    // Counts down from 60 with new clothes, and from 30 with a hat alone.
    aa.timer = aa.newClothes ? 2 * revealFrames : revealFrames;
    root().sfxGo(Sfx::Purchase);
}

void Wardrobe::pollBack() {
    if (!takePress("mc_0")) return;
    if (aa.stade == State::Members) return root().changeMenuSlowly(MenuScreen::Loadout);
    if (aa.stade == State::Reveal) return endReveal();
    aa.stade = State::Members;
    // The arrows may have left an outfit on the figure that was never bought.
    dressSquad();
}

void Wardrobe::dressSquad() const {
    for (const Member member : allMembers) {
        dress(figure(member).name(), member);
        figure(member).child("boxx").gotoAndPlay(15 * static_cast<int>(member));  // Not breathing in step.
    }
}

void Wardrobe::payUp() {
    // The debt is cleared as it is charged. endReveal, onRemoved and onAbandon can follow one
    // another for the same purchase, and the later calls then find 0.
    if (aa.willCost != 0) userVars().cash -= std::exchange(aa.willCost, 0);
}

// What the player sees

void Wardrobe::reveal() {
    // Without a new hat, the hat's share of the time is cut short.
    if (aa.timer < revealFrames && !aa.newHat) aa.timer = 0;
    const bool onHat = aa.timer <= revealFrames;

    Clip& model = figure(aa.perso);
    easeScale(model, 4, 0.4);
    // For the hat the figure heads for y 480 and overItem_2 for 290 above it, so they settle at
    // 480 and 190.
    model.setY(eased(model.y(), onHat ? 480 : middle.y, 0.4));
    child("overItem_1").setVisible(!onHat);
    child("overItem_2").setVisible(onHat);
    easePosition(child(onHat ? "overItem_2" : "overItem_1"), model.position() - Point{0, onHat ? 290.0 : 0.0},
                 0.3);

    if (aa.timer == 0) return endReveal();
    --aa.timer;
}

void Wardrobe::endReveal() {
    // pollBack also comes here to end a reveal early, so the payment cannot wait for the timer.
    payUp();
    aa.stade = State::Items;
    child("overItem_1").setVisible(false);
    child("overItem_2").setVisible(false);
    root().trackGA("Clothes bought (" + std::to_string(static_cast<int>(aa.perso)) + ')');
}

// In Reveal the chosen figure is left alone here, since reveal moves it and a second easing would
// pull against that.
void Wardrobe::moveFigures() const {
    for (const Member member : allMembers) {
        Clip& model = figure(member);
        if (aa.stade == State::Members) {
            easePosition(model, standingOf(member).place, standingOf(member).easing);
            easeScale(model, 1.26, 0.2);
        } else if (member != aa.perso) {
            // The others leave on their own side of the chosen one: with member 2 chosen, 1 goes
            // left and 3 goes right.
            easePosition(model, {member < aa.perso ? -1000.0 : 1800.0, model.y()}, 0.05);
        } else if (aa.stade == State::Items) {
            easePosition(model, middle, 0.4);
            easeScale(model, 1.8, 0.2);
        }
    }
}

/// The room is drawn for the design's width, and reaches far enough above and below for any screen: it is
/// fitted to the screen's width, so that the rail of disguises and the three lockers always show whole.
double Wardrobe::roomScale() const {
    return root().rd.visible.width() / designWidth;
}

/// How far the room, fitted to the screen, reaches past its lower edge.
double Wardrobe::overflow() const {
    const ScreenFit& fit = root().rd;
    // Both distances are measured from middle.y, which the scaling leaves in place. On a tall
    // screen the difference is negative, and max turns it into no cut.
    return std::max(0.0, (designHeight - middle.y) * roomScale() - (fit.visible.bottom - middle.y));
}

/// The camera closes in with each state, and nearer layers grow faster.
void Wardrobe::moveRoom() const {
    const auto move = [this](std::string_view name, std::array<double, 3> scales, double y) {
        Clip& layer = child(name);
        // States are numbered from 1, so Members takes the first scale. A further state would need
        // a scale in each list, or at would throw.
        easeScale(layer, scales.at(static_cast<std::size_t>(aa.stade) - 1) * roomScale(), 0.3);
        easePosition(layer, {middle.x, y}, 0.3);
    };
    // A wide screen cuts the fitted room at the top and bottom; the squad's view gives the cut to the
    // floor, so that the lights and the mirror stay below the top bar.
    const double drop = aa.stade == State::Members ? overflow() * 0.7 : 0;
    // In Reveal the lamps follow the figure: 0.75 of y 480 is 360, and of 240 is 180.
    const double lampsY = aa.stade == State::Members ? middle.y + drop
                          : aa.stade == State::Items ? 50
                                                     : 0.75 * figure(aa.perso).y();
    move("bg_1", {1, 1.3, 1.8}, middle.y + drop);
    move("bg_2", {1, 2, 3}, lampsY);
    move("bg_3", {1, 2.5, 4}, middle.y + drop);
    child("particules").setScale(child("bg_2").scaleX());
}

void Wardrobe::showPanels() {
    child("panell_1").setVisible(aa.stade == State::Members);
    // In Reveal neither panel shows.
    child("panell_2").setVisible(aa.stade == State::Items);
    label("topBar.title_1").aa.txx = aa.stade == State::Members ? "" : nameOf(aa.perso);
    for (const Garment garment : allGarments) showItem(garment);
    write("panell_2.cashBoxx.txx", std::to_string(cost()));
    button("panell_2.mc_5").aa.blocked = triesLockedItem();
}

void Wardrobe::showItem(Garment garment) {
    // The hat fills fields 1, 3 and 5 and the clothes 2, 4 and 6, with number, name, and price or
    // state.
    const int row = garment == Garment::Hat ? 1 : 2;
    const auto writeLine = [&](int line, std::string_view text) {
        write(numbered("panell_2.txxBoxx.txx_*", line), text);
    };
    const int number = tried(garment);
    const OutfitItem& item = outfitTable(aa.perso, garment, number);
    const Ownership state = ownership(garment);

    writeLine(row, std::to_string(number) + '/' + std::to_string(outfitCount(aa.perso, garment)));
    writeLine(row + 2, outfitName(number));
    writeLine(row + 4, state == Ownership::Locked     ? tx(Text::Locked, LetterCase::Upper)
                       : state == Ownership::Unlocked ? std::to_string(item.price()) + " $"
                                                      : "(- - -)");
    const std::string lock = numbered("panell_2.lock", row);
    child(lock).setVisible(state == Ownership::Locked);
    write(lock + ".txx", std::to_string(item.starsToUnlock));
}

void Wardrobe::expose(Fields& fields) {
    HubScreen::expose(fields);
    fields.add("aa.stade", aa.stade);
    fields.add("aa.perso", aa.perso);
    fields.add("aa.hat", aa.tried.hat);
    fields.add("aa.clothes", aa.tried.clothes);
    // Given as a function because no field holds the cost; it follows the outfit on trial.
    fields.add({"aa.cost", [this] { return 1.0 * cost(); }});
    fields.add("aa.willCost", aa.willCost);
    fields.add("aa.timer", aa.timer);
}

}  // namespace torvane
