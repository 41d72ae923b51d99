/*
 * Converts between text and QR codes. encodeQrCode asks libqrencode for a module matrix,
 * renderQrCode draws that matrix as a grey bitmap, and decodeQrCode scans a grey bitmap with zbar
 * for a QR symbol. Buffers that held the encoded text are wiped before they are released, since
 * the text may carry an otpauth secret.
 */
#include "QrCode.h"

#include "platform/SecureWipe.h"

#include <qrencode.h>
#include <zbar.h>

#include <algorithm>
#include <memory>

namespace {

constexpr int kQuietZone = 4;

struct ScannerDeleter {
    void operator()(zbar::zbar_image_scanner_t* scanner) const { zbar::zbar_image_scanner_destroy(scanner); }
};
struct ImageDeleter {
    void operator()(zbar::zbar_image_t* image) const { zbar::zbar_image_destroy(image); }
};

} // namespace

std::optional<QrMatrix> encodeQrCode(std::string_view text)
{
    const std::string copy(text);
    // Version 0 lets libqrencode pick the smallest symbol that fits. The copy gives the library
    // the terminated string it needs, so a zero byte inside text ends the encoded data there.
    QRcode* code = QRcode_encodeString8bit(copy.c_str(), 0, QR_ECLEVEL_M);
    if (!code)
        return std::nullopt;
    QrMatrix matrix;
    matrix.size = code->width;
    const std::size_t modules = static_cast<std::size_t>(code->width) * static_cast<std::size_t>(code->width);
    matrix.dark.resize(modules);
    for (std::size_t i = 0; i < modules; ++i)
        matrix.dark[i] = code->data[i] & 1;
    secureWipe(code->data, modules);
    QRcode_free(code);
    return matrix;
}

std::vector<unsigned char> renderQrCode(const QrMatrix& code, int scale, int& side)
{
    // For a 21-module code at scale 4, the side is (21 + 8) * 4 = 116 pixels, and the code starts
    // at pixel 16.
    side = (code.size + 2 * kQuietZone) * scale;
    std::vector<unsigned char> grey(static_cast<std::size_t>(side) * static_cast<std::size_t>(side), 255);
    for (int y = 0; y < code.size; ++y) {
        for (int x = 0; x < code.size; ++x) {
            if (!code.isDark(x, y))
                continue;
            for (int dy = 0; dy < scale; ++dy) {
                const std::size_t row = static_cast<std::size_t>((y + kQuietZone) * scale + dy) * static_cast<std::size_t>(side);
                for (int dx = 0; dx < scale; ++dx)
                    grey[row + static_cast<std::size_t>((x + kQuietZone) * scale + dx)] = 0;
            }
        }
    }
    return grey;
}

std::optional<std::string> decodeQrCode(const unsigned char* grey, int width, int height, int stride)
{
    if (width <= 0 || height <= 0)
        return std::nullopt;
    // zbar takes the rows without padding between them.
    std::vector<unsigned char> packed(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    // Each row is copied width bytes at a time from every stride-th byte, which drops any padding
    // at row ends.
    for (int y = 0; y < height; ++y)
        std::copy_n(grey + static_cast<std::ptrdiff_t>(y) * stride, width, packed.begin() + static_cast<std::ptrdiff_t>(y) * width);
    std::unique_ptr<zbar::zbar_image_scanner_t, ScannerDeleter> scanner(zbar::zbar_image_scanner_create());
    // Turning every symbology off and then QR back on keeps zbar from reporting barcodes of other
    // kinds.
    zbar::zbar_image_scanner_set_config(scanner.get(), zbar::ZBAR_NONE, zbar::ZBAR_CFG_ENABLE, 0);
    zbar::zbar_image_scanner_set_config(scanner.get(), zbar::ZBAR_QRCODE, zbar::ZBAR_CFG_ENABLE, 1);
    std::unique_ptr<zbar::zbar_image_t, ImageDeleter> image(zbar::zbar_image_create());
    zbar::zbar_image_set_format(image.get(), zbar_fourcc('Y', '8', '0', '0'));
    zbar::zbar_image_set_size(image.get(), static_cast<unsigned>(width), static_cast<unsigned>(height));
    // The null cleanup handler leaves packed's memory to the vector, which frees it itself.
    zbar::zbar_image_set_data(image.get(), packed.data(), packed.size(), nullptr);
    std::optional<std::string> text;
    if (zbar::zbar_scan_image(scanner.get(), image.get()) > 0) {
        const zbar::zbar_symbol_t* symbol = zbar::zbar_image_first_symbol(image.get());
        // Only the first symbol found is returned, even when the picture holds several.
        text.emplace(zbar::zbar_symbol_get_data(symbol), zbar::zbar_symbol_get_data_length(symbol));
    }
    // The image's results hold the text too: they go with it before the pixels are wiped.
    image.reset();
    scanner.reset();
    secureWipe(packed.data(), packed.size());
    return text;
}
