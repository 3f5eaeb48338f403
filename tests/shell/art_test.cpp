#include <gmock/gmock.h>

#include <functional>
#include <map>
#include <set>

#include "app/symbols.h"
#include "stage/art_library.h"
#include "stage/definition.h"
#include "support/driven_game.h"

namespace torvane {
namespace {

/// A clip of some class as the art places it: the symbol that holds it, and the names and classes of the
/// clips from there down to it.
struct Place {
    std::string symbol;
    std::vector<std::string> names;
    std::vector<std::string> classes;

    bool within(std::string_view name) const { return std::ranges::count(names, name) > 0; }
    bool endsWith(std::vector<std::string> tail) const {
        return names.size() >= tail.size() && std::equal(tail.rbegin(), tail.rend(), names.rbegin());
    }
};

/// Every clip with a class, in every symbol of the library, once for each symbol that holds it.
std::multimap<std::string, Place> classesInTheArt(ArtLibrary& art) {
    std::multimap<std::string, Place> places;
    for (const std::string& symbol : art.symbols()) {
        std::set<const Definition*> seen;
        Place here{.symbol = symbol};
        std::function<void(const Definition&)> visit = [&](const Definition& clip) {
            if (!seen.insert(&clip).second) return;
            here.classes.push_back(clip.symbol);
            if (!clip.symbol.empty()) places.emplace(clip.symbol, here);
            for (const Placement& child : clip.placements) {
                here.names.push_back(child.name);
                visit(*child.definition);
                here.names.pop_back();
            }
            here.classes.pop_back();
        };
        visit(*art.definition(symbol));
    }
    return places;
}

TEST(GameArt, EveryClassTheCodeBindsIsMadeByTheArtWhereTheCodeLooksForIt) {
    const auto places = classesInTheArt(sharedArt());
    for (const std::string& bound : gameSymbols().symbols()) {
        // A conversation of the base is all cues, and is drawn by the subtitle of its room.
        if (bound.starts_with("dialBoxx_")) continue;
        EXPECT_TRUE(sharedArt().has(bound) || places.contains(bound)) << bound << " is made by no art";
    }

    const auto inLevel = [](int level, std::string part = "") {
        return [=](const Place& place) {
            return place.symbol == numbered("lvl", level) && (part.empty() || place.within(part));
        };
    };
    const auto aFiguresMouth = [](const Place& place) {
        return place.classes.front() == "Figure" && place.endsWith({"head", "mouth"});
    };
    const auto outOfAFigureOrItsMouth = [&](const Place& place) {
        return place.classes.front() != "Figure" || aFiguresMouth(place);
    };
    const std::vector<std::tuple<std::string, std::function<bool(const Place&)>, bool>> expected{
        // The class, where it must be, and whether every one of its places must be there.
        {"waterSplashLvl16_1_967", inLevel(16, "boat"), false},
        {"Symbol552_809", inLevel(16), false},
        {"Mouth_Anim_361", aFiguresMouth, false},
        {"Mouth_Anim_361", outOfAFigureOrItsMouth, true},
    };
    for (const auto& [bound, isWhereExpected, always] : expected) {
        const auto [first, last] = places.equal_range(bound);
        ASSERT_NE(first, last) << bound << " is placed nowhere";
        const auto isRight = [&](const auto& place) { return isWhereExpected(place.second); };
        if (always) {
            const auto wrong = std::find_if_not(first, last, isRight);
            EXPECT_EQ(wrong, last) << bound << " is out of place in " << wrong->second.symbol << ": "
                                   << testing::PrintToString(wrong->second.names);
        } else {
            EXPECT_TRUE(std::any_of(first, last, isRight)) << bound << " is not where the code expects it";
        }
    }
}

TEST(GameArt, EverySymbolCompiles) {
    for (const std::string& symbol : sharedArt().symbols()) {
        EXPECT_NO_THROW(sharedArt().definition(symbol)) << symbol;
    }
}

TEST(GameArt, AShotTellsASoldiersHeadFromTheGapBetweenHisLegs) {
    DrivenGame game;
    Clip& walker = game.root().add("Anim_3");
    const Point feet{5, 100};
    const Point head = walker.child("head.hitt").stageBounds().centre();
    EXPECT_LT(head.y, feet.y - 180);
    EXPECT_TRUE(walker.child("head.hitt").hitTest(head));

    const Point gap = feet + Point{0, -20};
    EXPECT_TRUE(walker.stageBounds().contains(gap));
    EXPECT_FALSE(walker.hitTest(gap));
}

}  // namespace
}  // namespace torvane
