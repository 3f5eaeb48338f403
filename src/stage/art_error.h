#pragma once

#include <stdexcept>

namespace torvane {

/// A fault in the art, or code asking for art that is not there. The message names the file and the
/// place in it.
class ArtError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace torvane
