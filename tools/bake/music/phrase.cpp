/*
 * Reads written bars and turns them into notes. readBars spells out patterns and repeats until
 * plain bars of steps are left, without needing to know the chords. notesOf then walks a section's
 * harmony, repeats the phrase over it and resolves each step against the chord of that moment.
 * Times stay in bars, for the caller to scale.
 */
#include "music/phrase.h"

#include "source/pitch.h"

namespace torvane::bake {
namespace {

constexpr int softVelocity = 68;
constexpr int plainVelocity = 96;
constexpr int accentVelocity = 118;
/// Steps must divide this, which catches nearly every miscounted bar.
constexpr std::size_t finestDivision = 96;
constexpr int deepestPattern = 8;

std::vector<std::string> drumSteps(const std::string& strokes) {
    std::vector<std::string> steps;
    for (const char stroke : strokes) {
        steps.emplace_back(stroke == 'X' ? "x!" : stroke == 'o' ? "x?" : std::string(1, stroke));
    }
    return steps;
}

Bar readBar(Words cell) {
    // Braces evaluate from left to right, so `line` copies the cell before takeRest empties it.
    // Later errors can then point at the full text.
    Bar bar{cell, cell.takeRest()};
    // A single word made of nothing but stroke signs is a drum string, one step to a character:
    // `X.o.` becomes `x!`, `.`, `x?` and `.`.
    if (bar.steps.size() == 1 && bar.steps[0].find_first_not_of("Xxo.-") == std::string::npos) {
        bar.steps = drumSteps(bar.steps[0]);
    }
    // 12 or 16 steps pass, 7 or 15 do not. The caller has already read a word from this cell, so
    // the count is not 0.
    if (finestDivision % bar.steps.size() != 0) {
        cell.fail(std::to_string(bar.steps.size()) + " steps do not divide a bar");
    }
    return bar;
}

void appendBars(std::vector<Bar>& bars, Words line, const Sources& sources, int depth) {
    // Patterns may name other patterns, and this limit is what stops one that leads back to
    // itself.
    if (depth > deepestPattern) line.fail("a pattern contains itself");
    for (const Words& cell : line.takeCells()) {
        Words rest = cell;
        const std::string first = rest.word("a bar");
        // Pattern names are looked up before anything else, so a pattern hides a step or sign
        // spelled the same way.
        if (const Block* pattern = sources.find("pattern", first)) {
            const std::size_t start = bars.size();
            for (const Words& inner : pattern->body) appendBars(bars, inner, sources, depth + 1);
            const int semitones = rest.atEnd() ? 0 : rest.integer("semitones");
            rest.expectEnd();
            // Just the bars this pattern added are moved. Shifts add up through nesting: a pattern
            // moved by 5 inside one moved by 2 ends up 7 higher.
            for (std::size_t i = start; i < bars.size(); ++i) bars[i].transposition += semitones;
        } else if (first == "%" && rest.atEnd() && !bars.empty()) {
            bars.push_back(Bar(bars.back()));
        } else {
            bars.push_back(readBar(cell));
        }
    }
}

std::vector<int> keysOf(const std::string& name, const Bar& bar, const Chord& chord, int home) {
    if (name == "x") return {home};
    if (name == "*") return chord.voicing(home);
    if (const auto key = keyOfNote(name)) return {*key};

    const bool below = name.ends_with(',');
    // The comma is dropped before the number is read: `5,` is the fifth, an octave lower.
    const double number =
        bar.line.toNumber(name.substr(0, name.size() - below), "a note, a degree or a pattern");
    // Chord::degree turns the number into an unsigned step, so a negative one must not reach it.
    if (number < 0) bar.line.fail("a degree cannot be negative");
    return {chord.degree(static_cast<int>(number), home) - (below ? octave : 0)};
}

/// The notes that one step strikes, not yet timed.
std::vector<Note> strike(std::string step, const Bar& bar, const Chord& chord, int home) {
    const int velocity = step.ends_with('!')   ? accentVelocity
                         : step.ends_with('?') ? softVelocity
                                               : plainVelocity;
    if (velocity != plainVelocity) step.pop_back();

    std::vector<Note> notes;
    // The accent belongs to the whole step: `1+5!` strikes root and fifth, both accented.
    for (const auto& name : split(step, '+')) {
        for (const int key : keysOf(name, bar, chord, home)) {
            notes.push_back({.key = key + bar.transposition, .velocity = velocity, .pitched = name != "x"});
        }
    }
    return notes;
}

}  // namespace

std::vector<Bar> readBars(Words line, const Sources& sources) {
    std::vector<Bar> bars;
    appendBars(bars, line, sources, 0);
    if (bars.empty()) line.fail("expected bars");
    return bars;
}

std::vector<Note> notesOf(const std::vector<Bar>& phrase, const Harmony& harmony, int home) {
    std::vector<Note> notes;
    // Index of the first note that a `-` would lengthen. It is kept outside the bar loop, so a `-`
    // at the start of a bar holds notes over from the bar before. A rest moves it past the last
    // note, leaving nothing to hold.
    std::size_t firstSounding = 0;
    for (std::size_t number = 0; number < harmony.size(); ++number) {
        const Bar& bar = phrase[number % phrase.size()];
        const double stepLength = 1.0 / static_cast<double>(bar.steps.size());
        for (std::size_t i = 0; i < bar.steps.size(); ++i) {
            const std::string& step = bar.steps[i];
            if (step != "-") firstSounding = notes.size();
            if (step != "-" && step != ".") {
                // Integer division shares the steps among the chords: with two chords and eight
                // steps, steps 0 to 3 take the first and 4 to 7 the second.
                const Chord& chord = harmony[number][i * harmony[number].size() / bar.steps.size()];
                for (Note note : strike(step, bar, chord, home)) {
                    note.start = static_cast<double>(number) + static_cast<double>(i) * stepLength;
                    notes.push_back(note);
                }
            }
            // New notes begin with no length and get their first step here too. In `1 - . 5` the
            // first note ends up half a bar long and the last a quarter.
            for (std::size_t n = firstSounding; n < notes.size(); ++n) notes[n].length += stepLength;
        }
    }
    return notes;
}

}  // namespace torvane::bake
