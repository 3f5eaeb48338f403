#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "stage/clip.h"

namespace torvane {

/// Ties library symbols to the classes that give them behaviour. A symbol without a class is a plain
/// Clip, and a class without art is an empty one.
class SymbolClasses {
public:
    /// Every instance of `symbol` will be a T, constructed from copies of `arguments`.
    template <class T, class... Arguments>
    void bind(std::string symbol, Arguments... arguments) {
        makers_[std::move(symbol)] = [=]() -> std::unique_ptr<Clip> {
            return std::make_unique<T>(arguments...);
        };
    }

    bool has(std::string_view symbol) const { return makers_.contains(symbol); }

    /// Every symbol that has a class, in order of name.
    std::vector<std::string> symbols() const {
        std::vector<std::string> names;
        for (const auto& [name, maker] : makers_) names.push_back(name);
        return names;
    }

    /// Null for a symbol that has no class.
    std::unique_ptr<Clip> make(std::string_view symbol) const {
        const auto maker = makers_.find(symbol);
        return maker == makers_.end() ? nullptr : maker->second();
    }

private:
    std::map<std::string, std::function<std::unique_ptr<Clip>()>, std::less<>> makers_;
};

}  // namespace torvane
