// What a node tree is read and written with beyond its nodes: the version of
// the records, whether the tree is being written into a new file, the order
// flag of the category records, the icon numbering and the sealing of the
// cards of encrypted categories. A document owns the context of its tree; a
// tree read apart (another copy of the wallet, a merge's base) is read with
// a context of its own, so that two trees live side by side in one process.
#pragma once

class CCardListReader;
class IIconIndex;
class ICardSealer;

class TreeContext {
public:
    // The icon names without custom icons, until `setIconIndex`.
    TreeContext();

    // The version of the records being written: 3 for a classic file, 4 for
    // the image of a strong file, whose node records carry the node's stable id.
    unsigned int recordVersion;
    // While on, the offsets written are noted as pending: the tree is being
    // written into a new file that does not yet replace the old one.
    bool rewriting = false;
    // Written into every category record; the last category read sets it.
    int orderFlag = 0;
    // The sealing of the cards of encrypted categories; null where the tree
    // has no key to seal or open them with.
    ICardSealer* sealer = nullptr;
    // Set by a read that met a node record of a version no reader knows, so
    // that the reader's caller can say so.
    bool unsupportedVersion = false;
    // While a tree is read: the reader the categories hand their card lists
    // to, to be read afterwards; null when cards are read where they are met.
    CCardListReader* cardLists = nullptr;

    const IIconIndex& icons() const { return *iconIndex; }
    // Null gives back the icon names without custom icons.
    void setIconIndex(const IIconIndex* index);

private:
    const IIconIndex* iconIndex;
};
