/*
 * Library message boxes reach the scripted user interface, with Ok and Error kinds, only while
 * routed there; after routing to nullptr, messages are not recorded.
 */
#include "model/LibraryMessages.h"
#include "support/ScriptedUserInterface.h"
#include "zenthoLib/Base/LibMessage.h"

#include <gtest/gtest.h>

namespace {

TEST(LibraryMessages, GoToTheUserInterfaceWhileRouted)
{
    ScriptedUserInterface ui;
    routeLibraryMessages(&ui);
    LibMessageBox("The parameter is incorrect.", "Error");
    routeLibraryMessages(nullptr);
    LibMessageBox("after", "Error");
    EXPECT_EQ(ui.messages, std::vector<std::string>{"The parameter is incorrect."});
    EXPECT_EQ(ui.messageTypes, std::vector<MessageKind>{MessageButtons::Ok | MessageIcon::Error});
}

} // namespace
