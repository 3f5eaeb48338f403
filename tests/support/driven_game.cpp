#include "support/driven_game.h"

#include <nlohmann/json.hpp>

#include "app/game_art.h"

namespace torvane {
namespace {

constexpr int slideTicks = 25;

}  // namespace

ArtLibrary& sharedArt() {
    static GameArt art;
    return art.library;
}

void DrivenGame::stepUntil(const std::function<bool()>& condition, int limit) {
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

std::string DrivenGame::run(const std::string& line) {
    const std::string answer = driver.run(line);
    if (!answer.starts_with("ok")) throw std::runtime_error(line + ": " + answer);
    return answer == "ok" ? "" : answer.substr(3);
}

double DrivenGame::number(const std::string& path) {
    return nlohmann::json::parse(run("get " + path));
}

std::string DrivenGame::text(const std::string& path) {
    return nlohmann::json::parse(run("get " + path));
}

}  // namespace torvane
