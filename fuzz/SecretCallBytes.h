// The byte form in which the fuzz target of the Secret Service's arguments
// reads a client's calls, and in which the seeds write them: one byte picks
// the call, then its parts follow. A text or a byte string is its length (two
// bytes, little-endian) and its bytes; a count or a choice is one byte.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace SecretCallBytes {

enum Call : unsigned char { Path, ItemProperties, SearchAttributes, Session };

// The variant types a property may come in: the ones the service reads, and others it must refuse.
inline constexpr const char* kSignatures[] = {"s", "a{ss}", "ay", "i", "as", ""};
inline constexpr std::size_t kSignatureCount = std::size(kSignatures);

inline void putByte(std::vector<unsigned char>& out, unsigned char value) { out.push_back(value); }

inline void putText(std::vector<unsigned char>& out, std::string_view text)
{
    out.push_back(static_cast<unsigned char>(text.size() & 0xFF));
    out.push_back(static_cast<unsigned char>(text.size() >> 8 & 0xFF));
    out.insert(out.end(), text.begin(), text.end());
}

class Reader {
public:
    Reader(const unsigned char* data, std::size_t size) : m_at(data), m_left(size) {}

    bool atEnd() const { return m_left == 0; }
    // 0 once the input is used up.
    unsigned char byte()
    {
        if (m_left == 0)
            return 0;
        --m_left;
        return *m_at++;
    }
    // As much of the text as the input still holds.
    std::string text()
    {
        const std::size_t length = std::min<std::size_t>(byte() | static_cast<std::size_t>(byte()) << 8, m_left);
        std::string read(reinterpret_cast<const char*>(m_at), length);
        m_at += length;
        m_left -= length;
        return read;
    }

private:
    const unsigned char* m_at;
    std::size_t m_left;
};

} // namespace SecretCallBytes
