// What the main window shows in place of its panes while a strong wallet is
// locked: the whole file is encrypted, so a locked wallet shows nothing of
// itself (no tree, no names, no card) until its password is given again. A
// classic wallet locks its sealed categories only and keeps its panes, as
// the Windows program did, except while the lock keeps dialogs that were open
// over it (an editor): then the page stands there too, saying so, until the
// password brings them back.
#pragma once

#include "model/DocumentEvents.h"

#include <QWidget>

class CWalletDoc;
class QLabel;
class QPushButton;

class CLockedPage : public QWidget, public IDocumentObserver {
    Q_OBJECT
public:
    // `panes` are hidden while the page stands in their place.
    CLockedPage(CWalletDoc& document, QWidget& panes, QWidget* parent = nullptr);
    ~CLockedPage() override;

    // Whether the page stands in the panes' place.
    bool covers() const { return m_covers; }
    // Asks for the wallet's password; the page goes once it is right.
    void unlock();
    // Whether dialogs wait hidden for the password.
    void setKeeping(bool keeping);

    void onEvent(const DocumentEvent& event) override;
    void onLocking() override;
    void onUnlocked() override;

signals:
    void coveringChanged(bool covers);

private:
    // Whether the open wallet is strong, has a password and its key was let go.
    bool walletHidden() const;
    void follow();

    CWalletDoc& m_document;
    QWidget& m_panes;
    QLabel* m_file;
    QLabel* m_details;
    QLabel* m_keeping;
    QPushButton* m_unlock;
    bool m_covers = false;
    bool m_keepsDialogs = false;
    bool m_followQueued = false;
};
