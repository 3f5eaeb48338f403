/*
 * Turns rows of the dialogue table into generators of speech. Each row is joined with its English
 * text when it is read, and that text is later respelled for the voice. On rendering, the speaker
 * tries the text at growing haste until it fits the window; then the channel's treatments are
 * applied and the result is cut to the window.
 */
#include "voices/dialogue.h"

#include <cmath>
#include <regex>

#include "dsp/edit.h"
#include "source/text_file.h"
#include "voices/speaker.h"

namespace torvane::bake {
namespace {

constexpr int dialogueFirstRow = 307;
constexpr std::size_t englishColumn = 4;
constexpr double hasteStep = 0.04;
constexpr double tailRelease = 0.01;

std::string englishText(const Line& line, const std::vector<TextLine>& table) {
    const auto row = static_cast<std::size_t>(dialogueFirstRow + line.number);
    const auto cells = split(line.number > 0 && row < table.size() ? table[row].text : "", ';');
    // The first cell must repeat the number, so a table whose rows have shifted is reported
    // instead of giving a wrong text.
    if (cells.size() <= englishColumn || cells[0] != std::to_string(line.number) ||
        cells[englishColumn].empty()) {
        line.row.fail("line " + std::to_string(line.number) + " has no English text");
    }
    return cells[englishColumn];
}

Audio sayWithinWindow(const Speaker& speaker, const Line& line, const std::string& text, Random& random) {
    int frames = 0;
    // Goes through 1, 1.04, 1.08 and so on, so the calmest reading that fits wins.
    for (double haste = 1; haste <= speaker.greatestHaste(); haste += hasteStep) {
        Audio speech = speaker.say(text, haste, random);
        // Rounded up, as a begun frame counts: 2.01 seconds are 60.3 frames and need a window of
        // 61.
        frames = static_cast<int>(std::ceil(speech.seconds() * framesPerSecond));
        if (frames <= line.window) return speech;
    }
    line.row.fail("line " + std::to_string(line.number) + " takes " + std::to_string(frames) +
                  " frames but its window is " + std::to_string(line.window) + ": \"" + line.text + "\"");
}

}  // namespace

std::vector<Line> readDialogue(const std::filesystem::path& lineTable,
                               const std::filesystem::path& textTable) {
    const auto texts = readLines(textTable);
    std::vector<Line> lines;
    for (const auto& [place, text] : readLines(lineTable)) {
        Words row(place, text);
        if (row.atEnd() || row.take("line")) continue;
        // Braces evaluate their parts from left to right, which keeps the words in column order.
        // The row is copied before any word is taken.
        Line line{row,
                  row.integer("a line number"),
                  row.word("a speaker"),
                  row.integer("a window"),
                  row.word("a channel"),
                  ""};
        line.text = englishText(line, texts);
        lines.push_back(line);
    }
    return lines;
}

std::string spokenText(const std::string& text, const Sources& sources) {
    // The order matters: the curly apostrophe and the dashes must be replaced before the third
    // step drops whatever is not printable ASCII. "Wait… what" becomes "Wait, what", and a comma
    // that this leaves at the very start is removed again.
    std::string spoken = std::regex_replace(text, std::regex("’"), "'");
    spoken = std::regex_replace(spoken, std::regex(R"(\s*(—|–|…|\.\.\.)\s*(?=\w))"), ", ");
    spoken = std::regex_replace(spoken, std::regex(R"(^, |[^ -~]|")"), "");
    for (const Block* entry : sources.all("pronounce")) {
        spoken = std::regex_replace(spoken, std::regex("\\b" + entry->name + "\\b"),
                                    Words(entry->heading).takeText());
    }
    return spoken;
}

Generator voiceLine(const Line& line, const Sources& sources) {
    const Speaker speaker(sources.require("speaker", line.speaker, line.row));
    const Treatment channel = readTreatments(sources.require("channel", line.channel, line.row).body);
    // Captures copies, because the sources are gone by the time the oven renders. A missing
    // speaker or channel has been reported before that, while planning.
    return [=, text = spokenText(line.text, sources)](Random& random) {
        Audio speech = sayWithinWindow(speaker, line, text, random);
        channel(speech, random);
        // The fit was measured before the channel was applied, so the window is enforced once more
        // on the treated sound.
        cut(speech, line.window / framesPerSecond, tailRelease);
        return speech;
    };
}

}  // namespace torvane::bake
