#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <thread>

namespace httplib {
class Server;
}

namespace torvane {

/// A real HTTP server on a free port of this machine.
class LoopbackServer {
public:
    struct Request {
        std::string method;
        std::string path;
        std::map<std::string, std::string> fields;  ///< Of the query and the form, decoded.
    };
    struct Response {
        std::string body;
        int status = 200;
        std::string location;  ///< For a redirection.
    };
    /// Runs on the server's threads, several at a time, and may take its time.
    using Handler = std::function<Response(const Request&)>;

    enum class Security { None, SelfSigned };

    explicit LoopbackServer(Handler handler, Security security = Security::None);
    ~LoopbackServer();

    /// "http://127.0.0.1:<port>"
    const std::string& url() const { return url_; }

private:
    std::unique_ptr<httplib::Server> server_;
    std::string url_;
    std::jthread listener_;
};

}  // namespace torvane
