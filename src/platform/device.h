#pragma once

#include <cstddef>
#include <string>

#include "platform/screen.h"

namespace torvane {

/// The machine that the game runs on.
class Device {
public:
    virtual ~Device() = default;

    /// The size at start-up. It never changes: a window that is resized keeps this shape.
    virtual PixelSize pixelSize() const = 0;
    /// In lower case: "en", "pt-br", "zh-cn".
    virtual std::string language() const = 0;
    /// In bytes.
    virtual std::size_t memoryInUse() const = 0;

    virtual void keepAwake() = 0;
    /// Hides the system's bars, where there are any.
    virtual void enterImmersiveMode() = 0;
    /// Hands a link to the system; an empty one is ignored. Test a downloaded link with isWebLink() first.
    virtual void openLink(const std::string& link) = 0;

    /// Ends the app normally once this tick is over.
    virtual void exit() = 0;
    virtual bool exitRequested() const = 0;
};

}  // namespace torvane
