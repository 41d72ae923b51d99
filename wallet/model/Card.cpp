/*
 * Saves and loads the display part of a card's record: save() writes, after notePosition(), the
 * type id, the node part, colours, settings, packed flags and paths, and load() reads the same
 * fields from the node part on.
 */
#include "Card.h"

#include "StreamValues.h"
#include "images/IconNames.h"

namespace {

// The display flags packed into one word.
constexpr unsigned int kPlayOnOpenBit = 1u << 0;
constexpr unsigned int kShowIconBit = 1u << 1;
constexpr unsigned int kReservedBit = 1u << 2;
constexpr unsigned int kBorderBit = 1u << 3;

// An empty stored path means none, since save() writes an empty string for a missing path.
std::optional<CString> pathFromStored(CString stored)
{
    if (stored.IsEmpty())
        return std::nullopt;
    return stored;
}

} // namespace

CCard::CCard(int typeId, std::uint32_t position) : CNode(typeId, position)
{
    iconIndex = IconNames::cardTypeIconIndex(typeId);
}

bool CCard::save(COutputStream& out, const TreeContext& context)
{
    // With only playOnOpen and border set, this gives 1 | 8 = 9.
    const unsigned int flags = (playOnOpen ? kPlayOnOpenBit : 0) | (showIcon ? kShowIconBit : 0) | (reservedFlag ? kReservedBit : 0) |
                               (border ? kBorderBit : 0);
    return notePosition(out, context) && write(out, typeId) && CNode::save(out, context) &&
           write(out, static_cast<unsigned int>(cardColor)) && write(out, static_cast<unsigned int>(textColor)) &&
           write(out, hiddenMode) && write(out, cornerSetting) && write(out, flags) &&
           write(out, picturePath.value_or(CString())) && write(out, soundPath.value_or(CString())) &&
           write(out, picturePlacement);
}

bool CCard::load(ZenthoIO::CInputStream& in, unsigned int version, TreeContext& context)
{
    unsigned int card = 0, text = 0, flags = 0;
    CString picture, sound;
    // On a failed read, fields read straight into members may already have changed.
    if (!(CNode::load(in, version, context) && read(in, card) && read(in, text) && read(in, hiddenMode) &&
          read(in, cornerSetting) && read(in, flags) && read(in, picture) && read(in, sound) &&
          read(in, picturePlacement)))
        return false;
    cardColor = card;
    textColor = text;
    // An unknown hidden mode becomes kNothingHidden in every version; corner setting and placement
    // are corrected only before version 2.
    if (hiddenMode < kNothingHidden || hiddenMode > kHideHidden)
        hiddenMode = kNothingHidden;
    const bool legacy = version < 2;
    if (legacy && cornerSetting != 0 && cornerSetting != 1)
        cornerSetting = 0;
    // Before version 2, a placement outside 0 to 10 becomes the centred cell.
    if (legacy && (picturePlacement < kNoPicture || picturePlacement > kTiledPicture))
        picturePlacement = kCentredPicture;
    playOnOpen = (flags & kPlayOnOpenBit) != 0;
    showIcon = (flags & kShowIconBit) != 0;
    reservedFlag = (flags & kReservedBit) != 0;
    border = (flags & kBorderBit) != 0;
    picturePath = pathFromStored(std::move(picture));
    soundPath = pathFromStored(std::move(sound));
    return true;
}
