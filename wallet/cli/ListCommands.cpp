// Lists for scripts and the shell's completion: the card kinds, and the
// path of every node of a wallet (read without writing it).
#include "Commands.h"

#include "NodePath.h"
#include "WalletSession.h"
#include "cards/CardCatalogue.h"
#include "model/Category.h"

#include <iostream>

namespace {

// Categories end with "/", sealed cards are not listed; `path` is the
// category's own ("" for the root).
void printPaths(const CCategory& category, const std::string& path)
{
    const std::vector<std::string> steps = childSteps(category);
    const auto& subcategories = category.getSubcategories();
    for (std::size_t i = 0; i < subcategories.size(); ++i) {
        const std::string subPath = path + "/" + steps[i];
        std::cout << subPath << "/\n";
        printPaths(*subcategories[i], subPath);
    }
    for (std::size_t i = subcategories.size(); i < steps.size(); ++i)
        std::cout << path << "/" << steps[i] << "\n";
}

} // namespace

int runKinds(WalletSession&, const CommandLine&)
{
    for (int typeId = 0; typeId < kCardTypeCount; ++typeId)
        std::cout << cardTypeRow(typeId).displayName << "\n";
    return 0;
}

int runPaths(WalletSession& session, const CommandLine& line)
{
    if (!session.start() || !session.view(line.arguments[0]))
        return 1;
    printPaths(session.document().getRoot(), "");
    return 0;
}
