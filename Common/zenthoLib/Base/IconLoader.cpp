#include "IconLoader.h"

#include "LibMessage.h"
#include "platform/NativePath.h"

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <new>
#include <sys/stat.h>

namespace {

constexpr DWORD directoryEntrySize = 16;
constexpr DWORD smallestHeader = sizeof(BITMAPINFOHEADER);
// The largest bitmap header there is (the fifth version); anything bigger is not a header.
constexpr DWORD largestHeader = 124;
// The largest image an icon file describes: 256 x 256.
constexpr LONG largestSide = 256;
constexpr DWORD largestColorTable = 256;
// What the person reads when a colour picture cannot be made of an image: the
// system's text for an invalid parameter.
constexpr const char* kUnsupportedDepthText = "The parameter is incorrect.";

class CFileHandle {
public:
    explicit CFileHandle(const char* path) : m_file(path ? std::fopen(toNativePath(path).c_str(), "rb") : nullptr) {}
    ~CFileHandle()
    {
        if (m_file)
            std::fclose(m_file);
    }
    CFileHandle(const CFileHandle&) = delete;
    CFileHandle& operator=(const CFileHandle&) = delete;

    bool isOpen() const { return m_file != nullptr; }
    std::uint64_t size() const
    {
        struct stat st {};
        return fstat(fileno(m_file), &st) == 0 && S_ISREG(st.st_mode) ? static_cast<std::uint64_t>(st.st_size) : 0;
    }
    bool readExactly(void* buffer, std::size_t count) { return std::fread(buffer, 1, count, m_file) == count; }
    bool seek(DWORD offset) { return std::fseek(m_file, static_cast<long>(offset), SEEK_SET) == 0; }

private:
    std::FILE* m_file;
};

DWORD readLE32(const BYTE* p) { return p[0] | (p[1] << 8) | (p[2] << 16) | (DWORD{p[3]} << 24); }
WORD readLE16(const BYTE* p) { return static_cast<WORD>(p[0] | (p[1] << 8)); }

BITMAPINFOHEADER parseHeader(const BYTE* p)
{
    return BITMAPINFOHEADER{readLE32(p),
                            static_cast<LONG>(readLE32(p + 4)),
                            static_cast<LONG>(readLE32(p + 8)),
                            readLE16(p + 12),
                            readLE16(p + 14),
                            readLE32(p + 16),
                            readLE32(p + 20),
                            static_cast<LONG>(readLE32(p + 24)),
                            static_cast<LONG>(readLE32(p + 28)),
                            readLE32(p + 32),
                            readLE32(p + 36)};
}

// One little-endian word of the file header; -1 when the file ends first.
int readWord(CFileHandle& file)
{
    BYTE bytes[2];
    return file.readExactly(bytes, 2) ? readLE16(bytes) : -1;
}

// The image count of a file starting with reserved 0 and type 1; -1 for anything else.
int ReadICOHeader(CFileHandle& file)
{
    if (readWord(file) != 0)
        return -1;
    if (readWord(file) != 1)
        return -1;
    return readWord(file);
}

DWORD DIBNumColors(const BITMAPINFOHEADER& header)
{
    if (header.biClrUsed)
        return header.biClrUsed;
    switch (header.biBitCount) {
    case 1: return 2;
    case 4: return 16;
    case 8: return 256;
    default: return 0;
    }
}

std::uint64_t PaletteSize(const BITMAPINFOHEADER& header) { return std::uint64_t{DIBNumColors(header)} * 4; }

std::uint64_t BytesPerLine(const BITMAPINFOHEADER& header)
{
    return ((std::uint64_t{static_cast<DWORD>(header.biWidth)} * header.biPlanes * header.biBitCount + 31) / 32) * 4;
}

// Sets the sizes and the places of colour and mask rows from the image's own
// header. False when the bytes cannot be a plain bitmap: a header too short or
// too long, a compressed image, an absurd size or colour table, or fewer bytes
// than the header, colour table and colour rows need.
bool AdjustIconImagePointers(ICONIMAGE& image)
{
    if (image.dwNumBytes < smallestHeader)
        return false;
    const BITMAPINFOHEADER header = parseHeader(image.lpBits.data());
    if (header.biSize < smallestHeader || header.biSize > largestHeader || header.biCompression != BI_RGB
        || header.biWidth <= 0 || header.biWidth > largestSide || header.biHeight < 2
        || header.biHeight > 2 * largestSide || header.biClrUsed > largestColorTable)
        return false;
    image.lpbi = header;
    image.Width = static_cast<UINT>(header.biWidth);
    image.Height = static_cast<UINT>(header.biHeight / 2);
    image.Colors = UINT{header.biPlanes} * header.biBitCount;
    const std::uint64_t xorOffset = header.biSize + PaletteSize(header);
    const std::uint64_t andOffset = xorOffset + BytesPerLine(header) * image.Height;
    if (andOffset > image.dwNumBytes)
        return false;
    image.xorOffset = static_cast<std::size_t>(xorOffset);
    image.andOffset = static_cast<std::size_t>(andOffset);
    return true;
}

bool readImage(CFileHandle& file, std::uint64_t fileSize, const BYTE* entry, ICONIMAGE& image)
{
    image.dwNumBytes = readLE32(entry + 8);
    const DWORD offset = readLE32(entry + 12);
    if (std::uint64_t{offset} + image.dwNumBytes > fileSize)
        return false;
    image.lpBits.resize(image.dwNumBytes);
    return file.seek(offset) && file.readExactly(image.lpBits.data(), image.dwNumBytes)
        && AdjustIconImagePointers(image);
}

// The depths a colour picture is made from: through a colour table up to 8
// bits, 5-5-5, 24- and 32-bit colour above.
bool supportedDepth(const BITMAPINFOHEADER& header)
{
    constexpr WORD kDepths[] = {1, 4, 8, 16, 24, 32};
    return header.biPlanes == 1 && std::ranges::find(kDepths, header.biBitCount) != std::end(kDepths);
}

// Index `x` of a row of 1, 4 or 8 bits per pixel, the leftmost pixel in the high bits.
unsigned paletteIndex(const BYTE* row, int x, unsigned bitCount)
{
    const unsigned bitPos = static_cast<unsigned>(x) * bitCount;
    const unsigned shift = 8 - bitCount - bitPos % 8;
    return (row[bitPos / 8] >> shift) & ((1u << bitCount) - 1);
}

BYTE expand5(unsigned v) { return static_cast<BYTE>((v << 3) | (v >> 2)); }

std::uint32_t argb(unsigned alpha, unsigned red, unsigned green, unsigned blue)
{
    return (std::uint32_t{alpha} << 24) | (red << 16) | (green << 8) | blue;
}

// Pixel `x` of a colour row, its alpha as stored for 32 bits and opaque
// otherwise. A palette index past the image's colour table reads as black.
std::uint32_t colourPixel(const ICONIMAGE& image, const BYTE* row, int x)
{
    const BYTE* p = nullptr;
    switch (image.lpbi.biBitCount) {
    case 16: {
        const unsigned v = row[x * 2] | (row[x * 2 + 1] << 8);
        return argb(0xFF, expand5((v >> 10) & 31), expand5((v >> 5) & 31), expand5(v & 31));
    }
    case 24:
        p = row + x * 3;
        return argb(0xFF, p[2], p[1], p[0]);
    case 32:
        p = row + x * 4;
        return argb(p[3], p[2], p[1], p[0]);
    default: {
        const unsigned index = paletteIndex(row, x, image.lpbi.biBitCount);
        if (index >= DIBNumColors(image.lpbi))
            return argb(0xFF, 0, 0, 0);
        p = image.lpBits.data() + image.lpbi.biSize + std::size_t{index} * 4;
        return argb(0xFF, p[2], p[1], p[0]);
    }
    }
}

// Row y of the picture, counted from the top: the file keeps its rows bottom-up.
const BYTE* rowFromTop(const BYTE* rows, std::size_t rowBytes, UINT height, int y)
{
    return rows + (height - 1 - static_cast<std::size_t>(y)) * rowBytes;
}

} // namespace

