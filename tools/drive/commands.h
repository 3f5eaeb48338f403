#pragma once

#include <nlohmann/json.hpp>
#include <optional>

#include "drive/arguments.h"
#include "drive/driver.h"

namespace torvane {

using Json = nlohmann::json;
/// What follows "ok", if anything.
using Answer = std::optional<Json>;

/// Looks the first word up in the table of commands.
Answer runCommand(Driver& driver, Arguments line);

/// The commands. Each is given the words after its name, and throws to answer "error".
namespace commands {

// Time and pictures
Answer step(Driver& driver, Arguments& arguments);
Answer wait(Driver& driver, Arguments& arguments);
Answer draw(Driver& driver, Arguments& arguments);
Answer shot(Driver& driver, Arguments& arguments);

// Input
Answer down(Driver& driver, Arguments& arguments);
Answer move(Driver& driver, Arguments& arguments);
Answer up(Driver& driver, Arguments& arguments);
Answer tap(Driver& driver, Arguments& arguments);
Answer key(Driver& driver, Arguments& arguments);
Answer background(Driver& driver, Arguments& arguments);
Answer foreground(Driver& driver, Arguments& arguments);

// Inspection
Answer get(Driver& driver, Arguments& arguments);
Answer set(Driver& driver, Arguments& arguments);
Answer children(Driver& driver, Arguments& arguments);
Answer bounds(Driver& driver, Arguments& arguments);
Answer sounds(Driver& driver, Arguments& arguments);

// The game
Answer call(Driver& driver, Arguments& arguments);
Answer tx(Driver& driver, Arguments& arguments);
Answer autoplay(Driver& driver, Arguments& arguments);

}  // namespace commands

}  // namespace torvane
