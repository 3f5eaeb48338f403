#pragma once

#include "platform/common/process.h"
#include "platform/device.h"
#include "platform/log.h"

namespace torvane {

class DesktopDevice final : public Device {
public:
    /// An empty `locale` stands for the user's own.
    DesktopDevice(PixelSize size, const std::string& locale, Log& log);

    PixelSize pixelSize() const override { return size_; }
    std::string language() const override { return language_; }
    std::size_t memoryInUse() const override { return residentBytes(); }
    void keepAwake() override;
    /// A window has no system bars over it.
    void enterImmersiveMode() override {}
    void openLink(const std::string& link) override;
    void exit() override { exitRequested_ = true; }
    bool exitRequested() const override { return exitRequested_ || exitSignalled(); }

private:
    PixelSize size_;
    std::string language_;
    Log& log_;
    bool exitRequested_ = false;
};

}  // namespace torvane
