/*
 * Tests how the image server builds and fills its icon lists from the standard and custom folders.
 * Init lays out the five special icons, the 27 card-type icons and the custom icons in name order,
 * then a variant of each non-special icon 27-plus-custom places later, loading only the special
 * ones; lookups and the background worker load the rest. The tests also cover variant pixels, the
 * messages that make init fail, recovery from broken files, and the 300-entry limit.
 */
#include "CatalogueFixture.h"

#include <algorithm>
#include <sys/stat.h>

namespace {

using IconNames::standardName;
using IconNames::customName;

TEST_F(CatalogueTest, WithoutCustomIconsHolds32PlainIconsAnd27Variants)
{
    // The second pass removes the custom folder and calls init again on the same server, which
    // must then give the same counts as with an empty folder.
    for (const bool customFolderExists : {true, false}) {
        if (!customFolderExists)
            std::filesystem::remove(customDir());
        ASSERT_TRUE(server.init(baseDir()));
        EXPECT_EQ(server.counts().standard, 5u);
        EXPECT_EQ(server.counts().types, 27u);
        EXPECT_EQ(server.counts().custom, 0u);
        // 5 special plus 27 card types plus 0 custom give 32 plain icons; each of the 27 card-type
        // icons gets a variant, so the big and small lists hold 32 + 27 = 59.
        EXPECT_EQ(server.plainCount(), 32);
        for (CExtimageList* list : {&server.bigImages(), &server.smallImages()})
            EXPECT_EQ(list->imageCount(), 59);
        for (CExtimageList* list : {&server.bigTypeImages(), &server.smallTypeImages()})
            EXPECT_EQ(list->imageCount(), 27);
        // The small list names 32 entries, one per plain icon, while it holds 59 images.
        EXPECT_EQ(server.smallImages().names().size(), 32u);
        EXPECT_TRUE(ui.messages.empty());
    }
}

TEST_F(CatalogueTest, SpecialIconsAreLoadedAndTheRestShowTheMissingIcon)
{
    ASSERT_TRUE(server.init(baseDir()));
    CAllImageList& small = server.smallImages();
    const Image missing = shippedIcon("MissingIcon.ico", 16, 16);
    EXPECT_EQ(small.image(IconNames::kMissingIconIndex), missing);
    EXPECT_EQ(small.image(0), shippedIcon("up.ico", 16, 16));
    EXPECT_EQ(server.bigImages().image(4), shippedIcon("Wallet.ico", 32, 32));
    for (int i = 0; i < small.imageCount(); ++i) {
        // Only the first five, the special icons, are loaded by init; every other entry shows the
        // missing icon until it is loaded.
        EXPECT_EQ(small.isLoaded(i), i < 5) << i;
        if (i >= 5) {
            EXPECT_EQ(small.image(i), missing) << i;
        }
    }
    // Card type t sits at position t of the card-type lists, under its own name.
    CNodeImageList& types = server.smallTypeImages();
    for (int t = 0; t < 27; ++t) {
        EXPECT_EQ(types.imageIndexAt(t), t);
        EXPECT_EQ(types.positionOf(t), t);
        EXPECT_EQ(types.nameOf(t), standardName(IconNames::kCardTypeFiles[t]));
    }
    // A lookup that may not load leaves the icon as it is.
    EXPECT_EQ(small.indexOfName(standardName("CreditCard.ico"), false), 12u);
    EXPECT_FALSE(small.isLoaded(12));
    // The same path with "standart" in lower case is not found even when loading is allowed: names
    // are compared with their case.
    EXPECT_EQ(small.indexOfName("media\\icons\\standart\\CreditCard.ico", true), CExtimageList::kNoImage);
}

TEST_F(CatalogueTest, LookingUpAnIconLoadsItWithItsCategoryVariant)
{
    ASSERT_TRUE(server.init(baseDir()));
    const CString creditCard = standardName("CreditCard.ico");
    // Here the call returns the variant index, 39 = 12 + 27, and loads plain icon 12, the variant
    // and card type 7 in both type lists, but not the neighbour 13.
    EXPECT_EQ(server.imageIndex(creditCard, false), 39);
    for (CExtimageList* list : {&server.bigImages(), &server.smallImages()}) {
        EXPECT_TRUE(list->isLoaded(12));
        EXPECT_TRUE(list->isLoaded(39));
        EXPECT_FALSE(list->isLoaded(13));
    }
    EXPECT_TRUE(server.smallTypeImages().isLoaded(7));
    EXPECT_TRUE(server.bigTypeImages().isLoaded(7));
    EXPECT_EQ(server.iconName(39), creditCard);
    EXPECT_EQ(server.imageIndex("unknown.ico", false), IconNames::kMissingIconIndex);

    // The variant is the icon with the category sign copied into its lower-left corner.
    const struct {
        CExtimageList& list;
        LONG size;
        SIZE sign;
    } sizes[] = {{server.smallImages(), 16, {7, 9}}, {server.bigImages(), 32, {11, 11}}};
    for (const auto& s : sizes) {
        const Image plain = shippedIcon("CreditCard.ico", s.size, s.size);
        const Image sign = shippedIcon("CategorySign.ico", s.sign.cx, s.sign.cy);
        EXPECT_EQ(s.list.image(12), plain);
        // The card-type list keeps the plain icon, without the sign.
        EXPECT_EQ(server.smallTypeImages().image(7), shippedIcon("CreditCard.ico", 16, 16));
        const Image variant = s.list.image(39);
        ASSERT_EQ(std::make_pair(variant.width, variant.height), std::make_pair(plain.width, plain.height));
        for (int y = 0; y < s.size; ++y)
            for (int x = 0; x < s.size; ++x) {
                // The sign is drawn at the bottom left: at size 16 with a 7x9 sign, rows 7 to 15
                // and columns 0 to 6 come from the sign, so pixel (3,10) must equal sign pixel
                // (3,3).
                const int signY = y - (s.size - s.sign.cy);
                const bool inSign = x < s.sign.cx && signY >= 0;
                const std::uint32_t expected = inSign ? sign.pixel(x, signY) : plain.pixel(x, y);
                ASSERT_EQ(variant.pixel(x, y), expected) << s.size << ": " << x << "," << y;
            }
    }
}

TEST_F(CatalogueTest, CustomFolderListsVisibleIconFilesOnly)
{
    addCustom("b.ICO");
    addCustom("a.ico");
    addCustom(".hidden.ico");
    addCustom("notes.txt");
    std::filesystem::create_directory(customDir() / "folder.ico");
    ASSERT_EQ(mkfifo((customDir() / "pipe.ico").c_str(), 0600), 0);
    ASSERT_TRUE(server.init(baseDir()));
    // Only a.ico and b.ICO count: the hidden file, the text file, the folder and the pipe are left
    // out, and the extension matches in either case.
    EXPECT_EQ(server.counts().custom, 2u);
    EXPECT_EQ(server.smallImages().imageCount(), 2 * 34 - 5);
    // Custom icons follow the 32 others in name order, a.ico at 32 before b.ICO at 33.
    EXPECT_EQ(server.iconName(32), customName("a.ico"));
    EXPECT_EQ(server.iconName(33), customName("b.ICO"));
    // With 34 plain icons there are 29 variants, so b.ICO's variant is 33 + 29 = 62, and it
    // reports the plain icon's name.
    EXPECT_EQ(server.variantIndex(33), 62);
    EXPECT_EQ(server.iconName(62), customName("b.ICO"));
}

TEST_F(CatalogueTest, CustomIconNamedLikeAStandardOneIsItsOwnIcon)
{
    addCustom("CreditCard.ico");
    ASSERT_TRUE(server.init(baseDir()));
    // The custom CreditCard.ico gets its own entry at 32 with its own pixels; the standard one at
    // 12 and card type 7 keep the shipped image.
    EXPECT_EQ(server.imageIndex(customName("CreditCard.ico"), true), 32);
    EXPECT_EQ(server.imageIndex(standardName("CreditCard.ico"), true), 12);
    const Image custom = server.smallImages().image(32);
    EXPECT_EQ(custom.pixel(0, 0), ico::green);
    EXPECT_EQ(server.smallImages().image(12), shippedIcon("CreditCard.ico", 16, 16));
    EXPECT_EQ(server.smallTypeImages().image(7), shippedIcon("CreditCard.ico", 16, 16));
}

TEST_F(CatalogueTest, BadSpecialIconStopsTheCatalogue)
{
    const struct {
        const char* file;
        ico::Bytes bytes; // empty: the file is removed
        const char* message;
    } cases[] = {
        {"Wallet.ico", {}, "Missing standart icon file - '%s'"},
        {"up.ico", {0, 0, 2, 0, 0, 0}, "Missing standart icon file - '%s'"},
        {"MissingIcon.ico", ico::iconFile({{ico::bitmapImage({32, 32, 4})}}),
         "Icon file '%s' must contains 2 icons\n(16x16 and 32x32)"},
        {"DefaultCategory.ico", ico::iconFile({{ico::bitmapImage({16, 16, 4})}, {ico::bitmapImage({48, 48, 4})}}),
         "Icon file '%s' must contains 2 icons\n(16x16 and 32x32)"},
        {"CategorySign.ico", ico::standardIcon(), "Icon file '%s' must contains 2 icons\n(16x16 and 32x32)"},
        {"DefaultCategory.ico", ico::iconFile({{ico::bitmapImage({16, 16, 2})}, {ico::bitmapImage({32, 32, 4})}}),
         "Cannot create icon 16x16 from '%s' file!"},
        {"CategorySign.ico", ico::iconFile({{ico::bitmapImage({7, 9, 4})}, {ico::bitmapImage({11, 11, 2})}}),
         "Cannot create icon 2x2 from '%s' file!"},
    };
    // Each case breaks one special file, keeps a copy here and puts it back afterwards, so every
    // case meets only its own fault and init succeeds again at the end.
    TempDir saved;
    for (const auto& c : cases) {
        const auto path = standardDir() / c.file;
        const auto copy = saved.path() / c.file;
        std::filesystem::copy_file(path, copy, std::filesystem::copy_options::overwrite_existing);
        if (c.bytes.empty())
            std::filesystem::remove(path);
        else
            ico::writeFile(path.string(), c.bytes);
        ui.messages.clear();
        EXPECT_FALSE(server.init(baseDir())) << c.file;
        const CString name = standardName(c.file);
        EXPECT_EQ(ui.messages, std::vector<std::string>{FormatString(c.message, fullPath(name).GetString()).str()})
            << c.file;
        std::filesystem::copy_file(copy, path, std::filesystem::copy_options::overwrite_existing);
    }
    EXPECT_TRUE(server.init(baseDir()));
}

TEST_F(CatalogueTest, BackgroundLoadingLoadsEveryIconAndMovesOnAfterAFailure)
{
    std::filesystem::remove(standardDir() / "Password.ico");
    addCustom("OnlyOne.ico", ico::iconFile({{ico::bitmapImage({16, 16, 4})}}));
    addCustom("Good.ico");
    ASSERT_TRUE(server.init(baseDir()));
    server.startBackgroundLoading();
    server.waitUntilAllLoaded();
    server.waitUntilAllLoaded(); // the event lets later waiters through too
    EXPECT_TRUE(server.allLoaded());
    const std::vector<std::string> expected = {
        FormatString("Missing standart icon file - '%s'", fullPath("media\\icons\\Standart\\Password.ico").GetString()).str(),
        FormatString("Icon file '%s' must contains 2 icons\n(16x16 and 32x32)",
                     fullPath("media\\icons\\Custom\\OnlyOne.ico").GetString()).str(),
    };
    // Both failures are reported, the standard file before the custom one, so the worker went on
    // after the first.
    EXPECT_EQ(ui.messages, expected);

    // Card type 19 sits at plain index 5 + 19 = 24.
    const int password = IconNames::cardTypeIconIndex(19);
    const int onlyOne = static_cast<int>(server.smallImages().indexOfName(customName("OnlyOne.ico"), false));
    const std::vector<int> broken = {password, server.variantIndex(password), onlyOne, server.variantIndex(onlyOne)};
    const Image missing = server.smallImages().image(IconNames::kMissingIconIndex);
    for (int i = 0; i < server.bigImages().imageCount(); ++i) {
        const bool isBroken = std::find(broken.begin(), broken.end(), i) != broken.end();
        // Just the two broken icons and their variants stay unloaded and show the missing image;
        // every other entry is loaded.
        EXPECT_EQ(server.bigImages().isLoaded(i), !isBroken) << i;
        if (isBroken) {
            EXPECT_EQ(server.smallImages().image(i), missing) << i;
        }
    }
    EXPECT_FALSE(server.smallTypeImages().isLoaded(19));

    // Asking again for a broken icon tries again, with its message.
    server.imageIndex(standardName("Password.ico"), true);
    // The retry reads the file again and adds a third message.
    EXPECT_EQ(ui.messages.size(), 3u);
}

TEST_F(CatalogueTest, At121CustomIconsTheListsAreFullAndTheApplicationQuits)
{
    for (int i = 0; i < 120; ++i)
        addCustom("icon" + std::to_string(i) + ".ico", {});
    ASSERT_TRUE(server.init(baseDir()));
    // 120 custom icons give 5 + 27 + 120 = 152 plain icons and 147 variants, 299 entries; the
    // files are empty and init still succeeds with them.
    EXPECT_EQ(server.smallImages().imageCount(), 299);
    EXPECT_TRUE(ui.messages.empty());

    addCustom("icon120.ico", {});
    // One more would need 2 x 153 - 5 = 301 entries; the lists stop at 300, init fails with the
    // message and the interface is asked to quit with -1.
    EXPECT_FALSE(server.init(baseDir()));
    EXPECT_EQ(ui.messages, std::vector<std::string>{"Maximum number 300 icons is reached. Remove some and try again!"});
    EXPECT_EQ(ui.quitRequests, std::vector<int>{-1});
    EXPECT_EQ(server.smallImages().imageCount(), 300);
}

} // namespace
