// The card a command that only looks works on: the wallet of the first
// argument read without writing it, the card the second argument names.
#pragma once

class CCard;
struct CommandLine;
class WalletSession;

// Null after saying why; for a category the message ends with `takes`
// ("clip takes a value of a card.").
const CCard* viewedCard(WalletSession& session, const CommandLine& line, const char* takes);
