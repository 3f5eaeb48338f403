/*
 * Reads the command line into an Options value. Three functions register the options by theme,
 * with callbacks that write straight into that value, and the parse functions turn the text of a
 * single option into frames, a rectangle, a colour or an assignment. Text they cannot read goes to
 * reject, whose exception passes through the CLI library to the caller of parseOptions. A request
 * for help ends early, with an exit code in place of the options.
 */
#include "options.h"

#include <CLI/CLI.hpp>
#include <regex>
#include <sstream>

namespace torvane {
namespace {

[[noreturn]] void reject(const std::string& option, const std::string& value, const std::string& expected) {
    throw std::invalid_argument(option + ": expected " + expected + ", not \"" + value + '"');
}

std::vector<int> parseFrames(const std::string& text) {
    // Numbers run from 1 to 99999, so stoi cannot overflow, and a step of 0, which would never end
    // the loop below, does not match.
    static const std::regex range(R"(([1-9]\d{0,4})(?:-([1-9]\d{0,4})(?:/([1-9]\d{0,4}))?)?)");
    std::vector<int> frames;
    for (const std::string& part : CLI::detail::split(text, ',')) {
        std::smatch match;
        if (!std::regex_match(part, match, range)) reject("--frames", text, "a list such as 1,5,10-40/4");
        const int first = std::stoi(match[1]);
        const int last = match[2].matched ? std::stoi(match[2]) : first;
        const int step = match[3].matched ? std::stoi(match[3]) : 1;
        if (last < first) reject("--frames", part, "a rising range");
        // The last frame is included only if the steps land on it: 10-40/4 gives 10, 14 and so on
        // up to 38.
        for (int frame = first; frame <= last; frame += step) frames.push_back(frame);
    }
    return frames;
}

Rect parseView(const std::string& text) {
    std::istringstream numbers(std::regex_replace(text, std::regex(","), " "));
    double x = 0, y = 0, width = 0, height = 0;
    std::string rest;
    // The second read succeeds only when something follows the fourth number, so "0,0,10,20,5" is
    // rejected. A width or height of zero or less is refused too.
    if (!(numbers >> x >> y >> width >> height) || numbers >> rest || width <= 0 || height <= 0)
        reject("--view", text, "X,Y,W,H");
    return Rect::fromSize(x, y, width, height);
}

Color parseColor(const std::string& text) {
    std::smatch match;
    if (!std::regex_match(text, match, std::regex("#?([0-9a-fA-F]{6}|[0-9a-fA-F]{3})"))) {
        reject("--background", text, "a colour such as #10161f");
    }
    std::string digits = match[1];
    // The short form doubles each digit: "18f" becomes "1188ff".
    if (digits.size() == 3) digits = {digits[0], digits[0], digits[1], digits[1], digits[2], digits[2]};
    return Color::fromRgb(std::stoul(digits, nullptr, 16));
}

Assignment<int> parseFrameAssignment(const std::string& option, const std::string& text) {
    std::smatch match;
    // The name takes as much as it can, so the split is at the last equals sign: "a=b=3" means
    // frame 3 of "a=b". Five digits at most keep stoi within an int.
    if (!std::regex_match(text, match, std::regex(R"((.+)=(\d{1,5}))"))) reject(option, text, "NAME=FRAME");
    return {match[1], std::stoi(match[2])};
}

Assignment<std::string> parseTextAssignment(const std::string& text) {
    const std::size_t equals = text.find('=');
    if (equals == std::string::npos) reject("--text", text, "PATH=TEXT");
    // Here the split is at the first equals sign, so the text may hold more of them: "a.b=1=2"
    // writes "1=2" into a.b. A backslash followed by n, as typed in the shell, becomes a line
    // break.
    return {text.substr(0, equals), std::regex_replace(text.substr(equals + 1), std::regex(R"(\\n)"), "\n")};
}

/// An option that may be given many times; `take` gets each value.
void addOption(CLI::App& app, const std::string& name, const std::string& valueName, const std::string& help,
               std::function<void(const std::string&)> take) {
    // No variable is bound to the option; the callback sees each value while the command line is
    // being parsed. Without take_all, giving the option twice would be an error.
    app.add_option(name, help)->type_name(valueName)->take_all()->each(std::move(take));
}

void addSubjectOptions(CLI::App& app, Options& options) {
    app.add_option("NAME", options.names, "A symbol, file.svg#id or file.svg; several make a sheet");
    app.add_option("--art", options.artFolder, "The art folder")->check(CLI::ExistingDirectory);
    app.add_option("-o,--output", options.output, "The PNG to write (out.png)");
    // A later --frames replaces the list of an earlier one, whereas --set, --set-class and --text
    // add up.
    addOption(app, "--frame,--frames", "LIST", "The frame to play to, or a strip of them: 1,5,10-40/4",
              [&](const std::string& text) { options.frames = parseFrames(text); });
    app.add_flag("--list", options.list, "Print the library's symbols, or the named clips inside each NAME");
    app.add_flag("--check", options.check, "Compile every symbol, or each NAME, and report the faults");
}

void addOverrideOptions(CLI::App& app, Overrides& overrides) {
    addOption(app, "--set", "PATH=FRAME", "Stop a descendant on a frame", [&](const std::string& text) {
        overrides.framesByPath.push_back(parseFrameAssignment("--set", text));
    });
    addOption(app, "--set-class", "CLASS=FRAME", "Stop every clip of that symbol on a frame",
              [&](const std::string& text) {
                  overrides.framesByClass.push_back(parseFrameAssignment("--set-class", text));
              });
    addOption(app, "--text", "PATH=TEXT", "Write in a text field (\\n starts a line)",
              [&](const std::string& text) { overrides.texts.push_back(parseTextAssignment(text)); });
    app.add_flag("--show-hidden", overrides.showHidden, "Show markers, walls and other hidden clips");
}

void addPictureOptions(CLI::App& app, Options& options) {
    addOption(app, "--view", "X,Y,W,H", "What to show (a file's viewBox, or all that is visible)",
              [&](const std::string& text) { options.view = parseView(text); });
    SheetStyle& style = options.style;
    app.add_option("--scale", style.scale, "Pixels to a unit (chosen to fit)")
        ->check(CLI::Range(0.001, 1000.0));
    app.add_option("--columns", style.columns, "Pictures in a row")->check(CLI::Range(1, 1000));
    addOption(app, "--background", "COLOUR", "What lies behind the art",
              [&](const std::string& text) { style.background = parseColor(text); });
    // The braces give the value for a bare --ground, which rules the line at 0. Without the flag
    // groundY stays empty and there is no line.
    app.add_flag("--ground{0}")
        ->description("Rule a line at y = 0, or with --ground=Y at that height")
        ->check(CLI::Number)
        ->each([&](const std::string& y) { style.groundY = std::stod(y); });
    app.add_flag("--grey", style.grey, "Drop the colour, to judge values");
}

}  // namespace

std::variant<Options, int> parseOptions(int argc, char** argv) {
    // The art is looked for beside the executable, not in the working directory, so the tool can
    // be run from anywhere. The /proc link exists on Linux.
    Options options{.artFolder = std::filesystem::canonical("/proc/self/exe").parent_path() / "data/art"};
    CLI::App app("Draws Torvane's art to a PNG.", "torvane-art");
    // The callbacks registered here keep references into options and run inside parse, so options
    // must stay in place until then.
    addSubjectOptions(app, options);
    addOverrideOptions(app, options.overrides);
    addPictureOptions(app, options);
    try {
        app.parse(argc, argv);
    } catch (const CLI::Success& help) {
        // Help arrives as an exception; exit prints it and returns the code. Real parse errors are
        // not caught here and reach the caller.
        return app.exit(help);
    }
    // Listing and checking can do without a name, since they then take the whole library.
    if (options.names.empty() && !options.list && !options.check) {
        throw std::invalid_argument("name something to draw (see --help)");
    }
    return options;
}

}  // namespace torvane
