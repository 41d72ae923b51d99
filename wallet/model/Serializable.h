// Something that is stored as one record of the wallet file and remembers
// where its current record lies.
#pragma once

#include "zenthoLib/Base/InputStream.h"
#include "zenthoLib/Base/OutputStream.h"

#include <cstdint>

class TreeContext;

class Serializable {
public:
    // The offset of a node that has never been written.
    static constexpr std::uint32_t kNoPosition = 0xFFFFFFFFu;

    virtual ~Serializable() = default;

    // The record in the given version, read with the tree's context.
    virtual bool load(ZenthoIO::CInputStream& in, unsigned int version, TreeContext& context) = 0;
    // The record as the context writes it (its version, the tree's icons and
    // sealing); notes where it was written.
    virtual bool save(COutputStream& out, const TreeContext& context) = 0;
    // A deep copy that the caller owns; null when no complete copy could be made.
    virtual Serializable* clone() = 0;

    int getTypeId() const { return typeId; }
    // The offset of the current record.
    std::uint32_t getPosition() const { return position; }
    void setPosition(std::uint32_t offset) { position = offset; }
    // The offset of the record last written in `context`: while it rewrites
    // the tree into a new file, the offset in the new file.
    std::uint32_t positionIn(const TreeContext& context) const;
    void setPositionIn(const TreeContext& context, std::uint32_t offset);
    // The offset of the record the node was read from, whatever the mode.
    void setRecordPosition(std::uint32_t offset)
    {
        position = offset;
        pendingPosition = kNoPosition;
    }
    // Makes the offset noted during a rewrite the current one.
    void commitPendingPosition();

protected:
    Serializable(int typeId, std::uint32_t position) : typeId(typeId), position(position) {}
    Serializable(const Serializable&) = default;
    Serializable& operator=(const Serializable&) = default;

    // Notes the stream's current offset as this node's record offset in `context`.
    bool notePosition(COutputStream& out, const TreeContext& context);

    int typeId;
    std::uint32_t position;
    std::uint32_t pendingPosition = kNoPosition;
};
