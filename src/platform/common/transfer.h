#pragma once

#include <curl/curl.h>

#include <memory>

#include "platform/common/web_limits.h"
#include "platform/common/web_request.h"

namespace torvane {

/// One request on its way through libcurl.
class Transfer {
public:
    Transfer(const WebRequest& request, const WebLimits& limits);
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;

    CURL* handle() const { return handle_.get(); }
    const std::string& url() const { return url_; }
    bool uploads() const { return uploads_; }

    /// Why the request must not be sent at all, if so.
    const std::optional<std::string>& refusal() const { return refusal_; }
    /// Why it failed, given how libcurl ended it; nothing when it succeeded.
    std::optional<std::string> failure(CURLcode result) const;
    std::string takeBody() { return std::move(body_); }

private:
    static std::size_t receive(char* bytes, std::size_t size, std::size_t count, void* transfer);

    template <class T>
    void set(CURLoption option, T value) {
        curl_easy_setopt(handle(), option, value);
    }
    void setLimits(const WebLimits& limits);
    void setForm(const Form& form);

    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> handle_;
    std::string url_;
    std::size_t replyLimit_;
    bool uploads_;
    std::optional<std::string> refusal_;
    std::string body_;
};

}  // namespace torvane
