/*
 * Reads cue lists, one cue or short name to a line, and plays them by frame. The constructor
 * parses every line through Reader and then sorts by frame, which the later searches depend on.
 * checkAgainst() compares the paths with the art before anything plays, so a wrong path is
 * reported with its file and line. After that, run() is called once for each frame.
 */
#include "story/cue_list.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <sstream>

#include "shell/sound/sound_controller.h"
#include "stage/art/scanner.h"
#include "stage/art_error.h"
#include "stage/definition.h"
#include "stage/numbers.h"
#include "story/cue_verbs.h"

namespace torvane {
namespace {

using Words = std::vector<std::string_view>;

int frameOf(std::string_view word) {
    const double frame = parseNumber(word);
    // Tested before rounding, so 0.6 is refused and nothing beyond the limit reaches the
    // conversion to int.
    if (frame < 1 || frame > FrameSpan::open) throw SyntaxError(inQuotes(word) + " is not a frame");
    return roundHalfUp(frame);
}

class Reader {
public:
    explicit Reader(std::vector<Cue>& cues) : cues_(cues) {}

    // A short name works only on lines below its definition. After `b = room.bram`, the line
    // `12-30 lips b` yields `lips` on frame 12 and `mouth-hide` on frame 30, both for room.bram.
    void read(const Words& words, const std::string& source) {
        if (words.size() == 3 && words[1] == "=") {
            // Stored as strings, because the words are views into a line buffer that the next line
            // overwrites.
            shortNames_[std::string(words[0])] = words[2];
            return;
        }
        const Words frames = split(words[0], "-");
        if (words.size() < 2 || frames.empty() || frames.size() > 2)
            throw SyntaxError("write 'FRAME CUE' or 'NAME = PATH'");

        Cue cue{frameOf(frames[0]), std::string(words[1]), {}, source};
        for (std::size_t i = 2; i < words.size(); ++i) cue.arguments.emplace_back(words[i]);
        // Only the first word stands for a path; `dress bram bram` has the member's name second.
        if (!cue.arguments.empty() && shortNames_.contains(cue.arguments[0]))
            cue.arguments[0] = shortNames_[cue.arguments[0]];
        checkCue(cue);
        cues_.push_back(cue);
        if (frames.size() == 2) endSpan(cue, frameOf(frames[1]));
    }

private:
    void endSpan(const Cue& start, int frame) {
        if (start.verb != "lips") throw SyntaxError("only 'lips' takes a span of frames");
        // Start and end must differ: 12-12 is refused.
        if (frame <= start.frame) throw SyntaxError("the span ends before it has begun");
        cues_.push_back({frame, "mouth-hide", {start.arguments[0]}, start.source});
    }

    std::vector<Cue>& cues_;
    std::map<std::string, std::string> shortNames_;
};

/// Whether the art has a clip at `path`. `frame` is the one that the art shows, where that is known.
bool places(const Definition& art, std::string_view path, std::optional<int> frame) {
    const std::size_t dot = path.find('.');
    return std::ranges::any_of(art.placements, [&](const Placement& placement) {
        if (frame && !placement.isOn(*frame)) return false;
        // A placement without a name takes up no step of the path, so the whole path is sought
        // inside it.
        if (placement.name.empty()) return places(*placement.definition, path, std::nullopt);
        if (placement.name != path.substr(0, dot)) return false;
        return dot == path.npos || places(*placement.definition, path.substr(dot + 1), std::nullopt);
    });
}

}  // namespace

CueList::CueList(std::string_view text, const std::string& fileName) {
    Reader reader(cues_);
    std::istringstream lines{std::string(text)};
    int number = 0;
    for (std::string line; std::getline(lines, line);) {
        const std::string source = fileName + ":" + std::to_string(++number);
        // Without a '#', find() gives npos and substr() keeps the whole line.
        const Words words = split(std::string_view(line).substr(0, line.find('#')));
        try {
            if (!words.empty()) reader.read(words, source);
        } catch (const SyntaxError& error) {
            throw ArtError(source + ": " + error.what());
        }
    }
    // Stable, so cues that share a frame run in the order written: the `mouth-hide` that ends
    // `12-30 lips` runs before a frame 30 cue from a lower line.
    std::ranges::stable_sort(cues_, {}, &Cue::frame);
}

CueList CueList::load(const std::filesystem::path& file) {
    const std::ifstream stream(file);
    if (!stream) throw ArtError(file.string() + ": cannot be read");
    std::ostringstream text;
    text << stream.rdbuf();
    return {text.str(), file.filename().string()};
}

void CueList::checkAgainst(const Definition& scene, Clock clock) const {
    for (const Cue& cue : cues_) {
        const auto frame = clock == Clock::Scene ? std::optional(cue.frame) : std::nullopt;
        for (const std::string& path : checkCue(cue)) {
            // A path of "." needs no placement to match it.
            if (path == "." || places(scene, path, frame)) continue;
            throw ArtError(cue.source + ": " + scene.source + " has no " + inQuotes(path) + " on frame " +
                           std::to_string(cue.frame));
        }
    }
}

void CueList::preloadLines(SoundController& sound) const {
    for (const Cue& cue : cues_) {
        if (cue.verb == "line") sound.preloadLine(roundHalfUp(cue.number(0)));
    }
}

// Counts a line on `frame` itself, and passes over those marked voice-only.
std::optional<int> CueList::nextShownLine(int frame) const {
    const auto later = std::ranges::lower_bound(cues_, frame, {}, &Cue::frame);
    const auto shown = std::ranges::find_if(later, cues_.end(), [](const Cue& cue) {
        return cue.verb == "line" && (cue.arguments.size() < 2 || cue.arguments[1] != "voice-only");
    });
    if (shown == cues_.end()) return std::nullopt;
    return shown->frame;
}

std::optional<int> CueList::framesToLineAfter(int frame) const {
    const std::optional<int> next = nextShownLine(frame + 1);
    if (!next) return std::nullopt;
    // Counted from the frame after `frame`: at 10, a line on 11 gives 0 and one on 15 gives 4.
    return *next - (frame + 1);
}

// Matches the exact frame only, so cues on a skipped frame are not made up for later, and a
// repeated frame performs its cues again.
void CueList::run(int frame, Clip& scene) const {
    for (const Cue& cue : std::ranges::equal_range(cues_, frame, {}, &Cue::frame)) performCue(cue, scene);
}

}  // namespace torvane
