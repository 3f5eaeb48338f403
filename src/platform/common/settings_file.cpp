/*
 * Turns a JSON settings file into Settings and refuses whatever it does not know. Section::read()
 * wraps one object and passes it to a reader function, which asks for its keys one by one;
 * section() and list() call read() again for what is nested. Complaints travel as
 * std::invalid_argument up to readSettings(), which adds the file's name and throws a
 * std::runtime_error.
 */
#include "platform/common/settings_file.h"

#include <nlohmann/json.hpp>
#include <set>

#include "platform/common/files.h"
#include "platform/url.h"

namespace torvane {
namespace {

using nlohmann::json;

/// One JSON object of the file. A key that is left out keeps its default.
class Section {
public:
    /// Runs `reader` on the object, then refuses any key that it did not ask for.
    template <class T>
    static void read(const json& object, std::string name, T& into, void (*reader)(Section&, T&)) {
        if (!object.is_object()) fail(name.empty() ? "the whole" : name, "must be an object");
        // The prefix gives complaints their full path: in "social.player" the key "id" is reported
        // as "social.player.id". At the top it is empty.
        Section section(object, name.empty() ? "" : name + ".");
        reader(section, into);
        // Must come after the reader, whose lookups fill known_. A new setting therefore needs a
        // line in its reader, or files that use it are refused.
        for (const auto& item : object.items()) {
            if (!section.known_.contains(item.key())) fail(section.prefix_ + item.key(), "is not a setting");
        }
    }

    void flag(const std::string& key, bool& into) {
        if (const json* value = find(key, json::value_t::boolean, "must be true or false")) into = *value;
    }

    void text(const std::string& key, std::string& into) {
        if (const json* value = find(key, json::value_t::string, "must be a text")) into = *value;
    }

    void filledText(const std::string& key, std::string& into) {
        text(key, into);
        // Tests the final value, so a key left out also fails when its default is empty.
        if (into.empty()) fail(prefix_ + key, "must be filled in");
    }

    void host(const std::string& key, std::string& into) {
        text(key, into);
        // An empty host is allowed and skips the checks.
        if (into.empty()) return;
        if (into.find("://") == std::string::npos) into.insert(0, "https://");
        const std::size_t scheme = into.find("://");
        if (!isWebLink(into) || !hasSoundHost(std::string_view(into).substr(scheme + 3)))
            fail(prefix_ + key, "must be a host name or an http or https address");
        // Callers add paths that begin with a slash, as LocalSocial::pictureAddress() does.
        if (into.ends_with('/')) into.pop_back();
    }

    template <class T>
    void section(const std::string& key, T& into, void (*reader)(Section&, T&)) {
        if (const json* value = find(key, json::value_t::object, "must be an object")) {
            read(*value, prefix_ + key, into, reader);
        }
    }

    template <class T>
    void list(const std::string& key, std::vector<T>& into, void (*reader)(Section&, T&)) {
        if (const json* value = find(key, json::value_t::array, "must be a list")) {
            // Entries go after those the default already holds, and complaints name the list
            // without saying which entry.
            for (const json& entry : *value) read(entry, prefix_ + key, into.emplace_back(), reader);
        }
    }

private:
    Section(const json& object, std::string prefix) : object_(object), prefix_(std::move(prefix)) {}

    [[noreturn]] static void fail(const std::string& key, const std::string& complaint) {
        throw std::invalid_argument(key + " " + complaint);
    }

    const json* find(const std::string& key, json::value_t type, const std::string& complaint) {
        // Noted even when the key is absent, since known_ holds what may appear, not what does.
        known_.insert(key);
        const auto value = object_.find(key);
        if (value == object_.end()) return nullptr;
        // Nothing is converted: 1 or null is refused for a flag.
        if (value->type() != type) fail(prefix_ + key, complaint);
        // Points into the parsed JSON, so it is good only as long as that lives.
        return &*value;
    }

    const json& object_;
    std::string prefix_;
    std::set<std::string> known_;
};

void readProfile(Section& from, SocialProfile& profile) {
    from.filledText("id", profile.id);
    from.filledText("name", profile.name);
}

void readSocial(Section& from, Settings::Social& social) {
    from.flag("enabled", social.enabled);
    from.text("appId", social.appId);
    from.host("pictureHost", social.pictureHost);
    // A player left out keeps its defaults unchecked; one that is given must end up with both an
    // id and a name.
    from.section("player", social.player, readProfile);
    from.list("friends", social.friends, readProfile);
}

void readFeedback(Section& from, Settings::Feedback& feedback) {
    from.host("host", feedback.host);
    from.text("mailbox", feedback.mailbox);
    from.text("password", feedback.password);
}

void readLinks(Section& from, Settings::Links& links) {
    from.text("website", links.website);
    from.text("news", links.news);
    from.text("microblog", links.microblog);
    from.text("socialPageInApp", links.socialPageInApp);
    from.text("socialPageInBrowser", links.socialPageInBrowser);
    from.text("appInvite", links.appInvite);
    from.host("storeHost", links.storeHost);
}

void readAll(Section& from, Settings& settings) {
    from.host("server", settings.server);
    from.section("social", settings.social, readSocial);
    from.section("feedback", settings.feedback, readFeedback);
    from.section("links", settings.links, readLinks);
    from.text("advertPublisherKey", settings.advertPublisherKey);
    from.text("analyticsAccount", settings.analyticsAccount);
    from.flag("developerAids", settings.developerAids);
}

/// The parser's own messages quote the text, which may hold the password.
json parse(const std::string& text) {
    try {
        return json::parse(text, nullptr, true, /*ignore_comments=*/true);
    } catch (const json::parse_error& error) {
        const std::string_view before = std::string_view(text).substr(0, error.byte - 1);
        throw std::invalid_argument("not JSON at line " +
                                    std::to_string(std::ranges::count(before, '\n') + 1));
    } catch (const json::out_of_range&) {
        // Comes from a number too big for a double, such as 1e999.
        throw std::invalid_argument("a number is out of range");
    }
}

}  // namespace

Settings readSettings(const std::filesystem::path& file) {
    try {
        const auto text = readFile(file);
        if (!text) throw std::invalid_argument("cannot be read");
        Settings settings;
        // The parsed JSON is a temporary that lives to the end of this statement, long enough for
        // the sections that refer to it.
        Section::read(parse(*text), "", settings, readAll);
        return settings;
    } catch (const std::invalid_argument& error) {
        throw std::runtime_error("settings file " + file.string() + ": " + error.what());
    }
}

Settings findSettings(const std::filesystem::path& askedFor, const std::filesystem::path& dataFolder) {
    // A file that was asked for must be readable, while the usual one may be missing. If the usual
    // one exists, its mistakes throw just the same.
    if (!askedFor.empty()) return readSettings(askedFor);
    const std::filesystem::path usual = dataFolder / "settings.json";
    // With an empty folder, `usual` would be a settings.json in the working directory, so it is
    // not looked for.
    return !dataFolder.empty() && std::filesystem::exists(usual) ? readSettings(usual) : Settings{};
}

}  // namespace torvane
