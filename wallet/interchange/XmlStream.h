// An XML document read as it streams in, from memory or from a file, with
// libxml2's xmlTextReader: only the node at hand is held, so neither the
// file's text nor a tree of it is ever in memory. The reader takes no
// network, substitutes no entity, refuses a document that declares a
// document type (where entities would be declared), and stops at the markup
// that XmlMarkupGuard refuses before the parser takes it.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

struct _xmlTextReader;

namespace Interchange {

// Where a stream over a file takes its bytes from.
struct XmlFeed;

class XmlStream {
public:
    // Null when the text or the file cannot be read at all.
    static std::unique_ptr<XmlStream> fromMemory(std::string_view text);
    static std::unique_ptr<XmlStream> fromFile(const std::string& path);
    ~XmlStream();
    XmlStream(const XmlStream&) = delete;
    XmlStream& operator=(const XmlStream&) = delete;

    // Moves to the document's element; false when there is none, the parser
    // failed, or the document declares a document type (`declaresType`).
    bool toDocumentElement(bool& declaresType);
    // Whether the reader stands on an element of that name.
    bool atElement(const char* name) const;
    // The attribute of the element at hand, empty when it has none.
    std::string attribute(const char* name) const;

    // Hands each child element of the element at hand to `visit`, which
    // moves past it (skip(), or takeText(), or eachChildElement() of its
    // own); true at the element's end, false when a visit or the parser fails.
    bool eachChildElement(const std::function<bool()>& visit);
    // Moves past the element at hand with all it holds.
    bool skip();
    // The text inside the element at hand, at any depth, read to its end;
    // beyond `limit` bytes the rest is read but not kept, so that a text
    // longer than `limit` is kept as `limit` + 1 bytes.
    bool takeText(std::string& value, std::size_t limit);

    // Reads the rest of the document; false when the parser fails.
    bool toEnd();

    // Why the reading stopped early, or the parser's first error, as
    // "line N: what.", or a general text when the parser said nothing.
    std::string parseError() const;

private:
    XmlStream(_xmlTextReader* reader, std::unique_ptr<XmlFeed> feed);
    static std::unique_ptr<XmlStream> fromFeed(std::unique_ptr<XmlFeed> feed);
    // Moves to the next node; false at the end or on a parse error.
    bool next();
    // Visits every node inside the element at hand, in document order.
    bool eachNodeInside(const std::function<bool()>& visit);

    _xmlTextReader* reader;
    std::unique_ptr<XmlFeed> feed;
    std::string firstError;
    // After skip(): the reader already stands on the next node.
    bool positioned = false;
    // What the parser said last: 1 a node, 0 the end, -1 an error.
    int lastRead = 1;
};

} // namespace Interchange
