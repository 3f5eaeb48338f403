/*
 * Answers the game server's requests from files on the device. answer() hands a request to
 * route(), which picks a handler by the address; nothing means no answer, while an empty string is
 * an answer without content. Records and feedback are kept under folder_, and house files are
 * looked up in houseFolders_ in order. recordFile() names the file for both saving and loading, so
 * the two must agree on the encoded name.
 */
#include "platform/common/stand_in_server.h"

#include <fcntl.h>

#include <nlohmann/json.hpp>

#include "platform/common/files.h"
#include "platform/common/open_file.h"
#include "platform/url.h"

namespace torvane {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view gameFolder = "/prod/trv/";
constexpr std::string_view recordQuery = "/prod/trv/json.php?username=";

/// Whether a name can only ever mean one file inside a folder.
bool isPlainName(std::string_view name) {
    constexpr std::size_t longest = 200;
    // Zero is ruled out first because std::strchr would find the string's own terminator. A slash
    // or a question mark fails, so `a/b.png` is turned down.
    const auto plain = [](unsigned char c) { return std::isalnum(c) || (c != 0 && std::strchr("-._~%", c)); };
    return !name.empty() && name.size() <= longest && std::ranges::all_of(name, plain);
}

}  // namespace

StandInServer::StandInServer(fs::path folder, std::vector<fs::path> houseFolders, const Clock& clock,
                             Log& log)
    : folder_(std::move(folder)), houseFolders_(std::move(houseFolders)), clock_(clock), log_(log) {}

StandInServer::Body StandInServer::answer(const WebRequest& request) {
    try {
        // A std::system_error, which covers filesystem errors, ends as a log line and no answer;
        // other exceptions go on to the caller.
        return route(request);
    } catch (const std::system_error& error) {
        log_.error("cannot answer " + addressForLog(request.address) + ": " + error.what());
        return std::nullopt;
    }
}

StandInServer::Body StandInServer::route(const WebRequest& request) {
    const std::string_view address = request.address;
    if (address == "/prod/jw/time.php") return "time=" + std::to_string(clock_.unixSeconds());
    if (address == "/prod/trv/save.php?save=1") return saveRecord(request);
    if (address == "/prod/trv/sendMailFeedBack.php") return keepFeedback(request);
    // Must come before the test for the game folder, which this prefix begins with: as a house
    // file the request would fail isPlainName() on its `?`.
    if (address.starts_with(recordQuery)) return loadRecord(address.substr(recordQuery.size()));
    if (address.starts_with(gameFolder)) return houseFile(address.substr(gameFolder.size()));
    if (address.find("/picture?") != std::string_view::npos) return houseFile("profile.png");
    return std::nullopt;
}

StandInServer::Body StandInServer::saveRecord(const WebRequest& request) {
    const std::string* data = request.field("data");
    if (!data) return std::nullopt;

    // Text that does not parse gives a discarded value instead of an exception, and find() on
    // anything but an object gives end(), so both are turned away below.
    const auto record = nlohmann::json::parse(*data, nullptr, /*allow_exceptions=*/false);
    const auto id = record.find("username");
    if (id == record.end() || !id->is_string()) return std::nullopt;
    // Encoded because loadRecord() uses the name as it stands in the address: `username=anna`
    // leads to `record-anna.json`.
    const auto file = recordFile(percentEncode(id->get<std::string>()));
    if (!file) return std::nullopt;

    makeOwnFolder(folder_, log_);
    replaceOwnFile(*file, *data, log_);
    return "";
}

StandInServer::Body StandInServer::loadRecord(std::string_view encodedId) {
    const auto file = recordFile(encodedId);
    if (!file) return std::nullopt;
    // Only a record of its own is one: whatever else is there is set aside, as the next save would.
    if (const auto stranger = strangerAt(*file)) setAside(*file, *stranger, log_);
    // A record that is there but cannot be read is no answer, which is not the same as no record.
    return fs::exists(*file) ? readFile(*file) : "";
}

StandInServer::Body StandInServer::keepFeedback(const WebRequest& request) {
    if (!request.form) return std::nullopt;

    std::string letter = "time: " + std::to_string(clock_.unixSeconds()) + '\n';
    for (const FormField& field : *request.form) {
        // Fields marked secret are left out of the file.
        if (!field.secret) letter += field.name + ": " + field.value + '\n';
    }
    makeOwnFolder(folder_, log_);
    openOwnFile(folder_ / "feedback.txt", O_WRONLY | O_CREAT | O_APPEND, log_).write(letter + '\n');
    return "";
}

StandInServer::Body StandInServer::houseFile(std::string_view name) const {
    if (!isPlainName(name)) return std::nullopt;
    for (const fs::path& folder : houseFolders_) {
        // For `cat.jpg` a folder's JPG is tried, then its PNG, and only then the next folder, so
        // an earlier folder's PNG wins over a later one's JPG.
        fs::path file = folder / name;
        if (auto content = readFile(file)) return content;
        // Our own pictures are drawn as PNGs, and the game goes by what is in a file.
        if (file.extension() != ".jpg") continue;
        if (auto content = readFile(file.replace_extension(".png"))) return content;
    }
    return std::nullopt;
}

std::optional<fs::path> StandInServer::recordFile(std::string_view encodedId) const {
    if (!isPlainName(encodedId)) return std::nullopt;
    return folder_ / ("record-" + std::string(encodedId) + ".json");
}

}  // namespace torvane
