/*
 * Records, beside the images appended to the base list, the mapping from card-type position to
 * image index and back, plus each image's name. These are fixed arrays of kSlots entries, with -1
 * meaning none.
 */
#include "NodeImageList.h"

namespace {

bool inSlots(int i) { return i >= 0 && i < CNodeImageList::kSlots; }

} // namespace

CNodeImageList::CNodeImageList(CImageServer& server, int side) : CExtimageList(server, side)
{
    m_positionToIndex.fill(-1);
    m_indexToPosition.fill(-1);
    m_nameMap.reserve(56);
}

int CNodeImageList::addAt(const Image& icon, int position, const CString& name, bool loaded)
{
    if (!inSlots(position))
        return -1;
    const int index = append(icon, loaded);
    // An index outside the slots, such as -1 at the image limit, is returned without being
    // recorded, so no array is written out of range.
    if (!inSlots(index))
        return index;
    m_positionToIndex[static_cast<std::size_t>(position)] = index;
    m_indexToPosition[static_cast<std::size_t>(index)] = position;
    m_indexToName[static_cast<std::size_t>(index)] = name;
    // The map keeps only the latest index per name.
    m_nameMap[name] = index;
    return index;
}

int CNodeImageList::imageIndexAt(int position) const
{
    return inSlots(position) ? m_positionToIndex[static_cast<std::size_t>(position)] : -1;
}

int CNodeImageList::positionOf(int index) const
{
    return inSlots(index) ? m_indexToPosition[static_cast<std::size_t>(index)] : -1;
}

CString CNodeImageList::nameOf(int index) const
{
    return inSlots(index) ? m_indexToName[static_cast<std::size_t>(index)] : CString();
}
