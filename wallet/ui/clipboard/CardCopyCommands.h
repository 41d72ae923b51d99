// The shortcuts on the current card (the highlighted hit of find as you
// type, else the selected card): Copy Secret (its password, PIN or
// combination), Copy User Name (its user name or the number of its account
// or card), each through the secret clipboard with its countdown, and Open
// URL (its web or mail address). With no card, or a card without the value,
// the status bar says that there is nothing to copy.
#pragma once

#include "frame/ICommandTarget.h"

#include <QString>

class CCard;
class CSecretClipboard;
class IWalletFrame;

class CCardCopyCommands : public ICommandTarget {
public:
    CCardCopyCommands(IWalletFrame& frame, CSecretClipboard& clipboard) : m_frame(frame), m_clipboard(clipboard) {}

    bool runCommand(int id) override;
    std::optional<bool> commandEnabled(int id) override;

    // "Nothing to copy: ..." for command `id` on `card` (none: no card).
    static QString nothingText(int id, const CCard* card);

private:
    IWalletFrame& m_frame;
    CSecretClipboard& m_clipboard;
};
