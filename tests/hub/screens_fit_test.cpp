#include <gmock/gmock.h>

#include <cmath>
#include <map>

#include "shell/screen.h"
#include "shell/widgets/button.h"
#include "stage/text_field.h"
#include "support/driven_game.h"

namespace torvane {
namespace {

using namespace testing;

/// What the player sees of a screen: its words and its buttons, in the order they are drawn.
struct Piece {
    const Clip* clip;
    std::string path;
    Rect area;  ///< The letters of a text, the face of a button.
    bool text;
};

double alphaOnStage(const Clip& clip) {
    double alpha = 1;
    for (const Clip* up = &clip; up; up = up->parent()) {
        if (!up->visible()) return 0;
        alpha *= up->alpha();
    }
    return alpha;
}

/// A clip's pieces, seen through the masks above it. `bar` is where the top bar comes in the order.
struct Collection {
    std::vector<Piece> pieces;
    std::size_t bar = 0;
    const Clip* topBar = nullptr;
};

void collect(const Clip& clip, const std::string& path, Rect window, Collection& into) {
    if (!clip.visible() || clip.alpha() <= 0) return;
    if (const Clip* mask = clip.mask()) window = window.intersection(mask->stageBounds());
    if (clip.name() == "topBar" && !into.topBar) {
        into.topBar = &clip;
        into.bar = into.pieces.size();
    }
    Rect area;
    if (const auto* field = dynamic_cast<const TextField*>(&clip)) {
        if (!field->text().empty() && alphaOnStage(clip) > 0.1) area = field->stageInkBounds();
    } else if (dynamic_cast<const Button*>(&clip) && clip.find("casee")) {
        area = clip.child("casee").stageBounds();
    }
    area = area.intersection(window);
    if (!area.empty())
        into.pieces.push_back({&clip, path, area, dynamic_cast<const TextField*>(&clip) != nullptr});
    for (const auto& child : clip.children()) {
        if (!child->name().empty()) collect(*child, path + "." + child->name(), window, into);
    }
}

bool inside(const Clip& clip, const Clip& holder) {
    for (const Clip* up = &clip; up; up = up->parent())
        if (up == &holder) return true;
    return false;
}

/// A text nearer the top bar than this butts against it.
constexpr double barGap = 4;
/// Letters smaller than this are too small to read on a phone.
constexpr double smallestSize = 10;

/// No caption of a row of buttons is set smaller than this share of the largest.
constexpr double captionStep = 0.8;

/// Half a unit of slack, for letters drawn flush with an edge.
bool overlaps(const Rect& a, const Rect& b) {
    return a.inflated(-0.5).intersects(b.inflated(-0.5));
}

double drawnSize(const TextField& field) {
    return field.fontSize() * field.fitScale() * field.stageMatrix().d;
}

const Clip* buttonAround(const Clip& clip) {
    for (const Clip* up = &clip; up; up = up->parent())
        if (dynamic_cast<const Button*>(up)) return up;
    return nullptr;
}

/// The captions of a row of buttons of one size are set alike: none much smaller than the largest.
void captionsInStep(const std::vector<Piece>& pieces, std::vector<std::string>& faults) {
    using Row = std::tuple<const Clip*, long, long>;  // The holder, and the face's size.
    std::map<Row, std::vector<std::pair<const Piece*, double>>> rows;
    for (const Piece& piece : pieces) {
        const Clip* button = piece.text ? buttonAround(*piece.clip) : nullptr;
        if (!button || !piece.clip->name().starts_with("txx") || !button->find("casee")) continue;
        const Rect face = button->child("casee").stageBounds();
        const Row row{button->parent(), std::lround(face.width() / 4), std::lround(face.height() / 4)};
        rows[row].emplace_back(&piece, drawnSize(dynamic_cast<const TextField&>(*piece.clip)));
    }
    for (const auto& [row, captions] : rows) {
        double largest = 0;
        for (const auto& caption : captions) largest = std::max(largest, caption.second);
        for (const auto& [piece, size] : captions) {
            if (size < captionStep * largest)
                faults.push_back(piece->path + " set at " + std::to_string(size) + " beside " +
                                 std::to_string(largest));
        }
    }
}

/// Every fault of a screen: a text past the edge of the device or under the top bar, and a piece drawn over
/// another's text. A roll or a list that scrolls past the edges by design is named in `rolling`.
std::vector<std::string> faultsOf(const Clip& screen, const Rect& visible, const std::string& rolling) {
    Collection seen;
    collect(screen, screen.name(), Rect::fromSize(-1e6, -1e6, 2e6, 2e6), seen);
    const std::vector<Piece>& pieces = seen.pieces;
    const Clip* roll = rolling.empty() ? nullptr : screen.find(rolling);
    std::vector<std::string> faults;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        const Piece& piece = pieces[i];
        // What lies wholly off the screen is not seen: a page still to come, a strip that scrolls.
        if (!piece.text || (roll && inside(*piece.clip, *roll)) || !overlaps(piece.area, visible)) continue;
        if (piece.area.intersection(visible.inflated(0.5)) != piece.area)
            faults.push_back(piece.path + " past the edge");
        if (seen.topBar && i < seen.bar && overlaps(piece.area, seen.topBar->stageBounds().inflated(barGap)))
            faults.push_back(piece.path + " under the top bar");
        const double size = drawnSize(dynamic_cast<const TextField&>(*piece.clip));
        if (size < smallestSize) faults.push_back(piece.path + " squeezed to " + std::to_string(size));
        for (std::size_t j = i + 1; j < pieces.size(); ++j) {
            const Piece& over = pieces[j];
            if (!inside(*piece.clip, *over.clip) && overlaps(over.area, piece.area))
                faults.push_back(over.path + " over " + piece.path);
        }
    }
    captionsInStep(pieces, faults);
    return faults;
}

struct Shown {
    Place place;
    int screen;
    const char* rolling = "";
};

/// A fresh game that shows one screen of the main menu or of the hub, to a player who owns everything and
/// has seen every lesson.
struct ScreenGame : DrivenGame {
    ScreenGame(PixelSize size, const std::string& locale, const Shown& shown)
        : DrivenGame({.size = size, .locale = locale}) {
        driver.step(300);
        run("call cheatStart");
        for (int lesson = 1; lesson <= 9; ++lesson) run("set userVars.tuto_" + std::to_string(lesson) + " 3");
        if (shown.place == Place::MainMenu) {
            root().gotoMainMenu();
        } else {
            root().gotoSubMenu();
            driver.step(60);
        }
        root().changeMenu(static_cast<MenuScreen>(shown.screen));
        driver.step(150);
    }
};

/// Every screen at shapes from 4:3 to 21:9, small and large, in a Latin, a Cyrillic, a Chinese and a Korean
/// text.
struct ScreensFit : TestWithParam<std::tuple<PixelSize, const char*>> {};

TEST_P(ScreensFit, NoTextIsCutCoveredOrUnderTheBar) {
    std::vector<Shown> screens;
    for (const int number : {2, 3, 4, 5, 7, 8}) screens.push_back({Place::MainMenu, number});
    screens.push_back({Place::MainMenu, 6, "boxx"});
    for (const int number : {2, 11, 12, 13, 14, 20, 21, 22, 23, 24, 26, 28, 30, 31, 32, 35, 36, 37, 38})
        screens.push_back({Place::Hub, number});
    screens.push_back({Place::Hub, 33, "boxx"});  // The list of achievements scrolls under the screen's foot.

    for (const Shown& shown : screens) {
        const ScreenGame game(std::get<0>(GetParam()), std::get<1>(GetParam()), shown);
        const Clip* screen = game.root().screen();
        ASSERT_TRUE(screen) << "screen " << shown.screen;
        EXPECT_THAT(faultsOf(*screen, game.root().rd.visible, shown.rolling), IsEmpty())
            << (shown.place == Place::MainMenu ? "main menu " : "hub ") << shown.screen;
    }
}

std::string shapeAndLanguage(const TestParamInfo<ScreensFit::ParamType>& info) {
    const PixelSize size = std::get<0>(info.param);
    std::string name =
        std::to_string(size.width) + "x" + std::to_string(size.height) + "_" + std::get<1>(info.param);
    std::erase(name, '-');
    return name;
}

INSTANTIATE_TEST_SUITE_P(Shapes, ScreensFit,
                         Combine(Values(PixelSize{800, 600}, PixelSize{1024, 768}, PixelSize{1600, 1200},
                                        PixelSize{1280, 800}, PixelSize{1920, 1080}, PixelSize{2340, 1080},
                                        PixelSize{2560, 1080}, PixelSize{3440, 1440}),
                                 Values("en", "ru", "zh-cn", "ko")),
                         shapeAndLanguage);

}  // namespace
}  // namespace torvane
