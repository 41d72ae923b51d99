// Wallets made from a seed, the same for the same seed: categories several
// levels deep, some of them encrypted, a card of every kind (the kinds'
// table says which fields to fill), values longer than any limit of the
// editor, text from many scripts (Cyrillic, CJK, emoji beyond the BMP,
// combining marks, right-to-left) and notes with line ends. Every node's name
// is unique in the wallet, so that a path names it for the tool and for the
// comparison alike.
#pragma once

#include "cards/CardCatalogue.h"
#include "cards/FieldCard.h"
#include "model/Category.h"
#include "model/CryptRecord.h"
#include "model/TreeContext.h"
#include "model/WalletDoc.h"
#include "platform/CodePage.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace Generated {

// Pieces text is made of. The first ones Windows-1252 holds.
inline const char* const kPieces1252[] = {"a",
                                          "Z",
                                          "7",
                                          " ",
                                          "-",
                                          "_",
                                          ".",
                                          "@",
                                          ":",
                                          ",",
                                          "\"",
                                          "'",
                                          "\\",
                                          "/",
                                          "[",
                                          "]",
                                          "=",
                                          "%",
                                          "\xC3\xA9",
                                          "\xC3\x9F",
                                          "\xC3\xBC",
                                          "\xE2\x82\xAC",
                                          "\xE2\x80\x9E",
                                          "\xE2\x84\xA2",
                                          "\xC2\xA0"};
inline const char* const kPiecesBeyond1252[] = {
    "\xD0\x9F\xD0\xBE\xD1\x87\xD1\x82\xD0\xB0", // Cyrillic
    "\xE6\x97\xA5\xE8\xA8\x98",                 // CJK
    "\xF0\x9F\x94\x91",                         // an emoji beyond the BMP
    "e\xCC\x81",                                // a combining mark
    "\xD7\xA9\xD7\x9C\xD7\x95\xD7\x9D",         // Hebrew
    "\xD8\xB3\xD9\x84\xD8\xA7\xD9\x85",         // Arabic
    "\xE2\x80\x8F",                             // a right-to-left mark
};

// What may go into texts: everything, or only what Windows-1252 holds.
enum class Alphabet { Unicode, Windows1252 };

class Generator {
public:
    explicit Generator(std::uint32_t seed) : random(seed) {}

    int below(int bound) { return std::uniform_int_distribution<int>(0, bound - 1)(random); }
    bool chance(int percent) { return below(100) < percent; }

    // A text of about `length` pieces; `lines` puts line ends (CR LF or LF)
    // between some. In Windows-1252 a piece whose bytes would form UTF-8 with
    // those before it ("ß€" is DF 80) is left out, since such a text cannot
    // be sealed in that code page.
    std::string text(Alphabet alphabet, int length, bool lines = false)
    {
        std::string made;
        for (int i = 0; i < length; ++i) {
            std::string piece;
            if (lines && chance(4))
                piece = chance(50) ? "\r\n" : "\n";
            else if (alphabet == Alphabet::Unicode && chance(25))
                piece = kPiecesBeyond1252[below(static_cast<int>(std::size(kPiecesBeyond1252)))];
            else
                piece = kPieces1252[below(static_cast<int>(std::size(kPieces1252)))];
            if (alphabet == Alphabet::Unicode || readsBackIn1252(made + piece))
                made += piece;
        }
        return made;
    }
    // Empty, short, or longer than any limit of the editor (40 to 300 pieces).
    std::string value(Alphabet alphabet, bool lines = false)
    {
        const int pick = below(10);
        return text(alphabet, pick == 0 ? 0 : pick < 4 ? 1 + below(12) : 40 + below(261), lines);
    }
    // A name no other node of the wallet has; `mayBeLong`: often past the editor's limits.
    std::string name(Alphabet alphabet, bool mayBeLong = true)
    {
        return text(alphabet, mayBeLong && chance(30) ? 40 + below(60) : 1 + below(10)) + " #" +
               std::to_string(++names);
    }

