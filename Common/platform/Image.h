// A picture as plain pixels: its width, its height and one 0xAARRGGBB value
// per pixel, rows from the top. Icons are kept so below the windows, which
// turn them into their own pictures at the screen; transparency is the alpha.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;

    Image() = default;
    // A width x height picture of `fill`; a null picture for a size below 1.
    Image(int width, int height, std::uint32_t fill = 0);

    bool isNull() const { return pixels.empty(); }
    std::uint32_t pixel(int x, int y) const { return pixels[index(x, y)]; }
    void setPixel(int x, int y, std::uint32_t argb) { pixels[index(x, y)] = argb; }
    // Copies `source` with its top-left corner at (x, y), clipped to this picture.
    void paste(const Image& source, int x, int y);
    // The picture stretched to width x height, each pixel the nearest one.
    Image scaled(int width, int height) const;

    bool operator==(const Image&) const = default;

private:
    std::size_t index(int x, int y) const { return static_cast<std::size_t>(y) * width + x; }
};
