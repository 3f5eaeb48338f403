#pragma once

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "source/words.h"

namespace torvane::bake {

/// An unindented heading, `kind name ...`, and the indented lines below it.
struct Block {
    std::string kind;
    std::string name;
    Words heading;  ///< what follows the name
    std::vector<Words> body;
};

/// Every block of every .sound and .score file under one folder. Blocks are shared between files by name.
class Sources {
public:
    explicit Sources(const std::filesystem::path& folder);

    std::vector<const Block*> all(const std::string& kind) const;
    const Block* find(const std::string& kind, const std::string& name) const;
    /// Like find, but a missing block is a fault of the line `user`.
    const Block& require(const std::string& kind, const std::string& name, const Words& user) const;

    /// The words of a block and of every block it names, directly or not: all that can change its sound.
    std::string fingerprint(const Block& block) const;

private:
    void read(const std::filesystem::path& file);
    Block& add(Words heading);
    void collect(const Block& block, std::set<const Block*>& seen, std::string& text) const;

    std::multimap<std::string, Block> blocksByName_;
};

}  // namespace torvane::bake
