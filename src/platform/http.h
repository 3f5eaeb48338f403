#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace torvane {

struct FormField {
    std::string name;
    std::string value;
    /// Never logged or kept, and a form that holds one only travels over HTTPS or within this machine.
    bool secret = false;
};

using Form = std::vector<FormField>;

/// Web requests. An address is a whole http or https URL, or a path with its query ("/prod/jw/time.php")
/// on the game's server; while no server is set, a stand-in on the device answers those.
class Http {
public:
    /// Runs exactly once, with the body (which may be empty), or with nothing when the request failed,
    /// took too long, was refused or brought too much. The callback itself may be empty.
    using Reply = std::function<void(std::optional<std::string> body)>;

    virtual ~Http() = default;

    virtual void get(const std::string& address, Reply reply) = 0;
    /// Posts to one address arrive in the order they were made.
    virtual void post(const std::string& address, const Form& form, Reply reply) = 0;
};

}  // namespace torvane
