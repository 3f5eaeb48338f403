#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "stage/color.h"
#include "stage/geometry.h"

namespace torvane {

template <class Value>
struct Assignment {
    std::string target;
    Value value;
};

/// What to change on the stage before it is drawn, as the game's code would.
struct Overrides {
    std::vector<Assignment<int>> framesByClass;
    std::vector<Assignment<int>> framesByPath;
    std::vector<Assignment<std::string>> texts;
    bool showHidden = false;
};

struct SheetStyle {
    std::optional<double> scale;
    std::optional<int> columns;
    Color background = Color::fromRgb(0x8b95a3);
    std::optional<double> groundY;
    bool grey = false;
};

struct Options {
    std::filesystem::path artFolder;
    std::vector<std::string> names;
    std::filesystem::path output = "out.png";
    std::vector<int> frames = {1};
    std::optional<Rect> view;
    Overrides overrides;
    SheetStyle style;
    bool list = false;
    bool check = false;
};

/// The options, or the exit code when there is nothing more to do. Throws when a value is malformed.
std::variant<Options, int> parseOptions(int argc, char** argv);

}  // namespace torvane
