#pragma once

#include <functional>
#include <string>

namespace torvane {

/// A web page that a desktop build might be embedded in.
class HostPage {
public:
    virtual ~HostPage() = default;

    virtual void offer(const std::string& name, std::function<void(const std::string&)> function) = 0;
    virtual void call(const std::string& name) = 0;
};

/// Asks the hosting page who is signed in. No build has such a page, so nothing uses it.
struct PageBridge {
    bool fbConnected = false;
    std::string username;

    /// The bridge must outlive the page.
    void facebookConnect(HostPage& page) {
        page.offer("myPageCall", [this](const std::string& text) { myPageCall(text); });
        page.call("myFBcall");
    }

    void myPageCall(const std::string& text) {
        if (text == "Failed") return;
        fbConnected = true;
        username = text;
    }
};

}  // namespace torvane
