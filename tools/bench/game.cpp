/*
 * Measures the real game on a headless platform. A `Run` ties platform, game and driver together,
 * with a marksman once a mission is entered; its ticks move the game on and its draws render it.
 * Scenarios build a new `Run` for each start and prepare it there, outside the timed frames. They
 * share one art library, while the time to the first picture is taken with art of its own.
 */
#include <algorithm>
#include <chrono>

#include "app/game_art.h"
#include "drive/driver.h"
#include "drive/marksman/marksman.h"
#include "measurement.h"
#include "scenario.h"
#include "shell/aids/cheat_start.h"

namespace torvane {
namespace {

constexpr int referenceMission = 10;
constexpr int allCores = 0;

// Loaded on the first call and then shared, so that a new `Run` does not read the art again.
ArtLibrary& art() {
    static GameArt loaded;
    return loaded.library;
}

/// A game in which everything is open, on a device of the screen's shape.
struct Run {
    explicit Run(Surface screen, ArtLibrary& library = art())
        : platform({.size = PixelSize{screen.width, screen.height}}),
          game(platform, library, 1),
          driver(game, platform) {
        game.root().gotoMainMenu();
        cheatStart(game.root());
    }

    // Can be called again on the same `Run`: `emplace` replaces the marksman of the mission
    // before. The driver steps once between the change of place and the making of the marksman.
    void enterMission(int mission) {
        game.root().lvl = mission;
        game.root().gotoGameplay();
        driver.step();
        marksman.emplace(driver, planOf(mission));
    }

    void tick() {
        // Once the game has left the mission, the marksman is passed over and the game just steps
        // on, so a scenario can outlast its mission.
        if (marksman && game.root().gotoPlace == Place::Mission) {
            marksman->tick();
        } else {
            driver.step();
        }
    }

    void draw(Renderer& renderer, Surface screen) const {
        renderer.draw(game.drawList(), stageToPixels(game.root().rd.visible, {screen.width, screen.height}),
                      screen);
    }

    // The order of these members matters: the game is built on the platform, the driver on both,
    // and the marksman on the driver.
    HeadlessPlatform platform;
    Game game;
    Driver driver;
    std::optional<Marksman> marksman;
};

using Step = std::function<void(Run&)>;

Scenario played(std::string name, int threads, int frames, Step prepare) {
    // Captures by value, as the scenario outlives this call. The `Run` sits behind a shared
    // pointer because `std::function` copies what it holds, and the game must stay where its
    // driver found it.
    const auto start = [=](Surface shape) -> Scenario::Frame {
        const auto run = std::make_shared<Run>(shape);
        prepare(*run);
        return [=](int, Renderer& renderer, Surface screen) {
            run->tick();
            run->draw(renderer, screen);
        };
    };
    return {std::move(name), threads, frames, start};
}

/// Once for the median on one core, and once for the slowest frames on all.
void addTwice(std::vector<Scenario>& scenarios, const std::string& name, int frames, const Step& prepare) {
    for (const int threads : {1, allCores}) scenarios.push_back(played(name, threads, frames, prepare));
}

Scenario steadyAiming() {
    return played("aiming steadily", 1, 300, [](Run& run) {
        run.enterMission(referenceMission);
        while (run.game.root().mission.shots.bulletsShot == 0) run.tick();
        // Without the marksman, `tick` only steps the driver, so the timed frames get no new input
        // after the first shot.
        run.marksman.reset();
    });
}

/// A thousand ticks a "frame", so that its milliseconds read as microseconds a tick.
Scenario undrawn() {
    const auto start = [](Surface shape) -> Scenario::Frame {
        const auto run = std::make_shared<Run>(shape);
        run->enterMission(referenceMission);
        // Steps the driver directly, so neither the marksman's ticks nor any drawing is in the
        // figure.
        return [run](int, Renderer&, Surface) { run->driver.step(1000); };
    };
    return {"1000 ticks undrawn", 1, 10, start};
}

double secondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace

double firstPictureSeconds(Surface screen) {
    const auto start = std::chrono::steady_clock::now();
    // Not the shared `art()`, which may be loaded already: reading the art is part of what is
    // timed here.
    GameArt fresh;
    Run run(screen, fresh.library);
    Renderer renderer;
    run.driver.step();
    run.draw(renderer, screen);
    return secondsSince(start);
}

std::vector<double> residentOverMissions(Surface screen, int missions) {
    // One game and one renderer serve all the missions, so memory that either of them piles up
    // shows in the later figures.
    Run run(screen);
    Renderer renderer;
    std::vector<int> levels;
    std::ranges::copy_if(allMissions(), std::back_inserter(levels),
                         [](int mission) { return art().has(numbered("lvl", mission)); });
    std::vector<double> resident;
    for (int played = 0; played < missions; ++played) {
        // Starts over when the levels run out: with 30 levels, the 31st mission is the first level
        // again.
        run.enterMission(levels[static_cast<std::size_t>(played) % levels.size()]);
        for (int frame = 0; frame < 150; ++frame) {
            run.tick();
            run.draw(renderer, screen);
        }
        // Back to the base between missions, as a player goes.
        run.game.root().gotoSubMenu();
        run.driver.step(30);
        resident.push_back(residentMegabytes());
    }
    return resident;
}

std::vector<Scenario> gameScenarios() {
    std::vector<Scenario> scenarios{steadyAiming(), undrawn()};
    for (const int mission : allMissions()) {
        if (!art().has(numbered("lvl", mission))) continue;
        addTwice(scenarios, numbered("lvl", mission), 900,
                 [mission](Run& run) { run.enterMission(mission); });
    }
    // Screen numbers start at 1 and end before `Transition`. Cutscenes are looked up under the
    // same numbers, and a number can yield both, one or neither.
    for (int number = 1; number < static_cast<int>(MenuScreen::Transition); ++number) {
        if (art().has(numbered("cutscene", number))) {
            addTwice(scenarios, numbered("cutscene", number), 900,
                     [number](Run& run) { run.game.root().gotoCutscene(number); });
        }
        if (!art().has(numbered("submenuu", number))) continue;
        addTwice(scenarios, numbered("screen", number), 150, [number](Run& run) {
            GameRoot& root = run.game.root();
            root.gotoSubMenu();
            root.fromAchiv = number == static_cast<int>(MenuScreen::AchievementEarned) ? 1 : 0;
            // These fields and the list entry are filled in before `changeMenu`, so that the
            // screen finds them set when it opens.
            root.fromFriendView = root.fromGoldUsedWp = 1;
            root.fb.list.emplace_back();
            root.changeMenu(MenuScreen{number});
        });
    }
    return scenarios;
}

}  // namespace torvane
