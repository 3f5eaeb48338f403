/*
 * Decodes PNG and JPEG bytes into an image, or returns null.
 */
#pragma once

#include "platform/image_decoder.h"

namespace torvane {

class SdlImageDecoder final : public ImageDecoder {
public:
    std::shared_ptr<const Image> decode(std::string_view bytes) override;
};

}  // namespace torvane
