#include "platform/Image.h"

#include <gtest/gtest.h>

namespace {

// A picture whose every pixel tells where it is: 0xFF00YYXX.
Image numbered(int width, int height)
{
    Image image(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, 0xFF000000u | static_cast<std::uint32_t>(y << 8 | x));
    return image;
}

// Pasting at and past every edge changes only the pixels the source covers
// inside the picture (the sanitizer build catches a write outside it).
TEST(Image, PasteIsClippedToThePicture)
{
    const Image source = numbered(3, 2);
    for (const auto& [x, y] : {std::pair{0, 0}, {2, 3}, {-2, -1}, {3, 3}, {-3, 0}, {4, 4}, {0, -2}}) {
        Image target(4, 4, 0x11111111u);
        target.paste(source, x, y);
        for (int ty = 0; ty < 4; ++ty)
            for (int tx = 0; tx < 4; ++tx) {
                const int sx = tx - x, sy = ty - y;
                const bool covered = sx >= 0 && sy >= 0 && sx < 3 && sy < 2;
                EXPECT_EQ(target.pixel(tx, ty), covered ? source.pixel(sx, sy) : 0x11111111u)
                    << "pasted at " << x << "," << y << ": pixel " << tx << "," << ty;
            }
    }
}

TEST(Image, ScalingTakesTheNearestPixel)
{
    const Image sign = numbered(7, 9);
    const Image big = sign.scaled(16, 16);
    ASSERT_EQ(std::make_pair(big.width, big.height), std::make_pair(16, 16));
    EXPECT_EQ(big.pixel(0, 0), sign.pixel(0, 0));
    EXPECT_EQ(big.pixel(15, 15), sign.pixel(6, 8)) << "corners stay corners";
    EXPECT_EQ(big.pixel(8, 8), sign.pixel(3, 4));
    EXPECT_EQ(big.pixel(2, 1), sign.pixel(0, 0)) << "a pixel is repeated, never blended";
    EXPECT_EQ(sign.scaled(7, 9), sign);
    EXPECT_TRUE(Image(0, 5).isNull());
}

} // namespace
