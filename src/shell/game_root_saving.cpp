// The live save record, and what the device keeps of it and of the player's settings.

#include "shell/game_root.h"
#include "stage/stage.h"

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
    if (user_ == flushed_) return showSaving(true);
    const bool stored = user_.store(platform_.storage());
    if (stored) flushed_ = user_;
    showSaving(stored);
}

/// A save that fails is tried again, with whatever the record then holds, every few seconds until one
/// succeeds; meanwhile the player is told.
void GameRoot::showSaving(bool stored) {
    constexpr int retryFrames = 5 * ticksPerSecond;
    Clip* warning = find(saveWarningName);
    if (stored) {
        detach("saveRetry");
        if (warning) warning->remove();
        return;
    }
    if (!warning && stage().canMake(saveWarningName)) add(saveWarningName, std::string(saveWarningName));
    saveRetryTimer_ = retryFrames;
    attach("saveRetry", [this] {
        if (--saveRetryTimer_ <= 0) flush();
    });
}

}  // namespace torvane
