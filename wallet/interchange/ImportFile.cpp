#include "ImportFile.h"

#include "model/Category.h"

#include <fstream>
#include <new>

namespace Interchange {

namespace {

// What the detection looks at: the first 64 KiB after a byte order mark, and
// one byte more, so that a first line longer than that is seen to be.
constexpr std::size_t kHeadBytes = 64 * 1024 + 4;

} // namespace

bool ImportFile::read(const std::string& path, std::string& error)
{
    m_path = path;
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "Cannot open file!";
        return false;
    }
    m_head.resize(kHeadBytes);
    in.read(m_head.data(), static_cast<std::streamsize>(m_head.size()));
    if (in.bad()) {
        error = "Cannot read \"" + path + "\".";
        return false;
    }
    m_head.resize(static_cast<std::size_t>(in.gcount()));
    return true;
}

std::vector<Format> ImportFile::formats() const { return detectFormats(m_head); }

bool ImportFile::parse(Format format, std::string& error)
{
    bool read = false;
    // The limits keep an import's memory to a small multiple of the file's
    // size; should even that not be had, the file is refused and the
    // program goes on.
    try {
        read = readImportFile(format, m_path, m_source, error);
    } catch (const std::bad_alloc&) {
        m_source = ImportSource();
        error = "there is not enough memory to read it.";
    }
    if (!read)
        error = "\"" + m_path + "\", " + error;
    else if (format == Format::KeePassXml || format == Format::KeePassXcCsv)
        liftDatabaseRoot(m_source);
    return read;
}

MappedImport ImportFile::map(bool sealed, const IIconIndex& icons)
{
    return mapImport(std::move(m_source), sealed, icons);
}

} // namespace Interchange
