// Copy One-Time Code (Ctrl+T, and the card display's context menu): the
// current card's code (the highlighted hit of find as you type, else the
// selected card) onto the clipboard, as a secret that goes again
// after 30 seconds, or at once when the wallet locks.
#pragma once

#include "clipboard/SecretClipboard.h"
#include "frame/ICommandTarget.h"
#include "model/DocumentEvents.h"

#include <cstdint>
#include <functional>

class CCard;
class IWalletFrame;
struct UiServices;

class COtpCommands : public ICommandTarget, public IDocumentObserver {
public:
    COtpCommands(UiServices& services, IWalletFrame& frame);
    ~COtpCommands() override;

    bool runCommand(int id) override;
    std::optional<bool> commandEnabled(int id) override;

    void onEvent(const DocumentEvent&) override {}
    void onLocking() override { m_clipboard.clear(); }

    CSecretClipboard& clipboard() { return m_clipboard; }
    // The seconds since 1970 the codes are made for; tests give their own.
    void setClock(std::function<std::int64_t()> clock) { m_clock = std::move(clock); }

private:
    // The card whose code the command copies.
    const CCard* codeCard() const;

    UiServices& m_services;
    IWalletFrame& m_frame;
    CSecretClipboard m_clipboard;
    std::function<std::int64_t()> m_clock;
};
