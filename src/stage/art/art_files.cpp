/*
 * Loads SVG files, indexes their ids and resolves the references between them. Building an
 * ArtFiles opens the files of the art folder and collects their symbols; a file elsewhere is
 * loaded when a reference or a name first asks for it. Either way it goes through ArtFiles::open,
 * which parses, indexes and then keeps the file, so an Element can hold a plain pointer to it
 * while the ArtFiles lives.
 */
#include "stage/art/art_files.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "stage/art_error.h"

namespace torvane {
namespace {

namespace fs = std::filesystem;

// Bounds the recursion of ArtFiles::index. The root svg has depth 0, so a node at depth 100 is
// still accepted and one at 101 is refused.
constexpr int deepestNesting = 100;

std::string readText(const fs::path& path) {
    std::ostringstream text;
    text << std::ifstream(path, std::ios::binary).rdbuf();
    return std::move(text).str();
}

void parse(ArtFile& file) {
    const std::string text = readText(file.path);
    // The line starts are gathered before the document is loaded, because the message for a parse
    // error already needs lineAt.
    for (std::size_t end = text.find('\n'); end != text.npos; end = text.find('\n', end + 1)) {
        file.lineStarts.push_back(end + 1);
    }
    const pugi::xml_parse_result result = file.document.load_buffer(text.data(), text.size());
    if (!result) throw ArtError(file.placeOf(file.lineAt(result.offset)) + ": " + result.description());
    if (!file.document.child("svg")) throw ArtError(file.name + ": not an SVG file");
}

std::vector<fs::path> svgFilesIn(const fs::path& folder) {
    if (!fs::is_directory(folder)) throw ArtError(folder.string() + ": there is no such art folder");
    std::vector<fs::path> paths;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.path().extension() == ".svg" && entry.is_regular_file()) paths.push_back(entry.path());
    }
    // Directory iteration has no fixed order. Sorting settles which of two equal symbols counts as
    // the first.
    std::ranges::sort(paths);
    return paths;
}

Element withId(const ArtFile& file, std::string_view id) {
    const auto found = file.ids.find(id);
    return found == file.ids.end() ? Element{} : Element{&file, found->second};
}

}  // namespace

int ArtFile::lineAt(std::ptrdiff_t offset) const {
    return 1 + static_cast<int>(std::ranges::upper_bound(lineStarts, static_cast<std::size_t>(offset)) -
                                lineStarts.begin());
}

std::vector<Element> Element::children() const {
    std::vector<Element> elements;
    for (const pugi::xml_node child : node) {
        if (child.type() == pugi::node_element) elements.push_back({file, child});
    }
    return elements;
}

Element Element::follow(std::string_view reference) const {
    // "url(#a)" has 7 characters: dropping 4 in front and 1 behind leaves "#a".
    if (reference.starts_with("url(") && reference.ends_with(')'))
        reference = reference.substr(4, reference.size() - 5);
    const std::size_t hash = reference.find('#');
    if (hash == reference.npos) fail("expected #id or file.svg#id, not " + inQuotes(reference));

    const std::string_view fileName = reference.substr(0, hash);
    // A file name is relative to the folder of the referring file, not to the art folder.
    const ArtFile* home = fileName.empty() ? file : file->library.open(file->path.parent_path() / fileName);
    if (!home) fail("there is no file " + inQuotes(fileName));
    const Element found = withId(*home, reference.substr(hash + 1));
    if (!found) fail("there is no " + inQuotes(reference));
    return found;
}

void Element::fail(const std::string& message) const {
    throw ArtError(source() + ": <" + std::string(tag()) + "> " + message);
}

ArtFiles::ArtFiles(const fs::path& folder) : folder_(fs::absolute(folder).lexically_normal()) {
    for (const fs::path& path : svgFilesIn(folder_)) {
        const ArtFile& file = *open(path);
        for (const auto& [id, node] : file.ids) {
            const Element element{&file, node};
            if (!element.isSymbol()) continue;
            const auto [first, isNew] = symbols_.emplace(id, element);
            // Ids are unique within a file, so a clash is between two files. The first symbol
            // stays in the map, which lets the message give its place.
            if (!isNew) element.fail("the symbol " + inQuotes(id) + " is also at " + first->second.source());
        }
    }
}

Element ArtFiles::named(std::string_view name) {
    if (const auto symbol = symbols_.find(name); symbol != symbols_.end()) return symbol->second;

    const std::size_t hash = name.find('#');
    const fs::path path = name.substr(0, hash);
    if (path.extension() != ".svg")
        throw ArtError("there is no symbol " + inQuotes(name) + " in " + folder_.string());
    const ArtFile* file = open(folder_ / path);
    // The art folder has precedence; the working directory is tried only after it.
    if (!file) file = open(fs::absolute(path));
    if (!file) throw ArtError(path.string() + ": there is no such file");

    const Element root{file, file->document.child("svg")};
    // The hash stays in the text, so follow finds an empty file name and searches this same file.
    return hash == name.npos ? root : root.follow(name.substr(hash));
}

const ArtFile* ArtFiles::open(const fs::path& given) {
    // Different spellings of a path, such as "a/../b.svg" and "b.svg", must share one entry, or
    // the file would be loaded twice and its elements would not compare equal.
    const fs::path path = given.lexically_normal();
    if (const auto known = files_.find(path); known != files_.end()) return known->second.get();
    if (std::error_code ignored; !fs::is_regular_file(path, ignored)) return nullptr;

    const std::string inFolder = path.lexically_relative(folder_).string();
    auto file = std::make_unique<ArtFile>(*this, path, inFolder.starts_with("..") ? path.string() : inFolder);
    parse(*file);
    index(*file, file->document.child("svg"), 0);
    // Reached only when parsing and indexing succeeded, so a faulty file leaves no entry. The
    // unique_ptr keeps the file's address fixed while the map grows.
    return files_.emplace(path, std::move(file)).first->second.get();
}

void ArtFiles::index(ArtFile& file, pugi::xml_node node, int depth) {
    const Element element{&file, node};
    if (depth > deepestNesting) element.fail("is nested too deeply");
    const std::string_view id = element.text("id");
    if (id.empty() && element.isSymbol()) element.fail("a symbol needs an id");
    // The keys of ids are views into the document's own text, so ids and attributes must not be
    // changed after this.
    if (!id.empty() && !file.ids.emplace(id, node).second)
        element.fail("the id " + inQuotes(id) + " is used twice");
    for (const pugi::xml_node child : node) index(file, child, depth + 1);
}

}  // namespace torvane
