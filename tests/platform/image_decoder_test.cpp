/*
 * Makes one-coloured pictures with SDL, feeds their bytes to the decoder, and checks the pixels it
 * gives and the input it refuses.
 */
#include <SDL_image.h>
#include <gtest/gtest.h>

#include "platform/common/files.h"
#include "platform/common/sdl_image_decoder.h"
#include "stage/drawing.h"

namespace torvane {
namespace {

enum class Format { Png, Jpeg };

std::string plainPicture(Format format, int width, int height, Uint32 argb) {
    const TemporaryFolder folder;
    const std::string file = folder.path() / "picture";
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_FillRect(surface, nullptr, argb);
    format == Format::Png ? IMG_SavePNG(surface, file.c_str()) : IMG_SaveJPG(surface, file.c_str(), 100);
    SDL_FreeSurface(surface);
    // The bytes are read before the temporary folder goes out of scope and takes the file with it.
    return readFile(file).value();
}

TEST(ImageDecoder, GivesPremultipliedPixels) {
    const auto image = SdlImageDecoder().decode(plainPicture(Format::Png, 3, 2, 0x80ff0000));
    ASSERT_TRUE(image);
    EXPECT_EQ(image->width, 3);
    // Alpha 0x80 scales full red 0xff to 0x80, so 0x80ff0000 becomes 0x80800000, once for each of
    // the 3 by 2 pixels.
    EXPECT_EQ(image->pixels, std::vector<std::uint32_t>(6, 0x80800000));
}

TEST(ImageDecoder, RefusesWhatIsCutShortOrVastOrNoPicture) {
    SdlImageDecoder decoder;
    for (const Format format : {Format::Png, Format::Jpeg}) {
        const std::string whole = plainPicture(format, 200, 200, 0xff336699);
        EXPECT_TRUE(decoder.decode(whole));
        for (const std::size_t length : {0ul, 3ul, 20ul, 60ul, whole.size() / 2, whole.size() - 30}) {
            EXPECT_FALSE(decoder.decode(whole.substr(0, length))) << length;
        }
        // This picture is whole, so its 5.2 million pixels are the reason for the refusal.
        EXPECT_FALSE(decoder.decode(plainPicture(format, 2600, 2000, 0xff000000)));
    }
    EXPECT_FALSE(decoder.decode("<svg width='9' height='9'/>"));
}

}  // namespace
}  // namespace torvane
