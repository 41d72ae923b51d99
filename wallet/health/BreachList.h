// An offline list of breached passwords in the published format: one line a
// password, the 40 hexadecimal digits of its SHA-1, a colon and how often it
// was seen, sorted by hash. The list is searched where it lies, by binary
// search with pread: a lookup reads a few hundred bytes of it, whatever its
// size, and the memory held stays the same for a list of any length.
//
// Opening looks at lines spread over the whole file and refuses a list that
// is malformed or not sorted there; a lookup refuses one whose lines it
// reads are. The messages say at which byte.
#pragma once

#include "BreachSource.h"
#include "platform/TranslatableText.h"

#include <memory>
#include <string>
#include <vector>

class CBreachList : public IBreachSource {
public:
    static std::unique_ptr<CBreachList> open(const std::string& path, std::string& error);
    ~CBreachList() override;
    CBreachList(const CBreachList&) = delete;
    CBreachList& operator=(const CBreachList&) = delete;

    std::optional<std::uint64_t> timesSeen(const Sha1Digest& hash, std::string& error) override;
    const char* where() const override { return QT_TRANSLATE_NOOP("HealthReport", "in the breach list"); }

    struct Line {
        Sha1Digest hash{};
        std::uint64_t count = 0;
        std::uint64_t start = 0;
        // Where the next line starts.
        std::uint64_t next = 0;
    };

private:
    CBreachList(int descriptor, std::uint64_t size);

    // The line that starts at or after `offset`; nothing at the end of the file.
    std::optional<Line> lineFrom(std::uint64_t offset, std::string& error) const;
    bool sample(std::string& error);

    int descriptor;
    std::uint64_t size;
    // Lines at even steps through the file, in order: where each lookup starts its search.
    std::vector<Line> samples;
};
