/*
 * Leads the player through a bonus, a choice of stars and a thank-you. setUp picks the first step
 * from the record's rateGame, and prog places the boxes from stade_ and timer_. pickStars turns
 * the touch into rated_, which pollSend uses to choose between the store link and a mail. The
 * record is updated as the steps are answered, which lets a later visit skip the bonus.
 */
#include "hub/social/rating_prompt.h"

#include <algorithm>
#include <cmath>

#include "platform/http.h"
#include "platform/settings.h"
#include "shell/pieces/drift_particles.h"
#include "stage/fields.h"

namespace torvane {
namespace {

constexpr int bonus = 5000;
constexpr int bonusTaken = 1;  ///< Values of the record's `rateGame`.
constexpr int ratingDone = 3;
constexpr int mostStars = 5;
constexpr int starsForStore = 4;
constexpr double starPitch = 48.3;
constexpr double shownX = 360;
constexpr double parkedX = 1400;
constexpr int thanksAt = 2 * ticksPerSecond;
constexpr int leaveAt = 5 * ticksPerSecond;

}  // namespace

void RatingPrompt::setUp() {
    stade_ = userVars().rateGame == 0 ? Step::Bonus : Step::Stars;
    label("boxx_1.title_1").aa.txx = tx(Text::RateOfferTitle, LetterCase::Upper);
    write("boxx_1.title_2.txx_*", tx(Text::RateOfferText));
    write("boxx_1.cashBoxx.txx", "+ " + std::to_string(bonus));
    button("boxx_1.mc_1").setUp(Icon::Yes, tx(Text::Ok));
    label("boxx_2.title_1").aa.txx = tx(Text::RateTitle, LetterCase::Upper);
    write("boxx_2.title_2.txx_*", tx(Text::RateQuestion));
    button("boxx_2.mc_1").setUp(Icon::No);
    button("boxx_2.mc_2").setUp(Icon::Yes, tx(Text::Send));
    write("boxx_3.title_1.txx_*", tx(Text::ThankYou));
    for (const char* figure : {"boxx_1.bram", "boxx_3.bram"}) dress(figure, Member::Bram);
    for (const char* figure : {"boxx_2.mirel", "boxx_3.mirel"}) dress(figure, Member::Mirel);
    root().ambiantSfx(Ambience::None);
    driftParticles(*this, risingEmbers);
}

void RatingPrompt::prog() {
    showBox("boxx_1", stade_ == Step::Bonus);
    if (stade_ == Step::Bonus && takePress("boxx_1.mc_1")) takeBonus();
    showBox("boxx_2", stade_ == Step::Stars);
    if (stade_ == Step::Stars) {
        pickStars();
        if (takePress("boxx_2.mc_1")) {
            // From bonusTaken, a first No gives 2, and a No on a later visit gives 3, the same
            // value as ratingDone.
            ++userVars().rateGame;
            return onBack();
        }
        pollSend();
    }
    // The && keeps the count at 0 outside Thanks, so box 3 stays parked until then.
    if (stade_ == Step::Thanks && ++timer_ == leaveAt) return onBack();
    showBox("boxx_3", timer_ >= thanksAt);
    child("waitBoxx").setVisible(stade_ == Step::Thanks && timer_ <= thanksAt);
}

void RatingPrompt::onBack() {
    root().changeMenu(MenuScreen::Headquarters);
}

void RatingPrompt::showBox(std::string_view path, bool shown) const {
    Clip& box = child(path);
    // A shown box slides in over several calls, while a hidden one jumps away at once.
    box.setX(shown ? approach(box.x(), shownX, 0.4) : parkedX);
}

void RatingPrompt::takeBonus() {
    addTo(userVars().cash, bonus);
    // Set along with the payment, so that the next setUp starts at Stars and the bonus is not paid
    // again.
    userVars().rateGame = bonusTaken;
    stade_ = Step::Stars;
}

void RatingPrompt::pickStars() {
    Clip& band = child("boxx_2.starsBoxx");
    const Point finger = band.fromStage(root().mTouch[1].posi);
    if (!root().pressed) {
        // A press counts only after a frame without touch, so a finger still down from the Ok
        // button picks nothing. Where it lands is judged once: a press begun on the band is
        // followed even outside it.
        ratedPressed_ = Press::Armed;
    } else if (ratedPressed_ == Press::Armed) {
        const bool onBand = finger.x > -15 && finger.x < 260 && std::abs(finger.y) < 35;
        ratedPressed_ = onBand ? Press::Followed : Press::Ignored;
    }
    if (ratedPressed_ != Press::Followed) return;
    // At x 100 the floor of 2.07 plus 1 gives 3 stars. Left of the band the result is 0, which
    // blocks Send again.
    rated_ = std::clamp(static_cast<int>(std::floor(finger.x / starPitch)) + 1, 0, mostStars);
    band.gotoAndStop(rated_ + 1);
}

void RatingPrompt::pollSend() {
    Button& send = button("boxx_2.mc_2");
    // Both follow the current rating, so they are set before the press is taken.
    send.aa.blocked = rated_ == 0;
    send.aa.dalink = rated_ >= starsForStore ? root().platform().settings().links.store() : "";
    if (!send.takePress()) return;
    if (rated_ < starsForStore) sendMail();
    userVars().rateGame = ratingDone;
    stade_ = Step::Thanks;
}

void RatingPrompt::sendMail() const {
    const Settings::Feedback& feedback = root().platform().settings().feedback;
    const Form form{
        {"sujet", "TORVANE (Android) - Feedback"},
        {"username", feedback.mailbox},
        {.name = "password", .value = feedback.password, .secret = true},
        {"msg", "Hi,\n\nTORVANE - GALDRITH, received a new rating of : " + std::to_string(rated_) + " stars"},
    };
    // No handler is given for the reply, so the thanks do not depend on it.
    root().platform().http().post(feedback.host + "/prod/trv/sendMailFeedBack.php", form, {});
}

void RatingPrompt::expose(Fields& fields) {
    Screen::expose(fields);
    fields.add("aa.stade", stade_);
    fields.add("aa.rated", rated_);
    fields.add("aa.timer", timer_);
}

}  // namespace torvane
