// Opening the sealed categories of a wallet for a command that reads every
// card (an export, the health report): with the wallet's password, asked
// when no key is held; refused, the cards stay sealed and the caller leaves
// them out.
#pragma once

class CCategory;
class CWalletDoc;

// Whether the category or one below it holds sealed cards.
bool holdsSealedCards(const CCategory& category);

// False only when opening failed after the password was given (the document
// has said so); a refused password leaves the sealed cards as they are.
bool openSealedCards(CWalletDoc& document);
