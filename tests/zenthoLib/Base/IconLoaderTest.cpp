/*
 * Tests CIconLoader against icon files built byte by byte with the ico helpers, written to a
 * temporary folder and loaded through their Windows-form path. ReadIconFromICOFile checks the
 * header, the directory and every image. When it refuses a file, the loader is left empty even
 * after an earlier good load. The Make...FromResource methods turn one loaded image into an Image
 * and give a null Image on failure. A failed colour bitmap reports the system message through the
 * library's message handler, which MessageCatcher records.
 */
#include "zenthoLib/Base/IconLoader.h"
#include "zenthoLib/Base/LibMessage.h"
#include "platform/NativePath.h"
#include "support/IcoFile.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

using ico::Bytes;

// Collects the library's message boxes while a test runs.
class MessageCatcher {
public:
    // Installs a handler that appends each text and caption pair to messages.
    MessageCatcher()
    {
        setLibMessageHandler([this](const CString& text, const CString& caption) {
            messages.emplace_back(text.str(), caption.str());
        });
    }
    // Resets to an empty handler, so once a nested catcher ends, an outer one receives nothing
    // more.
    ~MessageCatcher() { setLibMessageHandler({}); }
    std::vector<std::pair<std::string, std::string>> messages;
};

class IconLoaderTest : public ::testing::Test {
protected:
    // Writes the bytes as a file and loads it through its Windows-form name.
    bool load(const Bytes& bytes)
    {
        // Every call rewrites the same file name, so each load replaces the previous one on disk
        // and in the loader.
        ico::writeFile(dir.file("test.ico"), bytes);
        return loader.ReadIconFromICOFile(fromNativePath(dir.file("test.ico")));
    }
    // The state a refused load must leave behind: not valid and holding no images.
    void expectEmpty()
    {
        EXPECT_FALSE(loader.IsValid());
        EXPECT_EQ(loader.GetIconsCount(), 0u);
    }

    TempDir dir;
    CIconLoader loader;
};

// Builds only the six-byte header: reserved word, type word (1 for icons and 2 for the cursor
// case) and image count.
Bytes headerOnly(unsigned reserved, unsigned type, unsigned count)
{
    Bytes out;
    ico::put16(out, reserved);
    ico::put16(out, type);
    ico::put16(out, count);
    return out;
}

TEST_F(IconLoaderTest, RefusesWrongHeadersAndShortDirectories)
{
    const std::vector<std::pair<const char*, Bytes>> cases = {
        {"empty file", {}},
        {"half a word", {0}},
        {"reserved word not 0", headerOnly(1, 1, 0)},
        {"cursor file", headerOnly(0, 2, 0)},
        {"no count", {0, 0, 1, 0}},
        {"count but no directory", headerOnly(0, 1, 1)},
        {"directory one byte short", [] {
             Bytes b = ico::standardIcon();
             // Keeps the header and all but the last byte of two 16-byte directory entries, 6 + 32
             // - 1 = 37 bytes.
             b.resize(6 + 2 * 16 - 1);
             return b;
         }()},
    };
    for (const auto& [name, bytes] : cases) {
        // A good file is loaded first each time, so the check below shows a refused load also
        // clears what was loaded before.
        ASSERT_TRUE(load(ico::standardIcon())) << name;
        EXPECT_FALSE(load(bytes)) << name;
        expectEmpty();
    }
    // A missing file and a folder path are both refused and leave the loader empty.
    EXPECT_FALSE(loader.ReadIconFromICOFile(fromNativePath(dir.file("missing.ico"))));
    EXPECT_FALSE(loader.ReadIconFromICOFile(fromNativePath(dir.path().string())));
    expectEmpty();
}

TEST_F(IconLoaderTest, CountZeroIsAValidFileWithoutImages)
{
    ASSERT_TRUE(load(headerOnly(0, 1, 0)));
    EXPECT_TRUE(loader.IsValid());
    EXPECT_EQ(loader.GetIconsCount(), 0u);
    SIZE size{1, 1};
    // With no images, GetSize for index 0 fails and resets the size, so cx becomes 0 instead of
    // keeping 1.
    EXPECT_FALSE(loader.GetSize(0, size));
    EXPECT_EQ(size.cx, 0);
    EXPECT_TRUE(loader.MakeIconFromResource(0).isNull());
}

TEST_F(IconLoaderTest, RefusesImagesOutsideTheFile)
{
    const Bytes image = ico::bitmapImage({});
    // end is the byte just past the only image: the header, one directory entry, then the image.
    const std::uint32_t end = static_cast<std::uint32_t>(6 + 16 + image.size());
    // The two 0xFFFFFFF0 cases give an offset plus size that passes 32 bits, and they must be
    // refused like the plain overruns.
    const std::vector<std::pair<const char*, ico::Entry>> cases = {
        {"offset past the end", {image, end + 10}},
        {"size reaching past the end", {image, std::nullopt, static_cast<std::uint32_t>(image.size() + 1)}},
        {"huge size", {image, std::nullopt, 0xFFFFFFF0u}},
        {"huge offset", {image, 0xFFFFFFF0u}},
    };
    for (const auto& [name, entry] : cases) {
        // The first entry is a good image, so each file fails only because of the entry under
        // test.
        EXPECT_FALSE(load(ico::iconFile({{image}, entry}))) << name;
        expectEmpty();
    }
}

