#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace torvane {

class ArtCompiler;
class Typesetter;
struct Definition;

/// The symbols of every SVG file in and below a folder (see docs/art.md). The files are read at once and
/// a symbol is compiled when it is first asked for; either can end in an ArtError. One library can serve
/// any number of stages on the same thread.
class ArtLibrary {
public:
    ArtLibrary(const std::filesystem::path& folder, Typesetter& typesetter);
    ~ArtLibrary();

    bool has(std::string_view symbol) const;
    std::vector<std::string> symbols() const;

    /// `name` is a symbol, or "file.svg#id" for any element, or "file.svg" for a whole picture. A file
    /// is looked for in the art folder, then from the working directory.
    std::shared_ptr<const Definition> definition(std::string_view name);

    /// Lets go of the compiled art that no clip is using.
    void trim();

    Typesetter& typesetter() const { return typesetter_; }

private:
    Typesetter& typesetter_;
    std::unique_ptr<ArtCompiler> compiler_;
};

}  // namespace torvane
