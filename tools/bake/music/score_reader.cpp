/*
 * Builds a Score by carrying out a track's statements from top to bottom. Parts, sections and the
 * tempo are stored as they come, and phrases go to the section opened last. A form line writes the
 * notes of the sections it names into the parts at once, so whatever it uses must stand above it,
 * and later lines do not change what it has written.
 */
#include <algorithm>
#include <map>

#include "music/phrase.h"
#include "music/score.h"
#include "source/pitch.h"

namespace torvane::bake {
namespace {

// The harmony sets the section's length in bars. A part without a phrase rests throughout.
struct Section {
    Harmony harmony;
    std::map<std::string, std::vector<Bar>> phrases;  ///< by part
    std::set<std::string> inherited;                  ///< parts whose phrase a line of this section replaces
};

class ScoreReader {
public:
    explicit ScoreReader(const Sources& sources) : sources_(sources) {}

    Score read(const Block& track) {
        for (const Words& line : track.body) statement(line);
        // Time moves on when a section is played, so 0 means that no form line did so.
        if (score_.seconds == 0) track.heading.fail("the track has no form");
        for (const Part& part : score_.parts) {
            if (part.notes.empty()) track.heading.fail("part '" + part.name + "' never plays");
        }
        return score_;
    }

private:
    void statement(Words line) {
        const std::string keyword = line.word("a statement");
        if (keyword == "tempo") {
            const double beatSeconds = 60 / line.positive("beats a minute");
            // At 120 beats a minute a beat lasts 0.5 seconds, and a bar of the usual 4 beats lasts
            // 2.
            barSeconds_ = beatSeconds * (line.atEnd() ? 4 : line.positive("beats in a bar"));
        } else if (keyword == "hall") {
            score_.hallSeconds = line.positive("a ringing time");
        } else if (keyword == "part") {
            addPart(line);
        } else if (keyword == "section") {
            openSection(line);
        } else if (keyword == "form") {
            while (!line.atEnd()) play(namedSection(line), line);
        } else {
            // Any other word is taken for the name of a part, so a misspelt keyword is reported as
            // an unknown part.
            addPhrase(keyword, line);
        }
        line.expectEnd();
    }

    void addPart(Words& line) {
        Part part;
        part.name = line.word("a name");
        if (hasPart(part.name)) line.fail("part '" + part.name + "' is already defined");
        part.level = line.number("a level");
        part.send = line.number("a hall level");
        part.home = readKey(line);
        const std::vector<Words> cells = line.takeCells();
        if (cells.empty()) line.fail("expected an instrument");
        part.instrument = readInstrument(cells.front(), sources_);
        // The first cell is the instrument and the rest are treatments, possibly none.
        part.treatment = readTreatments({cells.begin() + 1, cells.end()});
        score_.parts.push_back(part);
    }

    void openSection(Words& line) {
        const std::string name = line.word("a name");
        if (sections_.contains(name)) line.fail("section '" + name + "' is already defined");
        // `like` copies the other section, harmony included, so changes here leave that one as it
        // was.
        Section section = line.take("like") ? namedSection(line) : Section();
        // Marks the copied phrases, so that the first line for a part starts afresh instead of
        // adding to the old phrase.
        for (const auto& [part, phrase] : section.phrases) section.inherited.insert(part);
        if (!line.atEnd()) section.harmony = readHarmony(line);
        if (section.harmony.empty()) line.fail("expected a chord for each bar");
        // A map's elements stay where they are as others are added, so the pointer holds until
        // another section is opened.
        open_ = &(sections_[name] = section);
    }

    static Harmony readHarmony(Words& line) {
        Harmony harmony;
        for (const auto& bar : line.takeRest()) {
            harmony.emplace_back();
            // A word is one bar, and commas share it out: `Dm,G7` gives each chord half.
            for (const auto& symbol : split(bar, ',')) {
                const auto chord = Chord::parse(symbol);
                if (!chord) line.fail("unknown chord '" + symbol + "'");
                harmony.back().push_back(*chord);
            }
        }
        return harmony;
    }

    void addPhrase(const std::string& part, Words& line) {
        if (!hasPart(part)) line.fail("unknown part '" + part + "'");
        if (!open_) line.fail("a phrase needs a section above it");
        auto& phrase = open_->phrases[part];
        // `erase` finds the part once at most, so the first line replaces an inherited phrase and
        // further lines extend it.
        if (open_->inherited.erase(part) > 0) phrase.clear();
        std::ranges::move(readBars(line, sources_), std::back_inserter(phrase));
        // readBars worked on a copy. The words are used up here so that the check for leftovers in
        // `statement` passes.
        line.takeRest();
    }

    void play(const Section& section, const Words& form) {
        if (barSeconds_ == 0) form.fail("the form needs a tempo above it");
        // All parts start at the same `score_.seconds`, which may move on only after the last of
        // them has been written.
        for (Part& part : score_.parts) {
            const auto phrase = section.phrases.find(part.name);
            if (phrase != section.phrases.end()) play(part, phrase->second, section.harmony);
        }
        score_.seconds += barSeconds_ * static_cast<double>(section.harmony.size());
    }

    void play(Part& part, const std::vector<Bar>& phrase, const Harmony& harmony) const {
        // A phrase must fit a whole number of times: 4 bars repeat twice in a section of 8, while
        // 3 are refused. readBars never returns an empty phrase, so the division holds.
        if (harmony.size() % phrase.size() != 0) {
            phrase.back().line.fail("the " + std::to_string(phrase.size()) + " bars of '" + part.name +
                                    "' do not fit a section of " + std::to_string(harmony.size()));
        }
        for (Note note : notesOf(phrase, harmony, part.home)) {
            // Bars become seconds here: with bars of 2 seconds, a note at 2.5 starts 5 seconds
            // into the section. The tempo is the one in force at this form line, so it can change
            // between forms.
            note.start = score_.seconds + note.start * barSeconds_;
            note.length *= barSeconds_;
            part.notes.push_back(note);
        }
    }

    const Section& namedSection(Words& line) const {
        const std::string name = line.word("a section");
        if (!sections_.contains(name)) line.fail("unknown section '" + name + "'");
        return sections_.at(name);
    }

    bool hasPart(const std::string& name) const {
        return std::ranges::count(score_.parts, name, &Part::name) > 0;
    }

    const Sources& sources_;
    Score score_;
    double barSeconds_ = 0;
    std::map<std::string, Section> sections_;
    // Null until the first section line, which is how addPhrase notices a phrase that comes too
    // early.
    Section* open_ = nullptr;
};

}  // namespace

Score readScore(const Block& track, const Sources& sources) {
    return ScoreReader(sources).read(track);
}

}  // namespace torvane::bake