TEST_F(IconLoaderTest, SizesComeFromEachImagesOwnHeader)
{
    ASSERT_TRUE(load(ico::iconFile({{ico::bitmapImage({16, 16, 4})}, {ico::bitmapImage({32, 32, 4})}})));
    ASSERT_EQ(loader.GetIconsCount(), 2u);
    SIZE small{}, big{};
    ASSERT_TRUE(loader.GetSize(0, small));
    ASSERT_TRUE(loader.GetSize(1, big));
    EXPECT_EQ(std::make_pair(small.cx, small.cy), std::make_pair(16, 16));
    EXPECT_EQ(std::make_pair(big.cx, big.cy), std::make_pair(32, 32));
}

// Every depth and odd widths whose rows are padded: the icon shows the
// picture the right way up, with the transparent half where the mask says.
TEST_F(IconLoaderTest, IconsKeepPictureAndTransparencyAtEveryDepth)
{
    // Covers depths from 1 to 32 bits, and widths 7 and 11 whose rows end with padding.
    const std::vector<ico::ImageOptions> images = {
        {16, 16, 1}, {16, 16, 4}, {32, 32, 4}, {32, 32, 8}, {16, 16, 16}, {16, 16, 24},
        {32, 32, 32}, {7, 9, 4}, {11, 11, 4}, {7, 9, 24},
    };
    std::vector<ico::Entry> entries;
    for (const auto& options : images)
        entries.emplace_back(ico::bitmapImage(options));
    ASSERT_TRUE(load(ico::iconFile(entries)));
    for (unsigned i = 0; i < images.size(); ++i) {
        const int w = images[i].width, h = images[i].height;
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h) + " at " + std::to_string(images[i].bitCount));
        const Image icon = loader.MakeIconFromResource(i);
        ASSERT_EQ(std::make_pair(icon.width, icon.height), std::make_pair(w, h));
        // Green at the top left and red at the bottom left show the rows are not flipped. The
        // right column is where the mask is transparent, and it reads 0 there.
        EXPECT_EQ(icon.pixel(0, 0), ico::green);
        EXPECT_EQ(icon.pixel(0, h - 1), ico::red);
        EXPECT_EQ(icon.pixel(w - 1, 0), 0u);
        EXPECT_EQ(icon.pixel(w - 1, h - 1), 0u);

        // The colour picture is opaque where the mask makes the icon transparent.
        const Image color = loader.MakeBitmapFromResource(i);
        ASSERT_EQ(std::make_pair(color.width, color.height), std::make_pair(w, h));
        // The colour bitmap ignores the mask, so the pixel that is 0 in the icon is still red
        // here.
        EXPECT_EQ(color.pixel(w - 1, h - 1), ico::red);
    }
}

// A 32-bit image whose alpha bytes are not all 0 keeps its alpha, where the
// mask leaves it; one whose alpha bytes are all 0 is opaque (the 32-bit case above).
TEST_F(IconLoaderTest, ThirtyTwoBitImagesKeepTheirAlpha)
{
    Bytes image = ico::bitmapImage({4, 2, 32});
    const std::size_t bottomRowFirstPixelAlpha = 40 + 3; // rows are stored bottom-up
    // One non-zero alpha byte makes the whole image count as having alpha, so per-pixel alpha is
    // kept instead of made opaque.
    image[bottomRowFirstPixelAlpha] = 0x80;
    ASSERT_TRUE(load(ico::iconFile({{image}})));
    const Image icon = loader.MakeIconFromResource(0);
    ASSERT_EQ(std::make_pair(icon.width, icon.height), std::make_pair(4, 2));
    // The pixel keeps its red colour with 0x80 in the top byte as its alpha.
    EXPECT_EQ(icon.pixel(0, 1), (ico::red & 0xFFFFFF) | 0x80000000u);
    EXPECT_EQ(icon.pixel(1, 1), ico::red & 0xFFFFFF) << "alpha 0 is transparent in an image with alpha";
    // The top row keeps alpha 0, since only one alpha byte was set.
    EXPECT_EQ(icon.pixel(0, 0), ico::green & 0xFFFFFF);
    EXPECT_EQ(icon.pixel(3, 1), 0u) << "the mask's transparent half";
}

