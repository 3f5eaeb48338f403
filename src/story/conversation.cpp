/*
 * Plays a talk by counting ticks and performing the cues of each count on the parent clip. The
 * room's controls are shifted away on the first count and given back, wholly or in part, on the
 * last. The subtitles read the same counter to learn when the next line is due.
 */
#include "story/conversation.h"

#include "shell/game_root.h"
#include "shell/subtitle_bar.h"
#include "stage/fields.h"

namespace torvane {
namespace {

constexpr double outOfReach = 1000;
constexpr std::string_view controls[]{"mc_1",     "mc_2",      "mc_3",      "mc_4",
                                      "mc_5",     "mc_6",      "mc_9",      "cashBoxx",
                                      "goldBoxx", "hintsBoxx", "starsBoxx", "staminaBoxx"};

}  // namespace

Conversation::Ending Conversation::endingOf(int number) {
    const bool leadsToTheChase = number == 4 || number == 5;
    return leadsToTheChase ? Ending::LeadOn : Ending::Leave;
}

void Conversation::onCreated() {
    // The talk counts its own frames, so the paths are checked without regard to the scene's
    // frame.
    cues_.checkAgainst(parent()->definition(), CueList::Clock::Own);
    cues_.preloadLines(root().muzsfx());
    add("dialBoxxDynamic", "dialBoxxDynamic");
    attach("prog", [this] { prog(); });
}

void Conversation::prog() {
    if (++timer_ == 1) moveControls(outOfReach);
    cues_.run(timer_, *parent());
    // The cues of the last frame have run by now. Where the talk stays, the timer counts on past
    // this value, so finish() is not repeated.
    if (timer_ == cues_.lastFrame()) finish();
}

void Conversation::finish() {
    if (ending_ == Ending::Leave) {
        moveControls(-outOfReach);
        return remove();
    }
    // This ending does not remove the clip, so the sound is restored here and not through
    // onRemoved().
    restoreSound();
    Clip& wayOn = parent()->child("mc_1");
    wayOn.moveBy({0, -outOfReach});
    wayOn.bringToFront();  // Or the lower bar would dim it.
}

void Conversation::restoreSound() const {
    root().st_volumMuz = 1;
    root().dialOn = 0;
}

void Conversation::moveControls(double down) const {
    for (const std::string_view name : controls) {
        // A room need not have all of these controls.
        if (Clip* control = parent()->find(name)) control->moveBy({0, down});
    }
}

void Conversation::expose(Fields& fields) {
    GameClip::expose(fields);
    fields.add("aa.timer", timer_);
}

void RoomSubtitles::onCreated() {
    child<SubtitleBar>("dialBoxx").lowerLine(root().rd.adjustY / 2);
    attach("prog", [this, &bar = child<SubtitleBar>("dialBoxx")] {
        bar.showLine(root().dialOn);
        // Under any other parent there is no countdown, and the bars get nullopt.
        const auto* talk = dynamic_cast<const Conversation*>(parent());
        bar.slideBars(Letterbox::In, talk != nullptr ? talk->framesToLine() : std::nullopt);
    });
}

}  // namespace torvane
