// The live save record, and what the device keeps of it and of the player's settings.

#include "shell/game_root.h"

namespace torvane {

void GameRoot::createNewGame() {
    if (std::exchange(liveIsStored_, false)) user_.userVars = userVars;
    userVars = {};
}

SaveRecord& GameRoot::playedRecord() {
    return gotoPlace == Place::MainMenu && !liveIsStored_ && hasStoredGame() ? *user_.userVars : userVars;
}

void GameRoot::loadGo() {
    if (liveIsStored_ || !hasStoredGame()) return;
    userVars = *user_.userVars;
    liveIsStored_ = true;
}

void GameRoot::saveGo() {
    cloud.saveJsonVars();
    liveIsStored_ = true;
    flush();
}

void GameRoot::saveSoundSettings() {
    user_.noMuz = noMuz;
    user_.noSfx = noSfx;
    flush();
}

void GameRoot::chooseLanguage(Language language) {
    user_.langue = langue = language;
    flush();
}

void GameRoot::flush() {
    if (liveIsStored_) user_.userVars = userVars;
    if (user_ != flushed_ && user_.store(platform_.storage())) flushed_ = user_;
}

}  // namespace torvane