TEST_F(IconLoaderTest, ShortMaskIsUsedDownToHalfItsSize)
{
    // A 16-pixel mask row is 2 bytes padded to 4, so 16 rows take 64 bytes.
    const std::size_t full = 16 * 4;
    // Without its last byte (row padding) the top row is still there; with half, only the bottom rows are.
    for (const auto& [stored, topRowStored] : {std::pair{full - 1, true}, std::pair{full / 2, false}}) {
        // The last option sets how many mask bytes the file stores.
        ASSERT_TRUE(load(ico::iconFile({{ico::bitmapImage({16, 16, 4, 40, 0, stored})}})));
        const Image mask = loader.MakeMaskBitmapFromResource(0);
        ASSERT_EQ(std::make_pair(mask.width, mask.height), std::make_pair(16, 16)) << stored;
        // Mask pixels come out opaque white where the mask bit is set and opaque black where it is
        // clear.
        EXPECT_EQ(mask.pixel(15, 15), 0xFFFFFFFFu);
        EXPECT_EQ(mask.pixel(0, 15), 0xFF000000u);
        // Rows the file lacks stay opaque.
        EXPECT_EQ(mask.pixel(15, 0), topRowStored ? 0xFFFFFFFFu : 0xFF000000u) << stored;
    }
    // One byte under half the mask is too little: the file loads, but neither a mask nor an icon
    // can be made from it.
    ASSERT_TRUE(load(ico::iconFile({{ico::bitmapImage({16, 16, 4, 40, 0, full / 2 - 1})}})));
    EXPECT_TRUE(loader.MakeMaskBitmapFromResource(0).isNull());
    EXPECT_TRUE(loader.MakeIconFromResource(0).isNull());
}

TEST_F(IconLoaderTest, RefusesImagesThatAreNotPlainBitmaps)
{
    // Stores no mask at all and then drops the last colour byte.
    Bytes shortColorRows = ico::bitmapImage({16, 16, 4, 40, 0, 0});
    shortColorRows.resize(shortColorRows.size() - 1);
    // An eight-byte PNG signature padded to 200 bytes is refused like the other images that are
    // not plain bitmaps.
    Bytes png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    png.resize(200, 0);
    const std::vector<std::pair<const char*, Bytes>> cases = {
        {"colour rows one byte short", shortColorRows},
        {"shorter than a header", Bytes(39, 0)},
        {"header size 12", ico::bitmapImage({16, 16, 4, 12})},
        {"header size 4000", ico::bitmapImage({16, 16, 4, 4000})},
        {"run-length compressed", ico::bitmapImage({16, 16, 8, 40, 1})},
        {"bit fields", ico::bitmapImage({16, 16, 32, 40, 3})},
        {"png image", png},
        {"width 0", ico::bitmapImage({0, 16, 4})},
        {"height 0", ico::bitmapImage({16, 0, 4})},
        {"width 100000", ico::bitmapImage({100000, 1, 1})},
    };
    for (const auto& [name, image] : cases) {
        // The first image is good, so one bad image is enough to refuse the whole file.
        EXPECT_FALSE(load(ico::iconFile({{ico::bitmapImage({})}, {image}}))) << name;
        expectEmpty();
    }
}

TEST_F(IconLoaderTest, FailedColourBitmapShowsTheSystemErrorAndLeavesTheImageIntact)
{
    MessageCatcher catcher;
    // Two bits per pixel loads, but no display can make a bitmap of it.
    ASSERT_TRUE(load(ico::iconFile({{ico::bitmapImage({16, 16, 2})}})));
    // Each failed call shows its own message, so two colour bitmaps and one icon give three
    // messages.
    EXPECT_TRUE(loader.MakeBitmapFromResource(0).isNull());
    EXPECT_TRUE(loader.MakeBitmapFromResource(0).isNull());
    EXPECT_TRUE(loader.MakeIconFromResource(0).isNull());
    ASSERT_EQ(catcher.messages.size(), 3u);
    // The text is the system message for the failed call, captioned "Error".
    EXPECT_EQ(catcher.messages[0], std::make_pair(std::string("The parameter is incorrect."), std::string("Error")));

    // The header still counts colour and mask rows: the mask is the full image height.
    EXPECT_EQ(loader.MakeMaskBitmapFromResource(0).height, 16);
    SIZE size{};
    ASSERT_TRUE(loader.GetSize(0, size));
    EXPECT_EQ(size.cy, 16);
}

// Every truncation of a small file fails cleanly; every single-byte change
// loads or fails without touching memory it does not own (run under the sanitizers).
TEST_F(IconLoaderTest, SurvivesEveryTruncationAndByteChange)
{
    // Two images of different depth and size give a small file with many places to cut or change.
    const Bytes good = ico::iconFile({{ico::bitmapImage({16, 16, 1})}, {ico::bitmapImage({7, 9, 4})}});
    // Every proper prefix is refused, from the empty file up to one byte short.
    for (std::size_t length = 0; length < good.size(); ++length) {
        EXPECT_FALSE(load(Bytes(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(length)))) << length;
        expectEmpty();
    }
    // Changed bytes can reach the colour-bitmap path, and this catcher keeps its messages out of
    // the run.
    MessageCatcher quiet;
    for (std::size_t at = 0; at < good.size(); ++at)
        for (const std::uint8_t value : {0x00, 0xFF}) {
            Bytes changed = good;
            changed[at] = value;
            // Files that still load have every image turned into an icon and a mask. The results
            // are ignored, since only memory access matters here.
            if (!load(changed))
                continue;
            for (unsigned i = 0; i < loader.GetIconsCount(); ++i) {
                loader.MakeIconFromResource(i);
                loader.MakeMaskBitmapFromResource(i);
            }
        }
}

} // namespace
