#pragma once

#include <memory>
#include <string_view>

namespace torvane {

struct Image;

/// Decodes downloaded pictures.
class ImageDecoder {
public:
    virtual ~ImageDecoder() = default;

    /// Null for anything but a sound PNG or JPEG, and for one too large to decode within a frame or two.
    virtual std::shared_ptr<const Image> decode(std::string_view bytes) = 0;
};

}  // namespace torvane
