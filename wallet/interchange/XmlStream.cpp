/*
 * Streams an XML document through libxml2's text reader: feedParser() hands it bytes from an
 * XmlFeed, counting them and passing each piece through the markup guard, and keepFirstError()
 * keeps the first error in firstError. Walking goes through next(), which also serves the node
 * skip() moved to, and eachNodeInside(), which stops at the end of the element at hand.
 */
#include "XmlStream.h"

#include "InterchangeLimits.h"
#include "XmlMarkupGuard.h"

#include <libxml/xmlreader.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <fstream>

namespace Interchange {

// The document's bytes for the parser, from a file or from memory, up to
// what an import takes, each piece looked over by the markup guard.
struct XmlFeed {
    std::ifstream file;
    // What is left to give, when the document is in memory.
    std::string_view text;
    std::size_t fed = 0;
    XmlMarkupGuard markup;
};

namespace {

#if LIBXML_VERSION >= 21200
using XmlError = const xmlError*;
#else
using XmlError = xmlErrorPtr;
#endif

// No network and no entity substitution (without a document type, no entity
// can be declared either).
constexpr int kParseOptions = XML_PARSE_NONET;

const char* text(const xmlChar* chars) { return reinterpret_cast<const char*>(chars); }

// Keeps the parser's first error as "line N: what."
void keepFirstError(void* context, XmlError error)
{
    auto& message = *static_cast<std::string*>(context);
    if (!message.empty() || !error || error->level < XML_ERR_ERROR)
        return;
    std::string what = error->message ? error->message : "the XML is not well-formed";
    while (!what.empty() && std::isspace(static_cast<unsigned char>(what.back())))
        what.pop_back();
    std::replace(what.begin(), what.end(), '\n', ' ');
    if (!what.empty() && what.back() != '.' && what.back() != '!')
        what += '.';
    message = "line " + std::to_string(error->line) + ": " + what;
}

int feedParser(void* context, char* buffer, int length)
{
    auto& feed = *static_cast<XmlFeed*>(context);
    // For memory, this is at most what is left; for a file, given comes from what was read. A
    // return of 0 tells the parser the input ended, and -1 makes it fail.
    std::size_t given = std::min(static_cast<std::size_t>(length), feed.text.size());
    if (feed.file.is_open()) {
        feed.file.read(buffer, length);
        if (feed.file.bad())
            return -1;
        given = static_cast<std::size_t>(feed.file.gcount());
    } else {
        std::memcpy(buffer, feed.text.data(), given);
        feed.text.remove_prefix(given);
    }
    feed.fed += given;
    // A file that grew beyond what an import takes after its size was checked.
    if (feed.fed > kMaxInputBytes)
        return -1;
    return feed.markup.pass(std::string_view(buffer, given)) ? static_cast<int>(given) : -1;
}

int closeFeed(void*) { return 0; }

void startLibxml()
{
    // A function-local static runs xmlInitParser() once, even when streams are made on several
    // threads.
    static const bool started = [] {
        xmlInitParser();
        return true;
    }();
    (void)started;
}

bool isText(int type)
{
    return type == XML_READER_TYPE_TEXT || type == XML_READER_TYPE_CDATA || type == XML_READER_TYPE_WHITESPACE ||
        type == XML_READER_TYPE_SIGNIFICANT_WHITESPACE;
}

} // namespace

XmlStream::XmlStream(_xmlTextReader* reader, std::unique_ptr<XmlFeed> feed) : reader(reader), feed(std::move(feed))
{
    // firstError is a member, so the context pointer stays valid as long as the reader.
    xmlTextReaderSetStructuredErrorHandler(reader, keepFirstError, &firstError);
}

// The feed is a member, destroyed only after this body, so the reader is freed while its input
// context is still alive.
XmlStream::~XmlStream() { xmlFreeTextReader(reader); }

std::unique_ptr<XmlStream> XmlStream::fromMemory(std::string_view text)
{
    auto feed = std::make_unique<XmlFeed>();
    // Only the view is kept, so the caller's text must outlive the stream.
    feed->text = text;
    return fromFeed(std::move(feed));
}

std::unique_ptr<XmlStream> XmlStream::fromFile(const std::string& path)
{
    auto feed = std::make_unique<XmlFeed>();
    feed->file.open(path, std::ios::binary);
    return feed->file ? fromFeed(std::move(feed)) : nullptr;
}

std::unique_ptr<XmlStream> XmlStream::fromFeed(std::unique_ptr<XmlFeed> feed)
{
    startLibxml();
    // The feed's address is the reader's context; moving the unique_ptr into the stream keeps that
    // address.
    xmlTextReaderPtr reader = xmlReaderForIO(feedParser, closeFeed, feed.get(), nullptr, nullptr, kParseOptions);
    return reader ? std::unique_ptr<XmlStream>(new XmlStream(reader, std::move(feed))) : nullptr;
}

bool XmlStream::next()
{
    // After skip() the reader already stands on the next node, so that node is served once without
    // reading.
    if (positioned) {
        positioned = false;
        return true;
    }
    lastRead = xmlTextReaderRead(reader);
    return lastRead == 1 && firstError.empty();
}

bool XmlStream::skip()
{
    const int moved = xmlTextReaderNext(reader);
    positioned = moved == 1;
    return moved >= 0 && firstError.empty();
}

bool XmlStream::toDocumentElement(bool& declaresType)
{
    declaresType = false;
    while (next()) {
        const int type = xmlTextReaderNodeType(reader);
        // Comments and instructions before the root are passed over; a document type ends the
        // search at once.
        declaresType = type == XML_READER_TYPE_DOCUMENT_TYPE;
        if (declaresType)
            return false;
        if (type == XML_READER_TYPE_ELEMENT)
            return true;
    }
    return false;
}

bool XmlStream::atElement(const char* name) const
{
    return xmlTextReaderNodeType(reader) == XML_READER_TYPE_ELEMENT && std::strcmp(text(xmlTextReaderConstLocalName(reader)), name) == 0;
}

std::string XmlStream::attribute(const char* name) const
{
    xmlChar* value = xmlTextReaderGetAttribute(reader, reinterpret_cast<const xmlChar*>(name));
    std::string result = value ? text(value) : "";
    xmlFree(value);
    return result;
}

bool XmlStream::eachNodeInside(const std::function<bool()>& visit)
{
    if (xmlTextReaderIsEmptyElement(reader))
        return true;
    const int level = xmlTextReaderDepth(reader);
    while (next()) {
        // The end node at the element's own depth ends the walk; the end nodes of children are
        // deeper.
        if (xmlTextReaderNodeType(reader) == XML_READER_TYPE_END_ELEMENT && xmlTextReaderDepth(reader) == level)
            return true;
        if (!visit())
            return false;
    }
    return false;
}

bool XmlStream::eachChildElement(const std::function<bool()>& visit)
{
    // The visit must move past its child; otherwise the nodes inside it come next and their
    // elements are visited too.
    return eachNodeInside([&] { return xmlTextReaderNodeType(reader) != XML_READER_TYPE_ELEMENT || visit(); });
}

bool XmlStream::takeText(std::string& value, std::size_t limit)
{
    value.clear();
    return eachNodeInside([&] {
        const xmlChar* part = xmlTextReaderConstValue(reader);
        // With limit 4 and parts "abc" and "def", the first is kept whole and the second cut to
        // "de", giving "abcde"; later parts are read but not kept.
        if (part && isText(xmlTextReaderNodeType(reader)) && value.size() <= limit)
            value.append(std::string_view(text(part)).substr(0, limit + 1 - value.size()));
        return true;
    });
}

bool XmlStream::toEnd()
{
    while (next()) {
    }
    return firstError.empty() && lastRead == 0;
}

std::string XmlStream::parseError() const
{
    // A refusal by the guard is what made the feed fail, so it is given before the parser's error.
    if (!feed->markup.refusal().empty())
        return feed->markup.refusal();
    return firstError.empty() ? "The file is not well-formed XML." : firstError;
}

} // namespace Interchange
