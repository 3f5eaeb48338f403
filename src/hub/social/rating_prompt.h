#pragma once

#include "shell/screen.h"

namespace torvane {

/// Pays a bonus for agreeing to rate the game, and asks for stars. A low rating goes to the maker as
/// feedback, and a high one opens the store.
class RatingPrompt final : public Screen {
public:
    void onBack() override;
    void expose(Fields& fields) override;

private:
    enum class Step { Bonus = 1, Stars, Thanks };
    enum class Press { Armed = 1, Followed, Ignored };

    void setUp() override;
    void prog() override;

    void showBox(std::string_view path, bool shown) const;
    void takeBonus();
    void pickStars();
    void pollSend();
    void sendMail() const;

    Step stade_ = Step::Bonus;
    int rated_ = 0;
    Press ratedPressed_ = Press::Ignored;
    int timer_ = 0;  ///< Frames since Send.
};

}  // namespace torvane