CIconLoader::~CIconLoader() { cleanup(); }

void CIconLoader::cleanup() { m_resource.reset(); }

bool CIconLoader::ReadIconFromICOFile(const char* path)
{
    cleanup();
    CFileHandle file(path);
    if (!file.isOpen())
        return false;
    const int count = ReadICOHeader(file);
    if (count < 0)
        return false;
    try {
        auto resource = std::make_unique<ICONRESOURCE>();
        resource->szOriginalICOFileName = path;
        resource->nNumImages = static_cast<UINT>(count);
        std::vector<BYTE> directory(static_cast<std::size_t>(count) * directoryEntrySize);
        if (!file.readExactly(directory.data(), directory.size()))
            return false;
        const std::uint64_t fileSize = file.size();
        resource->IconImages.resize(resource->nNumImages);
        for (UINT i = 0; i < resource->nNumImages; ++i)
            if (!readImage(file, fileSize, directory.data() + i * directoryEntrySize, resource->IconImages[i]))
                return false;
        m_resource = std::move(resource);
        return true;
    } catch (const std::bad_alloc&) {
        return false;
    }
}

bool CIconLoader::IsValid() const { return m_resource != nullptr; }

UINT CIconLoader::GetIconsCount() const { return m_resource ? m_resource->nNumImages : 0; }

