/*
 * Runs each of the main window's dialogs modally over `m_parent` and turns its outcome into a
 * value. Any result other than QDialog::Accepted gives nullopt or null, and OK gives what the
 * dialog holds. The type chooser, category and Options dialogs are marked with keepOverLock before
 * exec, so a lock that comes while they run looks at that mark.
 */
#include "frame/FrameDialogs.h"

#include "cards/edit/CardSheet.h"
#include "cards/edit/KeptOverLock.h"
#include "cards/edit/SelectCardDlg.h"
#include "dialogs/CreateCategoryDlg.h"
#include "dialogs/OptionsDlg.h"
#include "frame/UiServices.h"
#include "model/Card.h"

std::optional<int> CQtFrameDialogs::chooseCardType(int preset)
{
    CSelectCardDlg chooser(m_services.images, preset, m_parent);
    // Marked before exec, since a lock can only come while the dialog's modal loop turns.
    keepOverLock(chooser);
    if (chooser.exec() != QDialog::Accepted)
        return std::nullopt;
    return chooser.chosenTypeId();
}

std::unique_ptr<CCard> CQtFrameDialogs::createCard(int typeId)
{
    CCardSheet sheet(typeId, m_services.ui, m_services.choosers, m_services.programDir, m_parent);
    if (sheet.exec() != QDialog::Accepted)
        return nullptr;
    return sheet.takeCard();
}

std::unique_ptr<CCard> CQtFrameDialogs::editCard(CCard& card)
{
    CCardSheet sheet(card, m_services.ui, m_services.choosers, m_services.programDir, m_parent);
    if (sheet.exec() != QDialog::Accepted)
        return nullptr;
    return sheet.takeCard();
}

std::optional<CategoryChoice> CQtFrameDialogs::editCategory(CCategory* editing)
{
    CCreateCategoryDlg dialog(m_services, editing, m_parent);
    keepOverLock(dialog);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    // Read after exec has returned Accepted, while the dialog still lives, so its fields are
    // copied into the choice before it is destroyed.
    return CategoryChoice{dialog.name(), dialog.defaultCardType(), dialog.iconIndex(), dialog.encrypt()};
}

bool CQtFrameDialogs::editOptions(CKeldraOptions& options, QString& language)
{
    COptionsDlg dialog(options, language, m_services.ui, m_parent);
    keepOverLock(dialog);
    return dialog.exec() == QDialog::Accepted;
}
