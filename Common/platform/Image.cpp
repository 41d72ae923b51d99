/*
 * Makes pictures of one colour, stretches them by nearest-pixel sampling and copies one into
 * another with clipping, all through pixel() and setPixel() on the row-major pixel vector.
 */
#include "platform/Image.h"

#include <algorithm>

Image::Image(int width, int height, std::uint32_t fill)
{
    if (width < 1 || height < 1)
        return;
    this->width = width;
    this->height = height;
    pixels.assign(static_cast<std::size_t>(width) * height, fill);
}

Image Image::scaled(int newWidth, int newHeight) const
{
    if (newWidth == width && newHeight == height)
        return *this;
    Image out(newWidth, newHeight);
    if (isNull())
        return out;
    for (int y = 0; y < out.height; ++y)
        for (int x = 0; x < out.width; ++x)
            out.setPixel(x, y, pixel(x * width / out.width, y * height / out.height));
    return out;
}

void Image::paste(const Image& source, int x, int y)
{
    // The part of the source that lands inside this picture: pasting a 3-wide picture at x = -1
    // copies its columns 1 and 2.
    const int left = std::max(0, -x), top = std::max(0, -y);
    const int right = std::min(source.width, width - x), bottom = std::min(source.height, height - y);
    for (int row = top; row < bottom; ++row)
        for (int col = left; col < right; ++col)
            setPixel(x + col, y + row, source.pixel(col, row));
}
