/*
 * Builds the icon catalogue's four image lists. The special icons are read from disk at once,
 * while the card-type and custom icons only get names and empty slots. Each plain icon from index
 * 5 on gets a category variant, stored behind the plain ones. fillLists then adds every entry to
 * the small and big catalogue lists, and card-type entries to the type lists too, with the missing
 * icon standing in for slots not yet read. CreateIcon later reads one named icon and replaces its
 * plain image, its variant and its type image in place, through the list pointers that load set.
 */
#include "ImageLoader.h"

#include "AllImageList.h"
#include "IconNames.h"
#include "ImageTexts.h"
#include "NodeImageList.h"
#include "platform/DirectoryListing.h"
#include "zenthoLib/Base/IconLoader.h"
#include "zenthoLib/Base/PathUtil.h"
#include "zenthoLib/Base/UserInterface.h"

// The two images an icon file must hold, and the numbers its creation
// failures show for each (the size for icons, 1 and 2 for the sign).
struct CImageLoader::RequiredSizes {
    SIZE small;
    SIZE big;
    int smallTag;
    int bigTag;
};

namespace {

// Folders and hidden, system or temporary files in the custom folder are not taken as icons.
constexpr DWORD kSkippedAttributes = FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM
    | FILE_ATTRIBUTE_TEMPORARY;

bool isCardTypeIndex(int index)
{
    return index >= IconNames::kSpecialCount && index < IconNames::kSpecialCount + IconNames::kCardTypeCount;
}

// The last image of the file with exactly this size, -1 when there is none.
int lastImageOfSize(const CIconLoader& iconLoader, SIZE wanted)
{
    int found = -1;
    // The scan goes on after a match, so of several images of the wanted size the last one is
    // used.
    for (UINT i = 0; i < iconLoader.GetIconsCount(); ++i) {
        SIZE size{};
        if (iconLoader.GetSize(i, size) && size.cx == wanted.cx && size.cy == wanted.cy)
            found = static_cast<int>(i);
    }
    return found;
}

// A copy of the icon with the sign's pixels, transparent ones too, in its lower-left corner.
Image withSign(const Image& icon, const Image& sign)
{
    Image copy = icon;
    // The sign is pasted at the bottom-left: a 16 × 16 icon takes the 7 × 9 sign at row 7.
    copy.paste(sign, 0, icon.height - sign.height);
    return copy;
}

} // namespace

CImageLoader::CImageLoader(const CString& baseDir, IUserInterface& ui) : m_baseDir(baseDir), m_ui(ui) {}

CImageLoader::~CImageLoader() = default;

void CImageLoader::show(const CString& text) { m_ui.messageBox(text, MessageButtons::Ok | MessageIcon::Error); }

bool CImageLoader::load(CAllImageList& bigAll, CAllImageList& smallAll, CNodeImageList& bigTypes,
                        CNodeImageList& smallTypes, IconCounts& counts)
{
    m_bigAll = &bigAll;
    m_smallAll = &smallAll;
    m_bigTypes = &bigTypes;
    m_smallTypes = &smallTypes;
    // The special icons must load first, because fillLists takes the missing icon and
    // makeCategoryVariants takes the category sign from them. On failure the collected icons and
    // counts are cleared.
    if (!loadSpecialIcons()) {
        release();
        return false;
    }
    registerCardTypeIcons();
    registerCustomIcons();
    makeCategoryVariants();
    if (!fillLists()) {
        release();
        return false;
    }
    counts = m_counts;
    return true;
}

void CImageLoader::release()
{
    m_icons.clear();
    m_names.clear();
    m_counts = IconCounts{};
}

bool CImageLoader::loadSpecialIcons()
{
    CIconLoader iconLoader;
    for (int index = 0; index < IconNames::kSpecialCount; ++index) {
        const CString name = IconNames::standardName(IconNames::kSpecialFiles[index]);
        CString fullPath = m_baseDir;
        CUtil::AppendPath(fullPath, name);
        IconImages icons;
        const bool read = index == IconNames::kCategorySignIndex ? LoadCategorySignBitmaps(fullPath, iconLoader, icons)
                                                                 : LoadBitmaps(fullPath, iconLoader, icons);
        if (!read)
            return false;
        m_icons.push_back(std::move(icons));
        m_names.push_back(name);
    }
    m_counts.standard = IconNames::kSpecialCount;
    return true;
}

void CImageLoader::registerCardTypeIcons()
{
    for (const char* file : IconNames::kCardTypeFiles) {
        // An empty slot: nothing is read from the file here.
        m_icons.emplace_back();
        m_names.push_back(IconNames::standardName(file));
    }
    m_counts.types = IconNames::kCardTypeCount;
}

std::vector<CString> customIconFiles(const CString& baseDir)
{
    CString folder = baseDir;
    CUtil::AppendPath(folder, IconNames::kCustomFolder);
    std::vector<CString> files;
    for (const FoundFile& file : findFiles(folder, "*.ico")) {
        if (!(file.attributes & kSkippedAttributes))
            files.push_back(file.name);
    }
    return files;
}

void CImageLoader::registerCustomIcons()
{
    for (const CString& file : customIconFiles(m_baseDir)) {
        m_icons.emplace_back();
        m_names.push_back(IconNames::customName(file));
        ++m_counts.custom;
    }
}

IconImages CImageLoader::makeVariant(const IconImages& plain) const
{
    const IconImages& sign = m_icons[IconNames::kCategorySignIndex];
    return IconImages{withSign(plain.small, sign.small), withSign(plain.big, sign.big)};
}

