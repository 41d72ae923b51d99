// The shortcuts on the selected card: Copy Secret (its password, PIN or
// combination), Copy User Name (its user name or the number of its account
// or card), each through the secret clipboard with its countdown, and Open
// URL (its web or mail address).
#pragma once

#include "frame/ICommandTarget.h"

class CCard;
class CSecretClipboard;
class IWalletFrame;

class CCardCopyCommands : public ICommandTarget {
public:
    CCardCopyCommands(IWalletFrame& frame, CSecretClipboard& clipboard) : m_frame(frame), m_clipboard(clipboard) {}

    bool runCommand(int id) override;
    std::optional<bool> commandEnabled(int id) override;

private:
    CCard* card() const;

    IWalletFrame& m_frame;
    CSecretClipboard& m_clipboard;
};
