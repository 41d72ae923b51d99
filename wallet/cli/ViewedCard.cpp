/*
 * Starts the session, views the wallet named by the first argument and resolves the second
 * argument, returning the node only when it is a card.
 */
#include "ViewedCard.h"

#include "WalletSession.h"
#include "model/Card.h"

#include <iostream>

const CCard* viewedCard(WalletSession& session, const CommandLine& line, const char* takes)
{
    if (!session.start() || !session.view(line.arguments[0]))
        return nullptr;
    const CNode* node = session.find(line.arguments[1]);
    if (!node)
        return nullptr;
    if (!node->isCard()) {
        std::cerr << "\"" << line.arguments[1] << "\" is a category; " << takes << std::endl;
        return nullptr;
    }
    return static_cast<const CCard*>(node);
}