    // A card of `typeId` with a value in every field. A card to be sealed
    // keeps within what a sealed record holds: its longest texts are made
    // short until the record's UTF-16 texts fit.
    std::unique_ptr<CCard> card(int typeId, Alphabet alphabet, bool sealed)
    {
        std::unique_ptr<CCard> card = createCard(typeId);
        CFieldCard& fields = fieldCard(*card);
        card->setName(CString(name(alphabet, !sealed)));
        card->getNotes() = CString(value(alphabet, true));
        card->setCardColor(static_cast<COLORREF>(below(0x1000000)));
        card->setHiddenMode(below(3));
        card->setBorder(chance(50));
        for (int field = 0; field < fields.fieldCount(); ++field) {
            switch (fields.fieldType(field)) {
            case FieldType::Text:
                fields.setText(field, CString(value(alphabet)));
                break;
            case FieldType::Integer:
                fields.setNumber(field, below(2000) - 1000);
                break;
            case FieldType::ListIndex:
                fields.setNumber(field, below(static_cast<int>(fields.getKind().listTexts.size()) + 1));
                break;
            case FieldType::Boolean:
                fields.setNumber(field, below(2));
                break;
            }
        }
        while (sealed && !fitsSealedRecord(*card))
            shortenLongestText(fields, alphabet);
        fields.applyEditRules();
        return card;
    }

private:
    static bool readsBackIn1252(const std::string& text)
    {
        const EncodedText encoded = encodeText(text, CodePage::Windows1252);
        return !encoded.unencodable && !firstMisreadCharacter(text, encoded.bytes);
    }
    // Whether the card's record fits the buffer it is sealed from.
    static bool fitsSealedRecord(CCard& card)
    {
        TreeContext context;
        const std::uint32_t position = card.getPosition();
        const bool fits = fitsSealBuffer(CodePage::Utf8, kSealBufferSize, [&](COutputStream& out) { return card.save(out, context); });
        card.setPositionIn(context, position);
        return fits;
    }
    // The notes or the text field that is longest, made at most two pieces.
    void shortenLongestText(CFieldCard& fields, Alphabet alphabet)
    {
        int longest = kNoField;
        std::size_t length = fields.getNotes().str().size();
        for (int field = 0; field < fields.fieldCount(); ++field) {
            if (fields.fieldType(field) == FieldType::Text && fields.text(field).str().size() > length) {
                longest = field;
                length = fields.text(field).str().size();
            }
        }
        if (longest == kNoField)
            fields.getNotes() = CString(text(alphabet, below(3), true));
        else
            fields.setText(longest, CString(text(alphabet, below(3))));
    }

    std::mt19937 random;
    int names = 0;
};

struct Shape {
    // Texts in sealed cards: a classic wallet written in Windows-1252 holds
    // only what that code page holds there (plain cards keep any character).
    Alphabet sealedAlphabet = Alphabet::Unicode;
    // Categories below the root, and how deep they nest at most.
    int categories = 8;
    int maxDepth = 4;
    // A card of every kind, then some of random kinds.
    int cards = kCardTypeCount + 6;
};

// Fills the open wallet of `doc` through the document's edits (so the file is
// not compact: every edit appended to it): categories, some encrypted, and a
// card of every kind spread over them, then a few more of random kinds. The
// document must hold the wallet's key or answer its password.
inline void fill(CWalletDoc& doc, std::uint32_t seed, const Shape& shape = {})
{
    Generator make(seed);
    std::vector<CCategory*> categories{&doc.getRoot()};
    std::vector<int> depths{0};
    for (int i = 0; i < shape.categories; ++i) {
        std::size_t parent = static_cast<std::size_t>(make.below(static_cast<int>(categories.size())));
        while (depths[parent] >= shape.maxDepth)
            parent = 0;
        const bool encrypted = make.chance(35);
        if (encrypted) {
            ASSERT_TRUE(doc.ensureKeyForEncryption());
        }
        CCategory* made =
            new CCategory(CString(make.name(Alphabet::Unicode)), 1, make.below(kCardTypeCount), encrypted);
        made->getNotes() = CString(make.value(Alphabet::Unicode, true));
        made->setParent(categories[parent]);
        ASSERT_TRUE(doc.addCategory(*categories[parent], std::unique_ptr<CCategory>(made)));
        categories.push_back(made);
        depths.push_back(depths[parent] + 1);
    }
    for (int i = 0; i < shape.cards; ++i) {
        CCategory& category = *categories[static_cast<std::size_t>(make.below(static_cast<int>(categories.size())))];
        if (category.isEncrypted()) {
            ASSERT_TRUE(doc.openEncryptedCategory(category));
        }
        std::unique_ptr<CCard> card =
            make.card(i < kCardTypeCount ? i : make.below(kCardTypeCount),
                      category.isEncrypted() ? shape.sealedAlphabet : Alphabet::Unicode, category.isEncrypted());
        card->setParent(&category);
        ASSERT_TRUE(doc.addCard(category, std::move(card)));
    }
}

} // namespace Generated
