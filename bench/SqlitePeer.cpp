/*
 * Writes an SQL script that rebuilds a wallet's tree as rows of one `node` table, all inside one
 * transaction. SqlWriter walks a category depth first. It writes the category's row, then one row
 * per card with the card's field texts joined by tabs, then recurses into each subcategory with
 * the category's id as that subcategory's parent. Ids come from a counter that rises by one per
 * row, so a parent's id is always smaller than its children's.
 */
#include "SqlitePeer.h"

#include "CardValues.h"
#include "cards/FieldCard.h"
#include "images/IconIndex.h"
#include "images/IconNames.h"
#include "model/Category.h"

#include <fstream>

namespace {

// Makes an SQL string literal by doubling each single quote, so O'Neil becomes 'O''Neil'.
std::string sqlText(const std::string& text)
{
    std::string quoted = "'";
    for (const char c : text)
        quoted += c == '\'' ? std::string("''") : std::string(1, c);
    return quoted + "'";
}

class SqlWriter {
public:
    SqlWriter(std::ofstream& out, const IIconIndex& icons) : out(out), icons(icons) {}

    void category(const CCategory& category, long parent)
    {
        const long id = row(parent, -1, category, "");
        for (const auto& card : category.getCards()) {
            const CFieldCard& fields = fieldCard(*card);
            std::string values;
            for (int field = 0; field < fields.fieldCount(); ++field)
                values += (field ? "\t" : "") + fields.fieldText(field).str();
            row(id, card->getTypeId(), *card, values);
        }
        for (const auto& subcategory : category.getSubcategories())
            this->category(*subcategory, id);
    }

private:
    // Assigns the next id and returns it. Categories come in with kind -1 and empty fields; cards
    // come in with their type id.
    long row(long parent, int kind, const CNode& node, const std::string& fields)
    {
        out << "INSERT INTO node VALUES(" << ++lastId << "," << parent << "," << kind << ","
            << sqlText(node.getName().str()) << "," << sqlText(icons.iconName(node.getIconIndex()).str()) << ","
            << sqlText(node.getNotes().str()) << "," << node.getModifiedTime() << "," << sqlText(fields) << ");\n";
        return lastId;
    }

    std::ofstream& out;
    const IIconIndex& icons;
    long lastId = 0;
};

} // namespace

bool writeSqlRecords(CCategory& root, const IIconIndex& icons, const std::string& sqlPath)
{
    std::ofstream out(sqlPath, std::ios::trunc);
    out << "CREATE TABLE node(id INTEGER PRIMARY KEY, parent INTEGER, kind INTEGER, name TEXT, icon TEXT, notes TEXT, modified INTEGER, fields TEXT);\n"
           "BEGIN;\n";
    // The root gets parent 0, which no row has, because ids start at 1.
    SqlWriter(out, icons).category(root, 0);
    out << "COMMIT;\n";
    // A file that could not be opened leaves the stream failed too, so this also returns false in
    // that case.
    return static_cast<bool>(out.flush());
}
