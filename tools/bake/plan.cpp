/*
 * Turns the source files into the list of jobs for the oven. Headings and bodies are read here,
 * while the sound itself is made later, when a job's generator is called. Tracks, ambiences and
 * effects come from their blocks by way of a table of readers, and spoken lines come from the
 * dialogue tables. Their generators are wrapped in the same finishing chain, and two jobs for one
 * file are refused at the end.
 */
#include "plan.h"

#include <map>

#include "dsp/edit.h"
#include "dsp/filter.h"
#include "dsp/loudness.h"
#include "effects/recipe.h"
#include "music/score.h"
#include "voices/dialogue.h"

namespace torvane::bake {
namespace {

// Stands for "no loop" in Finish::loopSeconds. A loop length read from an ambience heading cannot
// collide with it, as Words::positive refuses 0.
constexpr double playsOnce = 0;

/// How a rendered sound is made ready for the game.
struct Finish {
    double loudness;
    Measure measure;
    double loopSeconds = playsOnce;
};

// Works on a copy of the heading, because taking words moves its cursor and many sounds read the
// same family.
Finish finishOfFamily(const Block& family) {
    Words words = family.heading;
    const double loudness = words.number("a loudness");
    const Measure measure = words.take("average") ? Measure::Average : Measure::Loudest;
    words.expectEnd();
    return {loudness, measure};
}

/// Reads the end of a heading: a family, and perhaps decibels by which this sound differs from it.
Finish readFinish(Words& heading, const Sources& sources) {
    Finish finish = finishOfFamily(sources.require("family", heading.word("a family"), heading));
    // A family at -20 and a heading that ends in -3 give -23; without a number the family's
    // loudness stands.
    finish.loudness += heading.numberOr(0);
    heading.expectEnd();
    return finish;
}

/// No speaker plays these frequencies; they would only use up headroom.
void removeRumble(Audio& audio) {
    for (auto& channel : audio.channels) {
        // Made anew for each channel, so that the second does not start with what the first left
        // in the filter.
        Filter filter(Band::High, 28);
        for (float& sample : channel) sample = static_cast<float>(filter.pass(sample));
    }
}

// The returned generator holds its own copies of render and finish, since it runs long after the
// reader has returned. Mastering comes last, so the loudness is set on the sound as it stands
// after filtering and trimming or folding.
Generator finished(Generator render, Finish finish) {
    return [=](Random& random) {
        Audio audio = render(random);
        // This shows up only on rendering, so it becomes a fault of this one job and does not stop
        // the planning.
        if (audio.peak() == 0) throw std::runtime_error("the sound is silent");
        removeRumble(audio);
        if (finish.loopSeconds == playsOnce) {
            fade(audio, 0, 0.003);
            trimEnd(audio, 56);
        } else {
            foldIntoLoop(audio, finish.loopSeconds);
        }
        master(audio, finish.loudness, finish.measure);
        return audio;
    };
}

Generator readEffect(const Block& block, Words& heading, const Sources& sources) {
    return finished(readRecipe(block, sources), readFinish(heading, sources));
}

Generator readPiece(const Block& block, Words& heading, const Sources& sources, bool loops) {
    Finish finish = readFinish(heading, sources);
    const Score score = readScore(block, sources);
    // The loop is as long as the score says, not as long as the performance happens to ring.
    if (loops) finish.loopSeconds = score.seconds;
    return finished([score](Random& random) { return perform(score, random); }, finish);
}

Generator readTrack(const Block& block, Words& heading, const Sources& sources) {
    const bool loops = heading.take("loop");
    if (!loops && !heading.take("once")) heading.fail("expected 'loop' or 'once'");
    return readPiece(block, heading, sources, loops);
}

Generator readAmbience(const Block& block, Words& heading, const Sources& sources) {
    if (heading.take("score")) return readPiece(block, heading, sources, true);
    const double seconds = heading.positive("a length");
    Finish finish = readFinish(heading, sources);
    finish.loopSeconds = seconds;
    return finished(readRecipe(block, sources), finish);
}

struct Shelf {
    const char* kind;
    const char* folder;
    Generator (*read)(const Block&, Words& heading, const Sources&);
};

// The order of the rows is the order of the jobs, and the oven's workers take jobs from the front.
// Long pieces placed last could leave one thread working alone at the end.
constexpr std::array shelves{Shelf{"track", "music/", readTrack}, Shelf{"ambience", "ambient/", readAmbience},
                             Shelf{"effect", "sfx/", readEffect}};

Job lineJob(const Line& line, const Sources& sources) {
    const Block& family = sources.require("family", "voice", line.row);
    // Uses the text as spoken, so a changed pronounce entry redoes the lines it affects, while a
    // change that spokenText removes redoes nothing. The window counts too, because it decides the
    // haste and the cut.
    std::string fingerprint = spokenText(line.text, sources) + '\n' + std::to_string(line.window) + '\n';
    for (const Block* block : {&family, &sources.require("speaker", line.speaker, line.row),
                               &sources.require("channel", line.channel, line.row)}) {
        fingerprint += sources.fingerprint(*block);
    }
    return {"sfx/" + std::to_string(line.effectId()) + ".ogg", line.row.place(), fingerprint,
            finished(voiceLine(line, sources), finishOfFamily(family))};
}

void rejectClashes(const std::vector<Job>& jobs) {
    std::map<std::string, std::string> places;
    for (const Job& job : jobs) {
        // emplace leaves an existing entry alone, so first is the earlier job and the message can
        // name both places. Lines and effects share sfx/, so they can meet here.
        const auto [first, isNew] = places.emplace(job.file, job.place);
        if (!isNew) throw SourceError(job.place, job.file + " is already made by " + first->second);
    }
}

}  // namespace

std::vector<Job> plan(const std::filesystem::path& data) {
    const Sources sources(data / "sound");
    std::vector<Job> jobs;
    for (const auto& [kind, folder, read] : shelves) {
        for (const Block* block : sources.all(kind)) {
            Words heading = block->heading;
            // The title is skipped, but it must be there: the readers expect the cursor to stand
            // behind it.
            heading.word("a title");
            jobs.push_back({folder + block->name + ".ogg", heading.place(), sources.fingerprint(*block),
                            read(*block, heading, sources)});
        }
    }
    for (const Line& line : readDialogue(data / "story/lines.tsv", data / "text/texts.csv")) {
        jobs.push_back(lineJob(line, sources));
    }
    rejectClashes(jobs);
    return jobs;
}

}  // namespace torvane::bake
