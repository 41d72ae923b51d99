/*
 * Keeps the catalogue's four lists and builds them through a CImageLoader under m_loadLock. After
 * that, icons still shown as the missing icon are loaded one name at a time through CreateIcon, or
 * by a worker thread that walks the big list. Every load holds m_loadLock, so the worker and
 * callers asking for one name never load at the same moment. The auto-reset event and m_allLoaded
 * report that the worker reached the end.
 */
#include "ImageServer.h"

#include "IconNames.h"
#include "ImageTexts.h"
#include "zenthoLib/Base/UserInterface.h"

#include <set>

CImageServer::CImageServer(IUserInterface& ui) : m_ui(ui), m_lists(std::make_unique<Lists>(*this))
{
    // The event starts unset, so waitUntilAllLoaded blocks until the worker has passed every
    // entry.
    m_allLoadedEvent.ResetEvent();
}

CImageServer::~CImageServer() { stopBackgroundLoading(); }

bool CImageServer::init(const CString& baseDir)
{
    // The worker reads m_lists and m_loader, so it is joined before either is replaced.
    stopBackgroundLoading();
    std::lock_guard guard(m_loadLock);
    m_loader = std::make_unique<CImageLoader>(baseDir, m_ui);
    m_names.clear();
    m_counts = IconCounts{};
    m_allLoaded = false;
    m_allLoadedEvent.ResetEvent();
    m_lists = std::make_unique<Lists>(*this);
    IconCounts counts;
    // Counts go into a local first, so m_counts stays zero when the load fails.
    if (!m_loader->load(m_lists->bigAll, m_lists->smallAll, m_lists->bigTypes, m_lists->smallTypes, counts)) {
        m_loader.reset();
        return false;
    }
    m_counts = counts;
    const std::vector<CString>& names = m_loader->names();
    // Only the plain icons' names are kept; the loader's later names are the category variants.
    m_names.assign(names.begin(), names.begin() + m_counts.plainCount());
    return true;
}

void CImageServer::startBackgroundLoading()
{
    stopBackgroundLoading();
    m_stopWorker = false;
    // The flag is cleared before the thread starts; otherwise the new worker would stop at once.
    m_worker = std::thread([this] { loadInBackground(); });
}

void CImageServer::stopBackgroundLoading()
{
    m_stopWorker = true;
    if (m_worker.joinable())
        m_worker.join();
}

void CImageServer::loadInBackground()
{
    // Names whose file could not be loaded: the worker goes past them, and
    // they, with their category variants, keep the missing icon.
    std::set<CString> failed;
    CAllImageList& list = m_lists->bigAll;
    const int count = list.imageCount();
    int cursor = 0;
    // The cursor only moves forward and skips loaded and failed entries. For example, with entries
    // 0 to 4 loaded and entry 5 failing, entry 5 goes into `failed` and the next pass moves on to
    // 6.
    while (!m_stopWorker) {
        while (cursor < count && (list.isLoaded(cursor) || failed.count(iconName(cursor))))
            ++cursor;
        if (cursor >= count) {
            // The flag is set before the event, so a waiter woken by the event already sees true.
            m_allLoaded = true;
            m_allLoadedEvent.SetEvent();
            return;
        }
        const CString name = iconName(cursor);
        if (!CreateIcon(name))
            failed.insert(name);
    }
}

void CImageServer::waitUntilAllLoaded()
{
    // Waiting on the auto-reset event clears it; setting it again passes the signal on, so later
    // callers return at once.
    m_allLoadedEvent.Wait();
    m_allLoadedEvent.SetEvent();
}

bool CImageServer::CreateIcon(const CString& name)
{
    std::lock_guard guard(m_loadLock);
    if (!m_loader)
        return false;
    const DWORD index = m_lists->smallAll.indexOfName(name, false);
    if (index == CExtimageList::kNoImage)
        return false;
    // Another thread may have loaded it while this one waited for the lock.
    if (m_lists->smallAll.isLoaded(static_cast<int>(index)) && m_lists->bigAll.isLoaded(static_cast<int>(index)))
        return true;
    return m_loader->CreateIcon(name);
}

void CImageServer::reportImageLimit()
{
    m_ui.messageBox(FormatString(ImageTexts::kTooManyIcons, std::to_string(CExtimageList::kMaxImages).c_str()),
                    MessageButtons::Ok | MessageIcon::Error);
    m_ui.requestQuit(-1);
}

int CImageServer::imageIndex(const CString& name, bool plain) const
{
    // An unknown name falls back to the missing icon's index rather than failing.
    const DWORD index = m_lists->smallAll.indexOfName(name, true);
    if (index == CExtimageList::kNoImage)
        return IconNames::kMissingIconIndex;
    return plain ? static_cast<int>(index) : variantIndex(static_cast<int>(index));
}

int CImageServer::variantIndex(int index) const { return IconIndexing::variantIndex(plainCount(), index); }

const CString& CImageServer::iconName(int index) const { return IconIndexing::iconName(m_names, index); }
