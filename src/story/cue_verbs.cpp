/*
 * Carries out story cues against a scene, driven by one table that gives each verb its word
 * pattern and the function that performs it. checkCue tests a cue against the pattern, and
 * performCue repeats that check before it wraps cue and scene in a Call. The performers therefore
 * index required words without testing them, and ask Call::has about optional ones. Some verbs act
 * on clips at once, while others leave values in the root or in the cutscene player's record.
 */
#include "story/cue_verbs.h"

#include <algorithm>

#include "shell/game_root.h"
#include "shell/pieces/figure.h"
#include "shell/sound/sound_controller.h"
#include "stage/art/scanner.h"
#include "stage/art_error.h"
#include "stage/numbers.h"
#include "stage/stage.h"
#include "stage/text_field.h"
#include "story/cutscene_player.h"

namespace torvane {
namespace {

// The leading dot lets fits append this to a figure's path; Call::mouth drops it to search from
// the figure itself.
constexpr std::string_view mouthOfFigure = ".head.mouth";

/// A cue being carried out, with its words read as what they stand for.
struct Call {
    // Both members are references, so a Call must not outlive the cue and scene it was built from.
    const Cue& cue;
    Clip& scene;

    GameRoot& root() const { return static_cast<GameRoot&>(scene.stage().root()); }
    bool has(std::size_t word) const { return word < cue.arguments.size(); }
    int integer(std::size_t word) const { return roundHalfUp(cue.number(word)); }
    Clip& clip(std::size_t word = 0) const { return clipAt(cue.arguments[word]); }
    Mouth& mouth() const { return clip().child<Mouth>(mouthOfFigure.substr(1)); }
    // Only the word's presence counts, since fits has already refused anything but "loud" there.
    Mouth::Voice voice(std::size_t word) const {
        return has(word) ? Mouth::Voice::Loud : Mouth::Voice::Normal;
    }

    CutscenePlayer::Record& player() const {
        // Whether a player stands above the scene is not something checkCue can see, so this fault
        // comes up only when the cue runs.
        auto* player = scene.ancestor<CutscenePlayer>();
        if (!player) throw ArtError(cue.source + ": " + inQuotes(cue.verb) + " works only in a cutscene");
        return player->aa;
    }

