#pragma once

#include "shell/screen.h"

namespace torvane {

/// Stands between the title and the game. A stored game is loaded and goes straight on to the hub; a new
/// player, and one who comes from the hub, is offered to link the game to their friends.
class ConnectScreen final : public Screen, public CloudWatcher {
public:
    /// Types a line out under the box.
    void showStatus(Text status) override;
    void onExistingGame(const SaveRecord& cloudGame) override;
    void onOwnRecordSettled() override;
    void onFriendsLoaded() override;

    void onBack() override;

    void expose(Fields& fields) override;

private:
    enum class Step { Unset = 0, Offering, SigningIn, Reading, Resuming, Syncing, Choosing };

    void setUp() override;
    void prog() override;

    void setUpBoxes();
    void resumeStoredGame();
    void connect();
    void wait(Step step);
    void pollChoice();
    /// Back: to the title, or to the base's first room.
    void leave();
    void goOnUnlinked();
    void runWait();
    bool waiting() const;
    void typeStatus();
    bool inHub() const { return root().gotoPlace == Place::Hub; }

    Step stade_ = Step::Unset;
    int timer_ = 0;                        ///< Frames left of the wait.
    std::optional<SaveRecord> cloudGame_;  ///< While the player chooses.
    std::string logTxx_;
    int logTxxLength_ = 0;  ///< The characters of it that show.
};

}  // namespace torvane
