/*
 * Turns the command line into LaunchOptions and hands them to the program's own function.
 * CommandLine registers its options with CLI11, whose callbacks fill options_ during parse();
 * read() then settles the data folder and looks up the settings. launch() wraps this and turns
 * exceptions into one message and an exit status: 0 after a normal run or --help, 2 for a bad
 * command line, 1 for other failures.
 */
#include "app/launch.h"

#include <CLI/CLI.hpp>
#include <random>

#include "app/parse_number.h"
#include "platform/common/console_log.h"
#include "platform/common/data_folder.h"
#include "platform/common/process.h"
#include "platform/common/settings_file.h"

namespace torvane {
namespace {

constexpr int failureStatus = 1;
constexpr int usageStatus = 2;

// Without an 'x', `cross` is npos and cross + 1 wraps round to 0, so "800" would be read as both
// width and height; the npos test is what refuses it. Both sides must lie in 64 to 8192, ends
// included.
PixelSize parseSize(std::string_view text) {
    const auto fits = [](std::optional<int> side) { return side && *side >= 64 && *side <= 8192; };
    const std::size_t cross = text.find('x');
    const auto width = parseNumber<int>(text.substr(0, cross));
    const auto height = parseNumber<int>(text.substr(cross + 1));
    if (cross == std::string_view::npos || !fits(width) || !fits(height)) {
        throw CLI::ValidationError("--size", "expected WIDTHxHEIGHT, each from 64 to 8192");
    }
    return {*width, *height};
}

std::uint64_t parseSeed(std::string_view text) {
    if (const auto seed = parseNumber<std::uint64_t>(text)) return *seed;
    throw CLI::ValidationError("--seed", "expected a whole number, 0 or more");
}

class CommandLine {
public:
    // The callbacks capture `this`, so the object must stay where it was built. The driver keeps
    // the fixed seed from LaunchOptions unless --seed is given; the game draws a random one first,
    // which --seed then replaces.
    explicit CommandLine(Program program) : program_(program) {
        const bool game = program == Program::Game;
        if (game) options_.seed = std::random_device()();
        parser_.description(game ? "Torvane"
                                 : "Runs Torvane by commands from standard input (docs/driver.md)");

        add("--size", "WxH", "The screen's size in pixels",
            [this](auto& text) { options_.platform.size = parseSize(text); });
        add("--seed", "N", "The seed of all chance", [this](auto& text) { options_.seed = parseSeed(text); });
        add("--data-dir", "DIR", "Where the game saves",
            [this](auto& text) { options_.platform.dataFolder = text; });
        add("--locale", "CODE", "The device's language, such as en or pt-BR",
            [this](auto& text) { options_.platform.locale = text; });
        add("--settings", "FILE", "Hosts, ids and links (docs/settings.md)",
            [this](auto& text) { settingsFile_ = text; });
        if (!game) parser_.add_flag("--window", options_.window, "Show the game, and run it in real time");
    }

    LaunchOptions read(int argc, char** argv) {
        parser_.parse(argc, argv);
        std::filesystem::path& dataFolder = options_.platform.dataFolder;
        // The driver's folder stays empty unless --data-dir names one. The fallback has to come
        // before findSettings, which is given the folder.
        if (program_ == Program::Game && dataFolder.empty()) {
            ConsoleLog log;
            dataFolder = DataFolder::usualPath(log);
        }
        options_.platform.settings = findSettings(settingsFile_, dataFolder);
        return options_;
    }

    std::string help() const { return parser_.help(); }

private:
    void add(std::string name, std::string value, std::string purpose,
             std::function<void(const std::string&)> take) {
        parser_.add_option_function<std::string>(name, take, purpose)->type_name(value);
    }

    Program program_;
    CLI::App parser_;
    LaunchOptions options_;
    std::filesystem::path settingsFile_;
};

}  // namespace

// In CLI11 a CallForHelp is also a ParseError, and that a std::exception, so the handlers must run
// from narrow to wide, or --help would end as an error. The parser is built outside the try
// because the help handler still needs it.
int launch(Program program, int argc, char** argv, const std::function<void(const LaunchOptions&)>& run) {
    catchExitSignals();
    CommandLine commandLine(program);
    try {
        run(commandLine.read(argc, argv));
    } catch (const CLI::CallForHelp&) {
        std::cout << commandLine.help();
    } catch (const CLI::ParseError& error) {
        ConsoleLog().error(std::string(error.what()) + " (see --help)");
        return usageStatus;
    } catch (const std::exception& error) {
        ConsoleLog().error(error.what());
        return failureStatus;
    }
    return 0;
}

}  // namespace torvane
