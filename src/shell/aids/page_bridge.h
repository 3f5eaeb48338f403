#pragma once

#include <functional>
#include <string>

#include "shell/run_state.h"

namespace torvane {

/// A web page that a desktop build might be embedded in.
class HostPage {
public:
    virtual ~HostPage() = default;

    virtual void offer(const std::string& name, std::function<void(const std::string&)> function) = 0;
    virtual void call(const std::string& name) = 0;
};

/// Asks the hosting page who is signed in, and tells the root. No build has such a page, so nothing uses it.
class PageBridge {
public:
    /// Both must outlive the bridge; `page` is null where there is none.
    PageBridge(RunState& root, HostPage* page) : root_(root), page_(page) {}

    void facebookConnect() {
        if (page_) page_->offer("myPageCall", [this](const std::string& text) { myPageCall(text); });
        facebookCall();
    }

    void facebookCall() {
        if (page_) page_->call("myFBcall");
    }

    void myPageCall(const std::string& text) {
        if (text == "Failed") return;
        root_.fbConnected = true;
        root_.username = text;
    }

private:
    RunState& root_;
    HostPage* page_;
};

}  // namespace torvane
