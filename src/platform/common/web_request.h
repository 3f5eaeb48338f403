#pragma once

#include <algorithm>
#include <optional>
#include <string>

#include "platform/http.h"

namespace torvane {

struct WebRequest {
    std::string address;
    std::optional<Form> form;  ///< Makes it a POST.

    /// The value of a form field, or null.
    const std::string* field(std::string_view name) const {
        if (!form) return nullptr;
        const auto found = std::ranges::find(*form, name, &FormField::name);
        return found == form->end() ? nullptr : &found->value;
    }
};

/// An Http that treats GET and POST alike.
class WebService : public Http {
public:
    virtual void send(WebRequest request, Reply reply) = 0;

    void get(const std::string& address, Reply reply) final { send({address}, std::move(reply)); }
    void post(const std::string& address, const Form& form, Reply reply) final {
        send({address, form}, std::move(reply));
    }
};

}  // namespace torvane
