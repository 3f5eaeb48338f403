#pragma once

#include <filesystem>

#include "render/surface.h"

namespace torvane {

/// These throw a std::runtime_error that names the file.
void writePng(const std::filesystem::path& file, const Image& image);
Image readPng(const std::filesystem::path& file);

}  // namespace torvane
