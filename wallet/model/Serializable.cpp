/*
 * Keeps two record offsets for a node: the current one, and a pending one noted while a rewrite
 * writes the tree to a new file. The context's rewriting flag decides which one is read or set.
 * commitPendingPosition makes a pending offset current once the rewrite is done.
 */
#include "Serializable.h"

#include "TreeContext.h"

std::uint32_t Serializable::positionIn(const TreeContext& context) const
{
    return context.rewriting ? pendingPosition : position;
}

void Serializable::setPositionIn(const TreeContext& context, std::uint32_t offset)
{
    if (context.rewriting)
        pendingPosition = offset;
    else
        position = offset;
}

void Serializable::commitPendingPosition()
{
    // A node that was not written during the rewrite keeps its old offset.
    if (pendingPosition != kNoPosition)
        position = pendingPosition;
    pendingPosition = kNoPosition;
}

bool Serializable::notePosition(COutputStream& out, const TreeContext& context)
{
    std::uint32_t offset = 0;
    if (!out.getCurrentStreamPosition(offset))
        return false;
    setPositionIn(context, offset);
    return true;
}
