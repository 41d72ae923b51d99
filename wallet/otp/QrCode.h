// QR codes of a one-time code's URI: made with libqrencode to move a secret
// to a phone, and read from a picture with zbar when a site shows only one.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The modules of a QR code, row by row.
struct QrMatrix {
    int size = 0;
    std::vector<unsigned char> dark;

    bool isDark(int x, int y) const { return dark[static_cast<std::size_t>(y) * static_cast<std::size_t>(size) + static_cast<std::size_t>(x)] != 0; }
};

// The QR code of `text` (error correction level M); nothing when it is too long for one.
std::optional<QrMatrix> encodeQrCode(std::string_view text);

// An 8-bit grey picture of the code, black on white, `scale` pixels a module
// and the quiet zone of four modules around it; `side` is its width and height.
std::vector<unsigned char> renderQrCode(const QrMatrix& code, int scale, int& side);

// The text of the first QR code in an 8-bit grey picture (0 black, 255
// white) of `stride` bytes a row; nothing when it shows none.
std::optional<std::string> decodeQrCode(const unsigned char* grey, int width, int height, int stride);
