// Watches the open wallet's file and its folder for the desktop's word that
// they changed (a sync tool renames its copy over the file, or another
// program writes into it) and then has the document follow the file on
// disk: merge what came in, or find that nothing did. A change is looked at
// once the burst of changes around it has settled, and not while a modal
// dialog holds a node of the tree (the card editor): then a little later.
#pragma once

#include "model/DocumentEvents.h"

#include <QFileSystemWatcher>
#include <QObject>
#include <QTimer>

class CWalletDoc;

class CWalletFileWatcher : public QObject, public IDocumentObserver {
public:
    // How long the changes must have stopped before the file is looked at.
    static constexpr int kSettleMilliseconds = 300;

    explicit CWalletFileWatcher(CWalletDoc& document);
    ~CWalletFileWatcher() override;
    CWalletFileWatcher(const CWalletFileWatcher&) = delete;
    CWalletFileWatcher& operator=(const CWalletFileWatcher&) = delete;

    // A wallet loaded, created or merged: its file (perhaps a new one under
    // the same name) and folder are watched.
    void onEvent(const DocumentEvent& event) override;
    void onContentsDeleting() override;

private:
    void watch();
    void lookAtFile();

    CWalletDoc& m_document;
    QFileSystemWatcher m_watcher;
    QTimer m_settle;
};
