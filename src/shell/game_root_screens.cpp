// Changing the screen within a place, and what the device's keys do to it.

#include "platform/device.h"
#include "shell/screen.h"
#include "shell/screen_container.h"

namespace torvane {

// Loading and cutscenes have no container. The null then makes screen() null, shows() false, and
// changeMenu() open nothing.
ScreenContainer* GameRoot::container() const {
    switch (gotoPlace) {
        case Place::MainMenu: return find<ScreenContainer>("menuu");
        case Place::Hub: return find<ScreenContainer>("submenuu");
        case Place::Mission: return find<ScreenContainer>("interr.panell");
        default: return nullptr;
    }
}

Screen* GameRoot::screen() const {
    const ScreenContainer* holder = container();
    return holder ? holder->screen() : nullptr;
}

Screen* GameRoot::readyScreen() const {
    Screen* open = screen();
    return open && open->ready() ? open : nullptr;
}

bool GameRoot::shows(Place place, MenuScreen wanted) const {
    // The place is compared first, so a screen of the same value open in another place does not
    // match.
    const ScreenContainer* holder = gotoPlace == place ? container() : nullptr;
    return holder && holder->openScreen() == wanted;
}

void GameRoot::changeMenu(MenuScreen next) {
    // menuOn takes the new value even when there is no container to open it in.
    menuOn = next;
    pressed = false;
    device().enterImmersiveMode();
    if (gotoPlace == Place::Hub) adverts.fetchRewarded();
    if (ScreenContainer* holder = container()) holder->open(next);
}

void GameRoot::changeMenuSlowly(MenuScreen next) {
    // The destination waits in fromGarbage while the Transition screen is opened in its stead.
    fromGarbage = next;
    changeMenu(MenuScreen::Transition);
}

void GameRoot::backTakeOver(DeviceKey key) {
    if (key == DeviceKey::Back) pressBack();
    if (key == DeviceKey::Menu) pressMenu();
}

// The order of the tests decides. In a running mission Back pauses; with the pause screen open it
// resumes; over another panel of a paused mission it goes to that panel's onBack(), once it is
// ready. A paused mission showing just the Bar ignores the key.
void GameRoot::pressBack() {
    // Relies on the order of MenuScreen: values up to Title lead to Quit, and later ones fall
    // through to the open screen's onBack().
    if (gotoPlace == Place::MainMenu && container()->openScreen() <= MenuScreen::Title) {
        changeMenu(MenuScreen::Quit);
    } else if (gotoPlace == Place::Mission && (!pausedd || shows(Place::Mission, MenuScreen::Pause))) {
        togglePause();
    } else if (Screen* open = readyScreen(); open && !shows(Place::Mission, MenuScreen::Bar)) {
        open->onBack();
    }
}

void GameRoot::pressMenu() {
    if (gotoPlace == Place::MainMenu && container()->openScreen() > MenuScreen::Title) {
        changeMenu(MenuScreen::Title);
    } else if (shows(Place::Mission, MenuScreen::HintOffer)) {
        // The mission may be lost already, and then there is nothing to go back to.
        if (Screen* offer = readyScreen()) offer->onBack();
    } else if (gotoPlace == Place::Mission && !shows(Place::Mission, MenuScreen::MissionFailed)) {
        togglePause();
    } else if (gotoPlace == Place::Hub) {
        // Until its first screen is ready the hub may be holding a win that has not been paid.
        Screen* open = readyScreen();
        if (!open) return;
        // The screen hears of it before the move, since the main menu's setup blanks the live
        // record.
        open->onAbandon();
        gotoMainMenu();
    }
}

void GameRoot::resumeUnlessInPanel() {
    // The Bar stands for having no panel open. With any other screen up, the mission stays as it
    // is.
    if (shows(Place::Mission, MenuScreen::Bar)) pausedd = false;
}

void GameRoot::togglePause() {
    pausedd = !pausedd;
    // Chosen from the value just flipped: false becomes true and opens Pause, true becomes false
    // and goes back to the Bar.
    changeMenu(pausedd ? MenuScreen::Pause : MenuScreen::Bar);
}

}  // namespace torvane
