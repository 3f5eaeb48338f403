/*
 * Hands every question about symbols and compiled art to the one ArtCompiler that the library
 * owns.
 */
#include "stage/art_library.h"

#include "stage/art/art_compiler.h"

namespace torvane {

ArtLibrary::ArtLibrary(const std::filesystem::path& folder, Typesetter& typesetter)
    : typesetter_(typesetter), compiler_(std::make_unique<ArtCompiler>(folder, typesetter)) {}

// Defined here because the header only declares ArtCompiler, and unique_ptr needs the complete
// type to delete it.
ArtLibrary::~ArtLibrary() = default;

bool ArtLibrary::has(std::string_view symbol) const {
    return compiler_->files().symbols().contains(symbol);
}

std::vector<std::string> ArtLibrary::symbols() const {
    std::vector<std::string> names;
    for (const auto& [name, element] : compiler_->files().symbols()) names.push_back(name);
    return names;
}

std::shared_ptr<const Definition> ArtLibrary::definition(std::string_view name) {
    return compiler_->compile(name);
}

void ArtLibrary::trim() {
    compiler_->trim();
}

}  // namespace torvane
