/*
 * An abstract interface through which callers report pages by name.
 */
#pragma once

#include <string>

namespace torvane {

class Analytics {
public:
    virtual ~Analytics() = default;

    virtual void trackPage(const std::string& name) = 0;
};

}  // namespace torvane
