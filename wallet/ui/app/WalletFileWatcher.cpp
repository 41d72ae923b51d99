/*
 * Watches the open wallet's file and folder and has the document follow changes made on disk. The
 * document's TreeLoaded event starts or renews the watch. Each change signal restarts a
 * single-shot timer, so a burst of changes ends in one timeout, which calls lookAtFile. lookAtFile
 * has the document follow the file and then watches again. onContentsDeleting stops the timer and
 * drops every watched path.
 */
#include "app/WalletFileWatcher.h"

#include "model/WalletDoc.h"
#include "platform/NativePath.h"

#include <QApplication>
#include <QFileInfo>

CWalletFileWatcher::CWalletFileWatcher(CWalletDoc& document) : m_document(document)
{
    m_settle.setSingleShot(true);
    m_settle.setInterval(kSettleMilliseconds);
    connect(&m_settle, &QTimer::timeout, this, &CWalletFileWatcher::lookAtFile);
    // Each signal restarts the full interval: changes at 0, 100 and 250 ms give a single timeout
    // at 550 ms.
    connect(&m_watcher, &QFileSystemWatcher::fileChanged, &m_settle, qOverload<>(&QTimer::start));
    connect(&m_watcher, &QFileSystemWatcher::directoryChanged, &m_settle, qOverload<>(&QTimer::start));
    m_document.addObserver(this);
}

CWalletFileWatcher::~CWalletFileWatcher() { m_document.removeObserver(this); }

void CWalletFileWatcher::onEvent(const DocumentEvent& event)
{
    if (std::holds_alternative<DocumentEvents::TreeLoaded>(event))
        watch();
}

void CWalletFileWatcher::onContentsDeleting()
{
    m_settle.stop();
    if (!m_watcher.files().isEmpty())
        m_watcher.removePaths(m_watcher.files());
    if (!m_watcher.directories().isEmpty())
        m_watcher.removePaths(m_watcher.directories());
}

// The watch of a name follows the file it led to then: once the name leads
// to another file (renamed over, or the merged wallet put in its place), it
// is watched anew.
void CWalletFileWatcher::watch()
{
    if (!m_document.isFileOpen())
        return;
    const QString file = QString::fromStdString(toNativePath(m_document.getPathName()));
    if (m_watcher.files().contains(file))
        m_watcher.removePath(file);
    if (QFileInfo::exists(file))
        m_watcher.addPath(file);
    const QString folder = QFileInfo(file).absolutePath();
    // The folder is watched as well, so that a file renamed over the wallet, which ends the watch
    // on the old file, is still noticed.
    if (!m_watcher.directories().contains(folder))
        m_watcher.addPath(folder);
}

void CWalletFileWatcher::lookAtFile()
{
    // While a modal dialog or popup is open, the look is put off by restarting the timer, and it
    // is tried again one interval later.
    if (QApplication::activeModalWidget() || QApplication::activePopupWidget()) {
        m_settle.start();
        return;
    }
    m_document.followFileOnDisk();
    watch();
}
