/*
 * Sets up one libcurl request and judges how it ended. The constructor sends nothing: it fills in
 * the handle and may leave a refusal, which the caller has to check before running it. While it
 * runs, receive() gathers the reply in body_ through the `this` pointer given to libcurl, so the
 * object must stay where it is. Afterwards failure() turns libcurl's result and the HTTP status
 * into a reason, or nothing.
 */
#include "platform/common/transfer.h"

#include <arpa/inet.h>

#include "platform/url.h"

namespace torvane {
namespace {

/// As libcurl itself reads the address, which "http://localhost@elsewhere" cannot fool.
std::string hostOf(const std::string& url) {
    const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parsed(curl_url(), curl_url_cleanup);
    char* host = nullptr;
    if (curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK) return "";
    if (curl_url_get(parsed.get(), CURLUPART_HOST, &host, 0) != CURLUE_OK) return "";
    return std::unique_ptr<char, decltype(&curl_free)>(host, curl_free).get();
}

bool isLoopback(const std::string& host) {
    in_addr address{};
    if (inet_pton(AF_INET, host.c_str(), &address) == 1) return ntohl(address.s_addr) >> 24 == IN_LOOPBACKNET;
    return host == "localhost" || host == "[::1]";
}

}  // namespace

Transfer::Transfer(const WebRequest& request, const WebLimits& limits)
    : handle_(curl_easy_init(), curl_easy_cleanup),
      url_(request.address),
      replyLimit_(limits.replyBytes),
      uploads_(request.form && !request.form->empty()) {
    const bool secure = url_.starts_with("https://");
    const bool local = isLoopback(hostOf(url_));
    if (!isWebLink(url_)) refusal_ = "not an http or https address";
    // uploads_ is tested first because it is true only when there is a form to look into.
    if (uploads_ && !secure && !local && std::ranges::any_of(*request.form, &FormField::secret)) {
        refusal_ = "a password is only sent over HTTPS";
    }

    set(CURLOPT_URL, url_.c_str());
    set(CURLOPT_USERAGENT, "Torvane");
    set(CURLOPT_SSL_VERIFYPEER, 1L);
    set(CURLOPT_SSL_VERIFYHOST, 2L);
    set(CURLOPT_WRITEFUNCTION, &Transfer::receive);
    set(CURLOPT_WRITEDATA, this);
    // Keeps a request to this machine from going out through a proxy set in the environment.
    if (local) set(CURLOPT_NOPROXY, "*");
    // A form is never sent on to another address, and a secure request never to an insecure one.
    set(CURLOPT_FOLLOWLOCATION, request.form ? 0L : 1L);
    set(CURLOPT_REDIR_PROTOCOLS_STR, secure ? "https" : "http,https");
    setLimits(limits);
    if (request.form) setForm(*request.form);
}

void Transfer::setLimits(const WebLimits& limits) {
    set(CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(limits.connectTime.count()));
    set(CURLOPT_TIMEOUT_MS, static_cast<long>(limits.totalTime.count()));
    set(CURLOPT_MAXREDIRS, 3L);
    set(CURLOPT_NOSIGNAL, 1L);
    set(CURLOPT_QUICK_EXIT, 1L);  // Do not wait for a name look-up that has been given up.
}

void Transfer::setForm(const Form& form) {
    // Local to this call, so libcurl is told to copy it. A form without fields still makes a POST,
    // with an empty body.
    std::string encoded;
    for (const FormField& field : form) {
        if (!encoded.empty()) encoded += '&';
        encoded += percentEncode(field.name) + '=' + percentEncode(field.value);
    }
    set(CURLOPT_COPYPOSTFIELDS, encoded.c_str());
}

std::optional<std::string> Transfer::failure(CURLcode result) const {
    // receive() ends a transfer this way when the limit is passed.
    if (result == CURLE_WRITE_ERROR) return "the reply is too large";
    if (result != CURLE_OK) return curl_easy_strerror(result);

    long status = 0;
    curl_easy_getinfo(handle(), CURLINFO_RESPONSE_CODE, &status);
    // Only 200 to 299 succeed. As forms do not follow redirects, a 302 in reply to one fails as
    // "status 302".
    if (status / 100 != 2) return "status " + std::to_string(status);
    return std::nullopt;
}

std::size_t Transfer::receive(char* bytes, std::size_t size, std::size_t count, void* transfer) {
    Transfer& self = *static_cast<Transfer*>(transfer);
    const std::size_t length = size * count;
    // Checked before appending, so body_ never outgrows the limit; a reply of exactly that size
    // still passes.
    if (self.body_.size() + length > self.replyLimit_) return CURL_WRITEFUNC_ERROR;
    self.body_.append(bytes, length);
    return length;
}

}  // namespace torvane
