/*
 * Answers size and language from the values it was built with, and collects opened links and the
 * wish to exit for the caller to read back. Requests to stay awake or go immersive do nothing,
 * while memory use is asked of the running process.
 */
#pragma once

#include <vector>

#include "platform/common/process.h"
#include "platform/device.h"

namespace torvane {

/// A device that only remembers what it was asked.
class HeadlessDevice final : public Device {
public:
    HeadlessDevice(PixelSize size, std::string language) : size_(size), language_(std::move(language)) {}

    PixelSize pixelSize() const override { return size_; }
    std::string language() const override { return language_; }
    std::size_t memoryInUse() const override { return residentBytes(); }
    void keepAwake() override {}
    void enterImmersiveMode() override {}
    void openLink(const std::string& link) override {
        // Links are kept in the order they were opened, duplicates included.
        if (!link.empty()) openedLinks_.push_back(link);
    }
    void exit() override { exitRequested_ = true; }
    // Either source is enough, and a call to exit() is not taken back.
    bool exitRequested() const override { return exitRequested_ || exitSignalled(); }

    const std::vector<std::string>& openedLinks() const { return openedLinks_; }

private:
    PixelSize size_;
    std::string language_;
    std::vector<std::string> openedLinks_;
    bool exitRequested_ = false;
};

}  // namespace torvane
