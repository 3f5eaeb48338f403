#pragma once

#include "shell/screen.h"

namespace torvane {

/// Stands between the title and the game. A stored game is loaded and goes straight on to the hub; a new
/// player, and one who comes from the hub, is offered to link the game to their friends.
class ConnectScreen final : public Screen {
public:
    /// Types a line out under the box.
    void showStatus(Text status);

    void expose(Fields& fields) override;

private:
    enum class Step { Unset = 0, Offering, SigningIn };

    void setUp() override;
    void prog() override;

    void connect();
    void goOnUnlinked();
    void runWait();
    void typeStatus();
    bool inHub() const { return root().gotoPlace == Place::Hub; }

    Step stade_ = Step::Unset;
    int timer_ = 0;  ///< Frames left of the wait.
    std::string logTxx_;
    int logTxxLength_ = 0;  ///< The characters of it that show.
};

}  // namespace torvane
