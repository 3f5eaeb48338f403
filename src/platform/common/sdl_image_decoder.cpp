#include "platform/common/sdl_image_decoder.h"

#include <SDL_image.h>

#include "stage/drawing.h"

namespace torvane {
namespace {

using SurfacePointer = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

/// Room for the carousel's strip of 2400 x 480 at twice its size.
constexpr std::uint64_t mostPixels = 5'000'000;

/// A big-endian number; bytes beyond the end read as 0.
std::uint64_t numberAt(std::string_view bytes, std::size_t offset, std::size_t length) {
    std::uint64_t number = 0;
    for (std::size_t at = offset; at < offset + length; ++at) {
        number = number << 8 | (at < bytes.size() ? static_cast<unsigned char>(bytes[at]) : 0);
    }
    return number;
}

std::uint64_t pngPixels(std::string_view bytes) {
    return bytes.find("IHDR") == 12 ? numberAt(bytes, 16, 4) * numberAt(bytes, 20, 4) : 0;
}

std::uint64_t jpegPixels(std::string_view bytes) {
    // The decoder would fill the rest of a picture that was cut short with grey.
    const std::size_t end = bytes.rfind("\xff\xd9");
    if (end == std::string_view::npos || end < bytes.rfind("\xff\xda")) return 0;

    // The size is in the first frame segment, whose marker is C0, C1 or C2 for the usual kinds of JPEG.
    for (std::size_t at = 2; numberAt(bytes, at, 1) == 0xff; at += 2 + numberAt(bytes, at + 2, 2)) {
        const std::uint64_t marker = numberAt(bytes, at + 1, 1);
        if (marker >= 0xc0 && marker <= 0xc2) return numberAt(bytes, at + 5, 2) * numberAt(bytes, at + 7, 2);
        const bool skippable = marker == 0xc4 || (marker >= 0xdb && marker <= 0xfe);
        if (!skippable) break;
    }
    return 0;
}

/// A small file can claim to be a vast picture, so its header is read before anything is allocated.
SDL_Surface* load(std::string_view bytes) {
    const bool png = bytes.starts_with("\x89PNG");
    const bool jpeg = bytes.starts_with("\xff\xd8");
    const std::uint64_t pixels = png ? pngPixels(bytes) : jpeg ? jpegPixels(bytes) : 0;
    if (pixels == 0 || pixels > mostPixels) return nullptr;

    SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    SDL_Surface* surface = png ? IMG_LoadPNG_RW(source) : IMG_LoadJPG_RW(source);
    SDL_RWclose(source);
    return surface;
}

}  // namespace

std::shared_ptr<const Image> SdlImageDecoder::decode(std::string_view bytes) {
    const SurfacePointer loaded(load(bytes), SDL_FreeSurface);
    if (!loaded) return nullptr;
    constexpr Uint32 format = SDL_PIXELFORMAT_ARGB8888;
    const SurfacePointer argb(SDL_ConvertSurfaceFormat(loaded.get(), format, 0), SDL_FreeSurface);
    if (!argb) return nullptr;

    auto image = std::make_shared<Image>(Image{argb->w, argb->h});
    image->pixels.resize(static_cast<std::size_t>(argb->w) * argb->h);
    SDL_PremultiplyAlpha(argb->w, argb->h, format, argb->pixels, argb->pitch, format, image->pixels.data(),
                         argb->w * static_cast<int>(sizeof(std::uint32_t)));
    return image;
}

}  // namespace torvane