    /// "." is the scene itself, and each leading "^." goes up to a parent.
    Clip& clipAt(std::string_view path) const {
        Clip* from = &scene;
        // A bare "^" has no dot to drop, hence 1 instead of 2. "^.^.door" climbs two parents and
        // leaves "door" to be found. Where no parent is left the climb stops, and the remaining
        // "^" goes to find with the rest.
        for (; path.starts_with('^') && from->parent(); path.remove_prefix(path == "^" ? 1 : 2))
            from = from->parent();
        Clip* found = path.empty() || path == "." ? from : from->find(path);
        if (!found) throw ArtError(cue.source + ": there is no " + inQuotes(path) + " in " + from->path());
        return *found;
    }
};

void speak(const Call& call) {
    call.root().dialGo(call.integer(0), call.has(1) ? GameRoot::Subtitle::Keep : GameRoot::Subtitle::Show);
}

void holdMouth(const Call& call) {
    call.mouth().hold(call.integer(1), call.voice(2));
}

void dress(const Call& call) {
    const auto member =
        parseChoice<Member>(call.cue.arguments[1],
                            {{"vorlan", Member::Vorlan}, {"bram", Member::Bram}, {"mirel", Member::Mirel}});
    const SaveRecord& record = call.root().userVars;
    // The third word overrides the hat alone; the clothes come from the save record either way.
    const int hat = call.has(2) ? call.integer(2) : record.hat[member].worn;
    putOn(call.clip(), {hat, record.clothes[member].worn});
}

void play(const Call& call) {
    if (call.has(1)) return call.clip().gotoAndPlay(call.integer(1));
    call.clip().play();
}

void setVisible(const Call& call, bool visible) {
    for (std::size_t word = 0; call.has(word); ++word) call.clip(word).setVisible(visible);
}

void cutTo(const Call& call) {
    // Hides only direct children of the scene with this prefix. It must come before the showing,
    // because the clips the cue names may be among them.
    for (const auto& shot : call.scene.children()) {
        if (shot->name().starts_with("boxx_")) shot->setVisible(false);
    }
    setVisible(call, true);
}

void writeCaption(const Call& call) {
    const int style = call.root().txType();
    const std::string text = call.root().tx(Section::General, call.integer(1), LetterCase::Upper);
    // The style picks both the frame and the field: style 2 goes to frame 2 and writes into txx_2.
    call.clip().gotoAndStop(style);
    call.clip().child<TextField>(numbered("txx", style)).setText(call.has(2) ? text + "..." : text);
}

void setLetterbox(const Call& call) {
    // Anything but "out" means In here, which holds because the pattern admits only the two words.
    call.player().barsOpen = call.cue.arguments[0] == "out" ? Letterbox::Out : Letterbox::In;
}

void setSubtitles(const Call& call) {
    call.root().child("dialBoxx").setVisible(call.cue.arguments[0] == "on");
}

void end(const Call& call) {
    // This raises a flag that the player reads in its update. The stop applies to the clip the cue
    // came from, so in a piece's own timeline it halts that piece, not the whole cutscene.
    call.player().clipEnd = true;
    call.scene.stop();
}

/// In `words`, N is a number, CLIP and FIGURE are paths, CLIPS is one or more, and anything else lists the
/// words allowed. A word that ends in ? may be left out.
struct Verb {
    std::string_view name;
    // Words with ? belong at the end, because checkCue looks only at the first one missing. CLIPS
    // has to stand alone, because it is repeated only when it is the whole pattern.
    std::string_view words;
    void (*perform)(const Call&);
};

constexpr Verb verbs[]{
    {"line", "N voice-only?", speak},
    {"clear", "", [](const Call& call) { call.root().dialOn = 0; }},
    {"subtitles", "on|off", setSubtitles},
    {"letterbox", "in|out", setLetterbox},
    {"caption", "CLIP N ...?", writeCaption},

    {"lips", "FIGURE loud?", [](const Call& call) { call.mouth().talk(call.voice(1)); }},
    {"lips-off", "FIGURE", [](const Call& call) { call.mouth().hush(); }},
    {"lips-stop", "FIGURE", [](const Call& call) { call.mouth().loop().stop(); }},
    {"lips-resume", "FIGURE", [](const Call& call) { call.mouth().loop().play(); }},
    {"mouth-hide", "FIGURE", [](const Call& call) { call.mouth().setVisible(false); }},
    {"mouth-show", "FIGURE", [](const Call& call) { call.mouth().setVisible(true); }},
    {"mouth-shape", "FIGURE N loud?", holdMouth},
    {"dress", "CLIP vorlan|bram|mirel N?", dress},

    {"play", "CLIP N?", play},
    {"stop", "CLIP N", [](const Call& call) { call.clip().gotoAndStop(call.integer(1)); }},
    {"show", "CLIPS", [](const Call& call) { setVisible(call, true); }},
    {"hide", "CLIPS", [](const Call& call) { setVisible(call, false); }},
    {"cut", "CLIPS", cutTo},

    {"sound", "N", [](const Call& call) { call.root().sfxGo(Sfx{call.integer(0)}); }},
    {"music", "N", [](const Call& call) { call.root().music = Music{call.integer(0)}; }},
    {"music-volume", "N", [](const Call& call) { call.root().st_volumMuz = call.cue.number(0); }},
    {"ambience", "N", [](const Call& call) { call.root().ambiantSfx(Ambience{call.integer(0)}); }},
    {"silence", "", [](const Call& call) { call.root().muzsfx().stopAll(); }},

    {"shake", "N", [](const Call& call) { call.player().shake = call.integer(0); }},
    {"tremor", "N", [](const Call& call) { call.player().shakeConstant = call.integer(0); }},
    {"room-shake", "N", [](const Call& call) { call.root().truckShake = call.cue.number(0); }},
    {"skip-delay", "N", [](const Call& call) { call.player().skipTimer = call.integer(0); }},
    {"end", "", end},
};

const Verb* findVerb(std::string_view name) {
    const auto* verb = std::ranges::find(verbs, name, &Verb::name);
    return verb == std::end(verbs) ? nullptr : verb;
}

/// Whether `word` is of the kind that a verb wants. Adds the clip it names, if any, to `paths`.
bool fits(const std::string& word, std::string_view kind, std::vector<std::string>& paths) {
    // The mark goes first, so that "N?" and "loud?" are compared as "N" and "loud".
    if (kind.ends_with('?')) kind.remove_suffix(1);
    if (kind == "N") return toNumber(word).has_value();
    if (kind != "FIGURE" && !kind.starts_with("CLIP")) return std::ranges::count(split(kind, "|"), word) > 0;
    // A FIGURE is reported by its mouth, so "bram" adds "bram.head.mouth" and a figure without a
    // mouth can be noticed by the caller.
    paths.push_back(kind == "FIGURE" ? word + std::string(mouthOfFigure) : word);
    return true;
}

}  // namespace

bool isStoryVerb(std::string_view verb) {
    return findVerb(verb) != nullptr;
}

std::vector<std::string> checkCue(const Cue& cue) {
    const Verb* verb = findVerb(cue.verb);
    if (!verb) throw ArtError(cue.source + ": there is no cue " + inQuotes(cue.verb));

    std::vector<std::string_view> kinds = split(verb->words);
    // Three clips turn the single kind into three. With no clip it stays one unmatched kind, and
    // the cue is refused.
    if (verb->words == "CLIPS" && !cue.arguments.empty()) kinds.resize(cue.arguments.size(), verb->words);
    const std::size_t given = cue.arguments.size();
    // For caption, two words pass because the next kind is "...?", while one word fails because
    // the next kind is N.
    bool sound = given == kinds.size() || (given < kinds.size() && kinds[given].ends_with('?'));

    std::vector<std::string> paths;
    for (std::size_t i = 0; sound && i < given; ++i) sound = fits(cue.arguments[i], kinds[i], paths);
    if (!sound) throw ArtError(cue.source + ": write " + inQuotes(cue.verb + " " + std::string(verb->words)));
    return paths;
}

void performCue(const Cue& cue, Clip& scene) {
    // An unknown verb throws here, so the pointer followed below is never null, and the performers
    // find every required word in place.
    checkCue(cue);
    findVerb(cue.verb)->perform({cue, scene});
}

}  // namespace torvane
