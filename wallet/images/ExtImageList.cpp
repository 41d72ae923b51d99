/*
 * Keeps the images under the lock and each loaded flag as one bit in an atomic byte. append and
 * replace set an image's flag only after its picture is stored.
 */
#include "ExtImageList.h"

#include "ImageServer.h"
#include "ImageTexts.h"

int CExtimageList::imageCount() const
{
    std::lock_guard guard(m_lock);
    return static_cast<int>(m_images.size());
}

Image CExtimageList::image(int index) const
{
    std::lock_guard guard(m_lock);
    if (index < 0 || index >= static_cast<int>(m_images.size()))
        return {};
    return m_images[static_cast<std::size_t>(index)];
}

bool CExtimageList::replace(int index, const Image& icon)
{
    {
        std::lock_guard guard(m_lock);
        if (index < 0 || index >= static_cast<int>(m_images.size()))
            return false;
        m_images[static_cast<std::size_t>(index)] = fitted(icon);
    }
    setLoaded(index, true);
    return true;
}

bool CExtimageList::isLoaded(int index) const
{
    // The bit array covers 38 × 8 = 304 indexes, a few more than kMaxImages; index 310 reads as
    // not loaded.
    if (index < 0 || index >= static_cast<int>(m_loaded.size() * 8))
        return false;
    return (m_loaded[static_cast<std::size_t>(index / 8)].load() >> (index % 8)) & 1;
}

void CExtimageList::setLoaded(int index, bool loaded)
{
    if (index < 0 || index >= static_cast<int>(m_loaded.size() * 8))
        return;
    // Index 13 is bit 5 of byte 1, mask 0x20. fetch_or and fetch_and change that bit alone and
    // leave the flags of the other seven images in the byte as they are.
    const BYTE bit = static_cast<BYTE>(1u << (index % 8));
    std::atomic<BYTE>& byte = m_loaded[static_cast<std::size_t>(index / 8)];
    if (loaded)
        byte.fetch_or(bit);
    else
        byte.fetch_and(static_cast<BYTE>(~bit));
}

DWORD CExtimageList::indexOfName(const CString& name, bool loadIfNeeded)
{
    const auto found = m_nameMap.find(name);
    if (found == m_nameMap.end())
        return kNoImage;
    // The returned index is the same whether or not the load succeeds.
    if (loadIfNeeded && !isLoaded(found->second))
        m_server.CreateIcon(name);
    return static_cast<DWORD>(found->second);
}

int CExtimageList::append(const Image& icon, bool loaded)
{
    if (imageCount() >= kMaxImages) {
        m_server.reportImageLimit();
        return -1;
    }
    int index = 0;
    {
        std::lock_guard guard(m_lock);
        index = static_cast<int>(m_images.size());
        m_images.push_back(fitted(icon));
    }
    setLoaded(index, loaded);
    return index;
}
