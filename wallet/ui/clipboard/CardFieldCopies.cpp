/*
 * Builds the context menu's copy entries by walking the export lines of a field card's kind and
 * reading each line's field text and label.
 */
#include "clipboard/CardFieldCopies.h"

#include "cards/FieldCard.h"
#include "clipboard/ClipboardTexts.h"
#include "zenthoLib/Ui/QtText.h"
#include "zenthoLib/Ui/UiText.h"

std::vector<FieldCopy> cardFieldCopies(const CCard& card)
{
    std::vector<FieldCopy> copies;
    const auto* fields = dynamic_cast<const CFieldCard*>(&card);
    // A card that is not a field card offers nothing.
    if (!fields)
        return copies;
    for (const ExportLine& line : fields->getKind().exportLines) {
        const QString value = toQString(fields->fieldText(line.field));
        const QString label = toQString(fields->fieldLabel(line.field));
        // A field with an empty value or an empty label gets no entry.
        if (!value.isEmpty() && !label.isEmpty())
            copies.push_back({uiText("ClipboardTexts", ClipboardTexts::kCopyField).arg(label), label, value});
    }
    return copies;
}
