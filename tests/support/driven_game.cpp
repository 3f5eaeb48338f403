#include "support/driven_game.h"

#include <nlohmann/json.hpp>

#include "app/game_art.h"

namespace torvane {

ArtLibrary& sharedArt() {
    static GameArt art;
    return art.library;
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
