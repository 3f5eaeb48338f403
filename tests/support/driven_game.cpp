/*
 * Drives a headless game from test code, through text commands to the driver and direct calls on
 * the root clip. Helpers that open or tap something then step a fixed number of ticks, so that the
 * next call finds the new screen in place. Text commands go through run, which turns an answer
 * that does not start with "ok" into an exception.
 */
#include "support/driven_game.h"

#include <nlohmann/json.hpp>

#include "app/game_art.h"
#include "shell/screen.h"

namespace torvane {
namespace {

constexpr int slideTicks = 25;

}  // namespace

ArtLibrary& sharedArt() {
    static GameArt art;
    return art.library;
}

void DrivenGame::stepUntil(const std::function<bool()>& condition, int limit) {
    // The condition is asked before the first step, so one that already holds costs no tick. With
    // a limit of 600 it is asked once more after the 600th step, and then the wait throws.
    for (int ticks = 0; !condition(); ++ticks) {
        if (ticks == limit)
            throw std::runtime_error("still waiting after " + std::to_string(limit) + " ticks");
        driver.step();
    }
}

void DrivenGame::openTitle() {
    root().gotoMainMenu();
    driver.step(slideTicks);
}

void DrivenGame::openInHub(MenuScreen screen) {
    root().gotoSubMenu();
    root().changeMenu(screen);
    driver.step(slideTicks);
}

void DrivenGame::tap(const std::string& path) {
    run("tap " + path);
    driver.step(slideTicks);
}

bool DrivenGame::showsOnScreen(const std::string& path) const {
    const Clip* clip = root().screen() ? root().screen()->find(path) : nullptr;
    return clip && clip->visible() && root().rd.visible.contains(clip->stageBounds().centre());
}

void DrivenGame::pressOnScreen(const std::string& button) {
    // A button that does not show is passed over without an error, but the ticks below still go
    // by.
    if (showsOnScreen(button)) {
        const Clip& clip = root().screen()->child(button);
        const Clip* hitArea = clip.find("bt");
        driver.tap((hitArea ? *hitArea : clip).stageBounds().centre());
    }
    driver.step(slideTicks);
}

void DrivenGame::getThroughCutscene() {
    if (root().find("cutBoxx.boxx.cnt")) {
        driver.step(30);
        run("tap cutBoxx.boxx.cnt.allen.head");
        stepUntil([&] { return !root().find("cutBoxx.boxx.cnt"); }, 2000);
    } else if (root().child("skipBt").visible()) {
        run("tap skipBt.bt");
    }
}

std::string DrivenGame::run(const std::string& line) {
    const std::string answer = driver.run(line);
    if (!answer.starts_with("ok")) throw std::runtime_error(line + ": " + answer);
    // "ok 12" gives "12". A bare "ok" has two characters, so substr(3) would throw on it.
    return answer == "ok" ? "" : answer.substr(3);
}

double DrivenGame::number(const std::string& path) {
    return nlohmann::json::parse(run("get " + path));
}

std::string DrivenGame::text(const std::string& path) {
    return nlohmann::json::parse(run("get " + path));
}

}  // namespace torvane