const ICONIMAGE* CIconLoader::image(unsigned index) const
{
    return index < GetIconsCount() ? &m_resource->IconImages[index] : nullptr;
}

bool CIconLoader::GetSize(unsigned index, SIZE& out) const
{
    const ICONIMAGE* icon = image(index);
    out = icon ? SIZE{static_cast<LONG>(icon->Width), static_cast<LONG>(icon->Height)} : SIZE{0, 0};
    return icon != nullptr;
}

Image CIconLoader::MakeBitmapFromResource(unsigned index)
{
    const ICONIMAGE* icon = image(index);
    if (!icon)
        return {};
    if (!supportedDepth(icon->lpbi)) {
        LibMessageBox(kUnsupportedDepthText, "Error");
        return {};
    }
    // Whole padded rows: the loader made sure the file holds every one of them.
    const std::size_t rowBytes = BytesPerLine(icon->lpbi);
    Image picture(static_cast<int>(icon->Width), static_cast<int>(icon->Height));
    bool hasAlpha = false;
    for (int y = 0; y < picture.height; ++y) {
        const BYTE* row = rowFromTop(icon->lpXOR(), rowBytes, icon->Height, y);
        for (int x = 0; x < picture.width; ++x) {
            const std::uint32_t pixel = colourPixel(*icon, row, x);
            hasAlpha = hasAlpha || (pixel >> 24) != 0;
            picture.setPixel(x, y, pixel);
        }
    }
    // A 32-bit image whose alpha bytes are all 0 carries no alpha: it is opaque.
    if (!hasAlpha)
        for (std::uint32_t& pixel : picture.pixels)
            pixel |= 0xFF000000u;
    return picture;
}

Image CIconLoader::MakeMaskBitmapFromResource(unsigned index)
{
    const ICONIMAGE* icon = image(index);
    if (!icon)
        return {};
    // A full mask has one padded 1-bit row per line; a file may store less,
    // but no less than half of it. Rows it lacks are opaque.
    const std::size_t rowBytes = (std::size_t{icon->Width} + 31) / 32 * 4;
    const std::size_t full = rowBytes * icon->Height;
    const std::size_t stored = std::min<std::size_t>(full, icon->dwNumBytes - icon->andOffset);
    if (stored < full / 2)
        return {};
    std::vector<BYTE> bits(icon->lpAND(), icon->lpAND() + stored);
    bits.resize(full, 0);
    Image mask(static_cast<int>(icon->Width), static_cast<int>(icon->Height));
    for (int y = 0; y < mask.height; ++y) {
        const BYTE* row = rowFromTop(bits.data(), rowBytes, icon->Height, y);
        for (int x = 0; x < mask.width; ++x)
            mask.setPixel(x, y, paletteIndex(row, x, 1) ? 0xFFFFFFFFu : 0xFF000000u);
    }
    return mask;
}

Image CIconLoader::MakeIconFromResource(unsigned index)
{
    Image icon = MakeBitmapFromResource(index);
    const Image mask = icon.isNull() ? Image() : MakeMaskBitmapFromResource(index);
    if (mask.isNull())
        return {};
    for (std::size_t i = 0; i < icon.pixels.size(); ++i)
        if ((mask.pixels[i] & 0xFFFFFF) != 0)
            icon.pixels[i] = 0;
    return icon;
}
