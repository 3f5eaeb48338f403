/*
 * Loads the sound sources into blocks and answers questions about them. Files are read line by
 * line: a heading opens a block, and the indented lines after it become its body. Blocks are
 * stored by name alone, with the kind checked on lookup, because the fingerprint has to find
 * whatever a word might refer to. It follows such words from block to block and gathers the text
 * it meets.
 */
#include "source/sources.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "source/text_file.h"

namespace torvane::bake {
namespace {

constexpr std::array<std::string_view, 3> numberedKinds{"effect", "ambience", "track"};
constexpr std::array<std::string_view, 6> namedKinds{"layer",   "pattern", "family",
                                                     "speaker", "channel", "pronounce"};

bool isNumbered(std::string_view kind) {
    return std::ranges::count(numberedKinds, kind) > 0;
}

}  // namespace

Sources::Sources(const std::filesystem::path& folder) {
    // Directory iteration has no fixed order. The set sorts the paths, so the same files are read
    // in the same order on each run.
    std::set<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        const auto extension = entry.path().extension();
        if (extension == ".sound" || extension == ".score") files.insert(entry.path());
    }
    for (const auto& file : files) read(file);
}

void Sources::read(const std::filesystem::path& file) {
    // The pointer stays good while more blocks are added, as a multimap does not move its
    // elements.
    Block* open = nullptr;
    for (const auto& [place, text] : readLines(file)) {
        const Words words(place, text);
        // This must come before the look at text.front(), which an empty line does not have.
        if (words.atEnd()) continue;
        if (!std::isspace(static_cast<unsigned char>(text.front()))) {
            open = &add(words);
        } else if (open) {
            open->body.push_back(words);
        } else {
            words.fail("an indented line needs a heading above it");
        }
    }
}

Block& Sources::add(Words heading) {
    const std::string kind = heading.word("a heading");
    if (!isNumbered(kind) && std::ranges::count(namedKinds, kind) == 0) {
        heading.fail("unknown heading '" + kind + "'");
    }
    const std::string name =
        isNumbered(kind) ? std::to_string(heading.integer("a number")) : heading.word("a name");
    if (const Block* first = find(kind, name)) {
        heading.fail(kind + " " + name + " is already defined at " + first->heading.place());
    }
    return blocksByName_.emplace(name, Block{kind, name, heading, {}})->second;
}

// Sorted by name as text, so 10 comes before 2.
std::vector<const Block*> Sources::all(const std::string& kind) const {
    std::vector<const Block*> blocks;
    for (const auto& [name, block] : blocksByName_) {
        if (block.kind == kind) blocks.push_back(&block);
    }
    return blocks;
}

const Block* Sources::find(const std::string& kind, const std::string& name) const {
    for (auto [entry, end] = blocksByName_.equal_range(name); entry != end; ++entry) {
        if (entry->second.kind == kind) return &entry->second;
    }
    return nullptr;
}

const Block& Sources::require(const std::string& kind, const std::string& name, const Words& user) const {
    const Block* block = find(kind, name);
    if (!block) user.fail("unknown " + kind + " '" + name + "'");
    return *block;
}

std::string Sources::fingerprint(const Block& block) const {
    std::set<const Block*> seen;
    std::string text;
    collect(block, seen, text);
    return text;
}

void Sources::collect(const Block& block, std::set<const Block*>& seen, std::string& text) const {
    // Stops at a block already visited, which also ends the walk when blocks name each other in a
    // circle.
    if (!seen.insert(&block).second) return;
    // Copies, because takeRest moves the cursor and the stored lines must stay unread.
    std::vector<Words> lines = block.body;
    lines.push_back(block.heading);
    for (Words& line : lines) {
        for (const auto& word : line.takeRest()) {
            text += word + ' ';
            for (auto [entry, end] = blocksByName_.equal_range(word); entry != end; ++entry) {
                // A plain number in a recipe would otherwise pull in the effect or track of that
                // number. A word that merely happens to match a named block does count, which at
                // worst bakes a sound once too often.
                if (!isNumbered(entry->second.kind)) collect(entry->second, seen, text);
            }
        }
        text += '\n';
    }
}

}  // namespace torvane::bake
