/*
 * Runs the city map frame by frame: setUp opens earned stages and lays out the screen, then prog
 * reveals new pins, moves the camera, polls the buttons and hands taps to the pins. The record aa
 * carries the state between these steps. A touched pin waits in overLvl, letting go turns it into
 * lvlOn, and a nonzero lvlOn opens the brief and hides the pins. From the brief the mission
 * starts, or missingReqOn brings up the offer of upgrades.
 */
#include "hub/map/world_map.h"

#include <algorithm>

#include "hub/map/friend_box.h"
#include "hub/map/mission_sites.h"
#include "stage/fields.h"
#include "stage/random.h"

namespace torvane {
namespace {

constexpr int revealFrames = 75;
// Out of 75 frames, the burst comes on the 25th.
constexpr int burstAt = 50;  ///< In frames left.
constexpr int burstShake = 15;
constexpr Sfx burstSound{24};
constexpr int lastMissionWithHand = 3;
constexpr double signFade = 0.25;  ///< Of a district's name, a frame.
/// A district's name keeps this far from the top bar, the edges and the connect button, or fades.
constexpr double signClearance = 8;

/// The cutscene that leads into a mission, or 0.
int cutsceneBefore(int mission) {
    switch (mission) {
        case 1: return 1;
        case 5: return 5;
        case 13: return 8;
        case 14: return 9;
        case 20: return 10;
        default: return 0;
    }
}

}  // namespace

void WorldMap::setUp() {
    root().starsGo();
    openEarnedStages(userVars(), root().stars);

    setUpTopBar(tx(Text::CityName));
    view_ = root().rd.visible;
    // Measured only after setUpTopBar has filled the bar. The camera's first aim, the pins and the
    // fading of the signs all work with what is left.
    view_.top = child("topBar").bounds().bottom;
    camera_.aimAt(view_.centre());
    backButton("mc_0");
    optionsButton("mc_9");
    const bool linked = !userVars().facebookID.empty();
    button("mc_1").setUp(Icon::Social, tx(linked ? Text::Invite : Text::Connect)).pinTo(Corner::BottomRight);
    brief().setUp();
    offer().setUp();
    nameDistricts();
    takeRequests();

    root().mTouch.restart();
    child("ground").listen(PointerAction::Down, [this](const PointerEvent&) { touchOnMap_ = true; });
    showHand(!userVars().hasWon(lastMissionWithHand));
}

/// Each name on the picture is called after its number in the text table.
void WorldMap::nameDistricts() {
    // The last bound is exclusive, and a name without a sign on the picture is passed over.
    for (Text name = Text::FirstPlaceName; name < Text::FirstTeaserLine; name = name + 1) {
        const std::string sign = numbered("map.name", static_cast<int>(name));
        if (!find(sign)) continue;
        write(sign + ".txx_*", tx(name, LetterCase::Upper));
        signs_.push_back(&child(sign));
    }
}

void WorldMap::takeRequests() {
    // Taking the value and leaving 0 serves the request once. The brief does not open here but in
    // reopenBrief, some frames later.
    aa.lvlOnDebug = std::exchange(root().fromMissionBrief, 0);
    // A point may have come back since the player was sent for one: then the mission is on offer again.
    if (userVars().stamina > 0 && std::exchange(root().fromOutOfStamina, false))
        aa.overLvl = root().fromDirectMission;
}

void WorldMap::prog() {
    // Still set at this point, the flag means that takeRequests found no stamina, so the map goes
    // on to the shop without running its steps.
    if (root().fromOutOfStamina) return goForStamina();
    runReveal();
    moveCamera();
    // Any of these may lead to another screen.
    for (const auto step :
         {&WorldMap::pollBar, &WorldMap::pollBrief, &WorldMap::runMap, &WorldMap::runOffer}) {
        (this->*step)();
        // Once a step has led to another screen, neither the remaining steps nor the drawing below
        // may run.
        if (removed()) return;
    }
    // Comes before show() so that a brief opened again appears in the same frame.
    reopenBrief();
    brief().show(aa.lvlOn);
    child("mc_1").setVisible(aa.lvlOn == 0);
    shakeScreen();
}

void WorldMap::runReveal() {
    if (aa.unlockAnimNb == 0) {
        // A new pin is picked only when none is under way, so several newly opened pins are
        // revealed one after another.
        aa.unlockAnimNb = nextPinToReveal(userVars());
        if (aa.unlockAnimNb == 0) return;
        aa.unlockAnimTimer = revealFrames;
    }
    // revealPin marks the pin as open in the save, so nextPinToReveal passes over it afterwards
    // and the next reveal takes another pin.
    if (--aa.unlockAnimTimer == burstAt) revealPin();
    const Point pin = pins().pin(aa.unlockAnimNb).position();
    // Covers 30% of the remaining way each frame: a pin 100 units off is 70 away after one frame
    // and 49 after two.
    camera_.centre = camera_.centre + (pin - camera_.centre) * 0.3;
    child("burstAnim").setPosition(pins().matrix().map(pin));

    if (aa.unlockAnimTimer == 0) aa.unlockAnimNb = 0;
    showHand(aa.unlockAnimNb == 0 && aa.lvlOn == 0 && nextPinToReveal(userVars()) == 0);
}

void WorldMap::revealPin() {
    userVars().lvl[aa.unlockAnimNb] = missionOpen;
    aa.shake = burstShake;
    root().sfxGo(burstSound);
    Clip& holder = child("burstAnim");
    // Going by way of frame 1 lets frame 2 be entered anew when an earlier reveal has left the
    // holder there.
    holder.gotoAndStop(1);
    holder.gotoAndStop(2);
    holder.child<Burst>("boxx").setKind(isSpecialStage(aa.unlockAnimNb) ? Burst::Kind::SpecialStage
                                                                        : Burst::Kind::Campaign);
}

void WorldMap::moveCamera() {
    if (aa.lastPosiFixedTimer > 0) {
        // For the first five frames the camera is set on the last mission's pin. As runReveal has
        // already run, this overrides its pull towards a new pin.
        --aa.lastPosiFixedTimer;
        camera_.centre = pins().pin(userVars().lvlLastPosi).position();
    }
    if (!root().pressed) touchOnMap_ = false;
    const bool revealing = aa.unlockAnimNb != 0 || nextPinToReveal(userVars()) != 0;
    // A touch that began off the map, or one made while a brief is open, reaches the camera as an
    // empty Touches and so can't drag the map.
    if (camera_.follow(touchOnMap_ && aa.lvlOn == 0 ? root().mTouch : Touches{}, revealing)) showHand(false);
    // The picture and the pins take the same scale and origin; if one were left out, the pins
    // would slide off their places.
    for (Clip* layer : {&child("map"), &child("boxx")}) {
        layer->setScale(camera_.zoomed);
        layer->setPosition(camera_.origin());
    }
    fadeCutSigns();
}

/// A name that the map carries near the top bar, an edge or the connect button fades out rather than be cut
/// in half or covered.
void WorldMap::fadeCutSigns() {
    const Rect room = view_.inflated(-signClearance);
    const Clip& connect = child("mc_1");
    // While the button is hidden, an empty rectangle stands in for it, so that its place doesn't
    // fade any name.
    const Rect button = connect.visible() ? connect.stageBounds().inflated(signClearance) : Rect{};
    for (Clip* sign : signs_) {
        const Rect bounds = sign->stageBounds();
        const double wanted = room.intersection(bounds) == bounds && !bounds.intersects(button) ? 1 : 0;
        const double alpha = sign->alpha();
        const double step = aa.lastPosiFixedTimer > 0 ? 1 : signFade;  // The first view shows at once.
        // The clamp limits the change in one frame: a sign at full alpha that has to go passes
        // through 0.75, 0.5 and 0.25 and is gone on the fourth frame.
        sign->setAlpha(alpha + std::clamp(wanted - alpha, -step, step));
    }
}

void WorldMap::runMap() {
    if (aa.lvlOn != 0) return pins().hideAll();

    const bool tapping = touchOnMap_ && !camera_.dragging();
    const std::optional<Point> finger = tapping ? std::optional(root().mTouch[1].posi) : std::nullopt;
    const Rect connect = child("mc_1").stageBounds();
    // Only a hit is stored, so a finger that slides off a pin without dragging the map still holds
    // that pin.
    if (const int pin = pins().showPins(aa.unlockAnimNb, finger, view_, connect)) aa.overLvl = pin;
    if (const auto picture = pins().showFriends(camera_.touchSettled() ? finger : std::nullopt))
        aa.friendOver = picture;
    if (tapping) return;

    // Reached when no tap is in progress. Both values are emptied before the test for dragging, so
    // a drag drops what the finger held instead of choosing it later. The mission that
    // takeRequests puts in overLvl is chosen here as well, without a tap.
    const int pin = std::exchange(aa.overLvl, 0);
    const std::optional<int> picture = std::exchange(aa.friendOver, std::nullopt);
    if (camera_.dragging()) return;
    // Where a pin and a picture were both touched, the pin wins.
    if (pin != 0) {
        choosePin(pin);
    } else if (picture) {
        choosePicture(*picture);
    }
}

void WorldMap::choosePin(int mission) {
    if (mission == teaserPin) {
        if (userVars().hasWon(lastCampaignMission)) root().changeMenu(MenuScreen::Teaser);
        return;
    }
    // The states are compared by order: anything below missionOpen ignores the tap.
    if (userVars().lvl[mission] < missionOpen) return;
    if (userVars().stamina < 1) return goForStamina();

    aa.lvlOn = mission;
    child("fx").gotoAndPlay(2);
    root().sfxGo(Sfx::Button);
    showHand(false);
}

void WorldMap::choosePicture(int number) {
    if (number == 0) return openStatistics();
    root().fromFriendView = number;
    root().changeMenu(MenuScreen::FriendProfile);
}

void WorldMap::goForStamina() {
    setVisible(aa.lastPosiFixedTimer == 0);  // Passing straight through, the map is not worth a glimpse.
    // A stamina below 0 is raised to 0, so that what the shop adds counts in full.
    userVars().stamina = std::max(userVars().stamina, 0);
    root().fromOutOfStamina = true;
    goShopping(Supply::Stamina);
}

void WorldMap::shakeScreen() {
    if (aa.shake == 0) return setPosition({});
    // The strength falls by one each frame: from 15, the screen moves by up to 7.5 either way,
    // then up to 7, and so on. When it reaches 0, the line above puts the screen back in place.
    setPosition(Point{random().between(-0.5, 0.5), random().between(-0.5, 0.5)} * aa.shake--);
}

void WorldMap::reopenBrief() {
    // The count drops only while a request waits, since the first test returns before it. From 4,
    // four frames pass and the brief opens on the fifth.
    if (aa.lvlOnDebug == 0 || aa.lvlOnDebugCooling-- > 0) return;
    aa.lvlOn = std::exchange(aa.lvlOnDebug, 0);
    showHand(false);
}

void WorldMap::onBack() {
    // With the offer open, going back closes just the offer; the usual way back applies only when
    // it was not.
    if (!std::exchange(aa.missingReqOn, false)) HubScreen::onBack();
}

void WorldMap::pollBar() {
    // The same button closes an open brief and stays on the map; only without a brief does it lead
    // to the headquarters.
    if (takePress("mc_0") && std::exchange(aa.lvlOn, 0) == 0)
        return root().changeMenuSlowly(MenuScreen::Headquarters);
    if (takePress("mc_1")) {
        if (userVars().facebookID.empty()) {
            // The connect screen then comes back here, whatever the headquarters asked of it before.
            root().fromAskConnect = false;
            return root().changeMenu(MenuScreen::Connect);
        }
        root().cloud.facebookInviteFriends();
    }
    pollOptions();
}

void WorldMap::pollBrief() {
    if (aa.lvlOn == 0) return;
    if (takePress("lvlOn.mc_1")) {
        // Remembers the mission so that takeRequests can bring its brief back when the player
        // returns to the map.
        root().fromMissionBrief = aa.lvlOn;
        root().changeMenuSlowly(MenuScreen::Armory);
    } else if (takePress("lvlOn.fbBox.mc_2")) {
        root().fromMissionBrief = aa.lvlOn;
        choosePicture(child<FriendBox>("lvlOn.fbBox").shownFriend());
    } else if (takePress("lvlOn.mc_2")) {
        // The mission starts only when no need is missing; otherwise this flag makes runOffer show
        // the offer in the same frame.
        aa.missingReqOn = !missingNeeds(userVars(), aa.lvlOn).empty();
        if (!aa.missingReqOn) startMission();
    }
}

void WorldMap::startMission() {
    Tutorial& lesson = userVars().tuto[armoryTutorial];
    // Only a lesson that has begun is closed by starting a mission; in any other state it is left
    // as it is.
    if (lesson == Tutorial::Begun) lesson = Tutorial::Done;
    root().lvl = aa.lvlOn;
    if (const int cutscene = cutsceneBefore(aa.lvlOn)) return root().gotoCutscene(cutscene);
    root().gotoLoadingGameplay();
}

void WorldMap::runOffer() {
    // Closing the brief closes the offer too, as it refers to the brief's mission.
    if (takePress("missingReqOn.mc_2") || aa.lvlOn == 0) aa.missingReqOn = false;
    offer().setVisible(aa.missingReqOn);
    if (!aa.missingReqOn) return;

    // Must run before the buttons are read: it prices the offer anew, and the choices below rest
    // on its cost and canWithThisGun.
    offer().show(aa.lvlOn);
    if (!takePress("missingReqOn.mc_1")) return;
    if (!offer().canWithThisGun) {
        // Presses the brief's own button, so the way to the armory stays in pollBrief, which has
        // already run in this frame.
        button("lvlOn.mc_1").press();
    } else if (userVars().cash < offer().cost) {
        root().sfxGo(Sfx::Dismiss);
        goShopping(Supply::Cash);
    } else {
        // The player has at least the cost here; cash equal to the cost is enough.
        offer().buy();
        aa.missingReqOn = false;
    }
}

void WorldMap::expose(Fields& fields) {
    HubScreen::expose(fields);
    camera_.expose(fields);
    fields.add("aa.lvlOn", aa.lvlOn);
    fields.add("aa.missingReqOn", aa.missingReqOn);
    fields.add("aa.overLvl", aa.overLvl);
    fields.add("aa.unlockAnimNb", aa.unlockAnimNb);
    fields.add("aa.unlockAnimTimer", aa.unlockAnimTimer);
    fields.add("aa.lastPosiFixedTimer", aa.lastPosiFixedTimer);
    fields.add("aa.shake", aa.shake);
    fields.add("aa.lvlOnDebug", aa.lvlOnDebug);
    // These two live in the offer but are listed under the same prefix as the map's own record.
    fields.add("aa.cost", offer().cost);
    fields.add("aa.canWithThisGun", offer().canWithThisGun);
}

}  // namespace torvane
