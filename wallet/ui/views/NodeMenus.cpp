/*
 * Gives a node's context menu commands: a category's menu creates, edits, deletes and uses the
 * clipboard including paste, while a card's lacks creation and paste. Texts are only marked for
 * translation, in the NodeMenus context.
 */
#include "views/NodeMenus.h"

#include "frame/CommandIds.h"
#include "model/Node.h"

#include <QtGlobal>

const MenuItems& nodeMenuItems(const CNode& node)
{
    // Function-local statics outlive the call, so the returned references stay valid.
    static const MenuItems category = {
        {CommandId::NewCard, QT_TRANSLATE_NOOP("NodeMenus", "New Card")},
        {CommandId::NewCategory, QT_TRANSLATE_NOOP("NodeMenus", "New Category")},
        {0, ""},
        {CommandId::EditCategory, QT_TRANSLATE_NOOP("NodeMenus", "Edit")},
        {CommandId::DeleteCategory, QT_TRANSLATE_NOOP("NodeMenus", "Delete")},
        {0, ""},
        {CommandId::Cut, QT_TRANSLATE_NOOP("NodeMenus", "Cut")},
        {CommandId::Copy, QT_TRANSLATE_NOOP("NodeMenus", "Copy")},
        {CommandId::Paste, QT_TRANSLATE_NOOP("NodeMenus", "Paste")},
    };
    static const MenuItems card = {
        {CommandId::EditCard, QT_TRANSLATE_NOOP("NodeMenus", "Edit")},
        {CommandId::DeleteCard, QT_TRANSLATE_NOOP("NodeMenus", "Delete")},
        {0, ""},
        {CommandId::Cut, QT_TRANSLATE_NOOP("NodeMenus", "Cut")},
        {CommandId::Copy, QT_TRANSLATE_NOOP("NodeMenus", "Copy")},
    };
    return node.isCategory() ? category : card;
}
