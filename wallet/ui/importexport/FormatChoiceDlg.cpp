/*
 * Asks which format an import file is in: one radio button per candidate format, labelled with the
 * format's source and named by its format name, the first one checked. Each button's id in the
 * group is its index in the candidate list, and chosenFormat maps the checked id back through that
 * list.
 */
#include "zenthoLib/Base/TraceLog.h"

#include "importexport/FormatChoiceDlg.h"

#include "dialogs/DialogButtons.h"
#include "importexport/ImportExportTexts.h"
#include "zenthoLib/Ui/DialogFixer.h"
#include "zenthoLib/Ui/UiText.h"

#include <QButtonGroup>
#include <QFileInfo>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

CFormatChoiceDlg::CFormatChoiceDlg(const QString& path, const std::vector<Interchange::Format>& candidates, bool matchedNone,
                                   QWidget* parent)
    : QDialog(parent), m_candidates(candidates), m_choices(new QButtonGroup(this))
{
    using namespace ImportExportTexts;
    setWindowTitle(uiText("ImportExportTexts", kImportTitle));
    auto* layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    // The question names only the file, not its folder, and matchedNone picks which of the two
    // question texts is used.
    const QString question = uiText("ImportExportTexts", matchedNone ? kUnknownFormat : kUncertainFormat)
                                 .arg(QFileInfo(path).fileName(), uiText("ImportExportTexts", kWhichFormat));
    layout->addWidget(new QLabel(question, this));
    for (std::size_t at = 0; at < candidates.size(); ++at) {
        const Interchange::FormatInfo& info = Interchange::formatInfo(candidates[at]);
        auto* choice = new QRadioButton(QString::fromLatin1(info.source), this);
        choice->setObjectName(QString::fromLatin1(info.name));
        m_choices->addButton(choice, static_cast<int>(at));
        layout->addWidget(choice);
    }
    if (!candidates.empty())
        m_choices->button(0)->setChecked(true);
    layout->addLayout(okCancelRow(*this));
    gDialogFixer.fixDialog(this);
}

Interchange::Format CFormatChoiceDlg::chosenFormat() const
{
    const int chosen = m_choices->checkedId();
    // With no button checked, which happens only when the list is empty, index 0 is used and at()
    // throws std::out_of_range.
    return m_candidates.at(chosen < 0 ? 0 : static_cast<std::size_t>(chosen));
}
