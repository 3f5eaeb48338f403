#pragma once

#include <deque>

#include "platform/common/reply_queue.h"
#include "platform/common/web_request.h"

namespace torvane {

/// Passes requests on, remembers the latest, and lets a test answer some of them itself.
class WatchedHttp final : public WebService {
public:
    /// It may call `answer` at once, keep it for later, or drop it; the game hears in the tick after.
    using Script = std::function<void(const WebRequest& request, Reply answer)>;

    WatchedHttp(WebService& real, ReplyQueue& replies) : real_(real), replies_(replies) {}

    void send(WebRequest request, Reply reply) override;

    /// Gives `script` the requests whose address begins with `prefix`. The newest script comes first.
    void intercept(std::string prefix, Script script);
    /// The same, for a reply that is always alike.
    void answerWith(std::string prefix, std::optional<std::string> body);

    /// Oldest first.
    const std::deque<WebRequest>& requests() const { return requests_; }

private:
    struct Interception {
        std::string prefix;
        Script script;
    };

    WebService& real_;
    ReplyQueue& replies_;
    std::deque<Interception> interceptions_;
    std::deque<WebRequest> requests_;
};

}  // namespace torvane
