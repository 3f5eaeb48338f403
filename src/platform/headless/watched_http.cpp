/*
 * Records each request, then gives it to the first script whose prefix matches, or else to the
 * real service. A script's answer goes through the reply queue, so the game's callback does not
 * run inside send().
 */
#include "platform/headless/watched_http.h"

namespace torvane {

void WatchedHttp::send(WebRequest request, Reply reply) {
    constexpr std::size_t remembered = 256;
    if (requests_.size() == remembered) requests_.pop_front();
    // A copy, since the request itself is moved on below; intercepted requests are remembered too.
    requests_.push_back(request);

    for (const auto& [prefix, script] : interceptions_) {
        if (!request.address.starts_with(prefix)) continue;
        script(request,
               [this, reply](std::optional<std::string> body) { replies_.post(reply, std::move(body)); });
        return;
    }
    real_.send(std::move(request), std::move(reply));
}

void WatchedHttp::intercept(std::string prefix, Script script) {
    // Put in front because send() stops at the first match, so a newer script overrides an older
    // one.
    interceptions_.push_front({std::move(prefix), std::move(script)});
}

void WatchedHttp::answerWith(std::string prefix, std::optional<std::string> body) {
    intercept(std::move(prefix), [body](const WebRequest&, const Reply& answer) { answer(body); });
}

}  // namespace torvane
