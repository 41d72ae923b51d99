// An image list of the icon catalogue: numbered icons of one size, a loaded
// flag per image and a map from icon name to image index.
//
// An image is "loaded" when it holds its own icon rather than the missing
// icon. The list is filled on one thread and read on another: the images are
// kept under the list's lock, the flags are atomic.
#pragma once

#include "platform/CString.h"
#include "platform/Image.h"
#include "platform/WinTypes.h"

#include <array>
#include <atomic>
#include <mutex>
#include <unordered_map>
#include <vector>

class CImageServer;

class CExtimageList {
public:
    // The most images a list may hold.
    static constexpr int kMaxImages = 300;
    // The index that stands for an unknown name.
    static constexpr DWORD kNoImage = 65535;

    // A list of icons of `side` x `side` pixels.
    CExtimageList(CImageServer& server, int side) : m_server(server), m_side(side) {}
    CExtimageList(const CExtimageList&) = delete;
    CExtimageList& operator=(const CExtimageList&) = delete;

    int side() const { return m_side; }
    int imageCount() const;
    // A copy of image `index`; a null picture for a bad index.
    Image image(int index) const;

    // Puts `icon`, stretched to the list's size, into image `index` and marks
    // it loaded; false for a bad index.
    bool replace(int index, const Image& icon);
    bool isLoaded(int index) const;
    // The index stored for `name`, or 65535. With `loadIfNeeded` an image
    // that is not loaded yet is loaded first (when its file allows).
    DWORD indexOfName(const CString& name, bool loadIfNeeded);

protected:
    // Appends `icon`, stretched to the list's size, as image number
    // imageCount() and sets its loaded flag; at the limit the user is told,
    // the application is asked to quit and the result is -1.
    int append(const Image& icon, bool loaded);
    void setLoaded(int index, bool loaded);

    std::unordered_map<CString, int> m_nameMap;

private:
    Image fitted(const Image& icon) const { return icon.scaled(m_side, m_side); }

    // One bit per image: image i in byte i / 8 at bit i % 8.
    std::array<std::atomic<BYTE>, 38> m_loaded{};
    CImageServer& m_server;
    const int m_side;
    mutable std::mutex m_lock;
    std::vector<Image> m_images;
};
