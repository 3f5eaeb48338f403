#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <pugixml.hpp>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "stage/art/scanner.h"

namespace torvane {

class ArtFiles;

/// One SVG file, read and indexed.
struct ArtFile {
    ArtFiles& library;
    std::filesystem::path path;
    std::string name;  ///< As messages show it.
    pugi::xml_document document;
    std::vector<std::size_t> lineStarts;
    std::unordered_map<std::string_view, pugi::xml_node> ids;

    int lineAt(std::ptrdiff_t offset) const;
    std::string placeOf(int line) const { return name + ':' + std::to_string(line); }
};

/// An element that knows its file, and so can follow references and report faults.
struct Element {
    const ArtFile* file = nullptr;
    pugi::xml_node node;

    explicit operator bool() const { return file && node; }
    bool operator==(const Element&) const = default;

    std::string_view tag() const { return node.name(); }
    bool has(const char* attribute) const { return node.attribute(attribute); }
    /// Empty when the attribute is not there.
    std::string_view text(const char* attribute) const { return node.attribute(attribute).value(); }
    bool isSymbol() const { return text("class") == "symbol"; }
    Element child(const char* tag) const { return {file, node.child(tag)}; }
    std::vector<Element> children() const;

    /// What `parse` makes of the attribute, or `fallback` when it is not there.
    template <class T, class Parse>
    T read(const char* attribute, Parse parse, T fallback) const {
        const pugi::xml_attribute found = node.attribute(attribute);
        try {
            return found ? T(parse(found.value())) : fallback;
        } catch (const SyntaxError& error) {
            fail(std::string(attribute) + ": " + error.what());
        }
    }
    double number(const char* attribute, double fallback = 0) const {
        return read(attribute, parseNumber, fallback);
    }

    /// The element that "#id", "file.svg#id" or either inside "url()" names.
    Element follow(std::string_view reference) const;
    Element target() const { return follow(text("href")); }

    std::string source() const { return file->placeOf(file->lineAt(node.offset_debug())); }
    [[noreturn]] void fail(const std::string& message) const;
};

/// Every file of the art folder, and the symbols that they offer.
class ArtFiles {
public:
    using Symbols = std::map<std::string, Element, std::less<>>;

    explicit ArtFiles(const std::filesystem::path& folder);
    ArtFiles(const ArtFiles&) = delete;
    ArtFiles& operator=(const ArtFiles&) = delete;

    const Symbols& symbols() const { return symbols_; }
    /// A symbol, "file.svg#id" or "file.svg".
    Element named(std::string_view name);
    /// Null when there is no such file.
    const ArtFile* open(const std::filesystem::path& path);

private:
    void index(ArtFile& file, pugi::xml_node node, int depth);

    std::filesystem::path folder_;
    std::map<std::filesystem::path, std::unique_ptr<ArtFile>> files_;
    Symbols symbols_;
};

}  // namespace torvane