void CImageLoader::makeCategoryVariants()
{
    const int plainCount = m_counts.plainCount();
    for (int i = IconNames::kSpecialCount; i < plainCount; ++i) {
        const IconImages& plain = m_icons[static_cast<std::size_t>(i)];
        // Variants are appended in the order of i, so the variant of plain index i sits at
        // plainCount + i − 5. An unread plain gets an empty variant, and the variant reuses its
        // plain's name.
        m_icons.push_back(plain.isLoaded() ? makeVariant(plain) : IconImages{});
        m_names.push_back(m_names[static_cast<std::size_t>(i)]);
    }
}

bool CImageLoader::fillLists()
{
    const IconImages& missing = m_icons[IconNames::kMissingIconIndex];
    for (std::size_t i = 0; i < m_icons.size(); ++i) {
        const int index = static_cast<int>(i);
        const bool loaded = m_icons[i].isLoaded();
        const IconImages& icons = loaded ? m_icons[i] : missing;
        const CString& name = m_names[i];
        // The small and big lists are filled in step, so each entry gets the same index in both,
        // and the first add that returns -1 ends the fill. Card-type entries go into the type
        // lists at their type id, index − 5. A variant shares its plain's name, so the name maps
        // keep the plain index for it.
        if (m_smallAll->add(icons.small, name, loaded) < 0 ||
            (isCardTypeIndex(index) &&
             m_smallTypes->addAt(icons.small, index - IconNames::kSpecialCount, name, loaded) < 0) ||
            m_bigAll->add(icons.big, name, loaded) < 0 ||
            (isCardTypeIndex(index) &&
             m_bigTypes->addAt(icons.big, index - IconNames::kSpecialCount, name, loaded) < 0))
            return false;
    }
    return true;
}

bool CImageLoader::LoadBitmaps(const CString& fullPath, CIconLoader& iconLoader, IconImages& out)
{
    static constexpr RequiredSizes iconSizes{{16, 16}, {32, 32}, 16, 32};
    return readImagePair(fullPath, iconLoader, iconSizes, out);
}

bool CImageLoader::LoadCategorySignBitmaps(const CString& fullPath, CIconLoader& iconLoader, IconImages& out)
{
    static constexpr RequiredSizes signSizes{{7, 9}, {11, 11}, 1, 2};
    return readImagePair(fullPath, iconLoader, signSizes, out);
}

bool CImageLoader::readImagePair(const CString& fullPath, CIconLoader& iconLoader, const RequiredSizes& sizes,
                                 IconImages& out)
{
    if (!iconLoader.ReadIconFromICOFile(fullPath)) {
        show(FormatString(ImageTexts::kMissingStandardIcon, fullPath.GetString()));
        return false;
    }
    const int small = lastImageOfSize(iconLoader, sizes.small);
    const int big = lastImageOfSize(iconLoader, sizes.big);
    // The file must hold at least two images, including one of each required size, such as 16 × 16
    // and 32 × 32 for an icon.
    if (iconLoader.GetIconsCount() < 2 || small < 0 || big < 0) {
        show(FormatString(ImageTexts::kNeedsTwoSizes, fullPath.GetString()));
        return false;
    }
    IconImages read;
    read.small = iconLoader.MakeIconFromResource(static_cast<unsigned>(small));
    if (read.small.isNull()) {
        show(FormatString(ImageTexts::kCannotCreateIconOfSize, sizes.smallTag, sizes.smallTag, fullPath.GetString()));
        return false;
    }
    read.big = iconLoader.MakeIconFromResource(static_cast<unsigned>(big));
    if (read.big.isNull()) {
        show(FormatString(ImageTexts::kCannotCreateIconOfSize, sizes.bigTag, sizes.bigTag, fullPath.GetString()));
        return false;
    }
    // out is written only when both images were made, so a failed read leaves it as it was.
    out = std::move(read);
    return true;
}

bool CImageLoader::CreateIcon(const CString& name)
{
    // Before load sets the lists, or for a name not in the small list, there is nothing to
    // replace.
    const DWORD index = m_smallAll ? m_smallAll->indexOfName(name, false) : CExtimageList::kNoImage;
    if (index == CExtimageList::kNoImage)
        return false;
    const int plain = static_cast<int>(index);
    // With 40 plain icons, makeCategoryVariants placed the variant of plain index 7 at 42.
    const int variantIndex = IconIndexing::variantIndex(m_counts.plainCount(), plain);
    const DWORD typeIndex = m_smallTypes->indexOfName(name, false);

    CString fullPath = m_baseDir;
    CUtil::AppendPath(fullPath, name);
    CIconLoader iconLoader;
    IconImages icons;
    if (!LoadBitmaps(fullPath, iconLoader, icons))
        return false;
    // The variant is rebuilt from the icon just read, since its slot held an empty entry or the
    // missing icon.
    const IconImages variant = makeVariant(icons);
    const struct {
        const Image& icon;
        const Image& variant;
        CAllImageList& all;
        CNodeImageList& types;
    } sizes[] = {
        {icons.small, variant.small, *m_smallAll, *m_smallTypes},
        {icons.big, variant.big, *m_bigAll, *m_bigTypes},
    };
    for (const auto& size : sizes) {
        size.all.replace(plain, size.icon);
        size.all.replace(variantIndex, size.variant);
        // Only card-type names have an entry in the type lists; replace also marks each replaced
        // image as loaded.
        if (typeIndex != CExtimageList::kNoImage)
            size.types.replace(static_cast<int>(typeIndex), size.icon);
    }
    return true;
}
