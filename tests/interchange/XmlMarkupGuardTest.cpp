// The guard in front of the XML parser: it refuses an element of too many
// attributes, too many names, too many comments, and nothing that only looks
// like them inside values, comments or character data; the text whole or
// byte by byte, the verdict is the same.
#include "interchange/XmlMarkupGuard.h"

#include "interchange/InterchangeLimits.h"

#include <gtest/gtest.h>

using namespace Interchange;

namespace {

std::string elementOfAttributes(std::size_t attributes)
{
    std::string element = "<e";
    for (std::size_t i = 0; i < attributes; ++i)
        element += " a" + std::to_string(i) + "='x'";
    return element + "/>";
}

// The root and `names` - 1 elements of their own names.
std::string elementsOfNames(std::size_t names)
{
    std::string elements = "<r>";
    for (std::size_t i = 1; i < names; ++i)
        elements += "<n" + std::to_string(i) + "/>";
    return elements + "</r>";
}

std::string repeated(const std::string& text, std::size_t times)
{
    std::string out;
    for (std::size_t i = 0; i < times; ++i)
        out += text;
    return out;
}

} // namespace

TEST(XmlMarkupGuard, RefusesBeyondItsLimitsAloneAndAlikeInPieces)
{
    struct Case {
        const char* name;
        std::string text;
        std::string refusal;
    };
    // More equal signs than an element may have attributes, where none is one.
    const std::string many = repeated(" a=1", kMaxXmlAttributes + 1);
    const std::string lookalikes = "<?xml version=\"1.0\"?>\n<r k='" + many + "' l=\"" + many + "\"><!-- don't" + many + " -- -->" +
        "<![CDATA[" + many + " ]] ]]><?p" + many + "?>" + many + "</r>";
    const Case cases[] = {
        {"as many attributes as an element may have", elementOfAttributes(kMaxXmlAttributes), ""},
        {"one attribute more", elementOfAttributes(kMaxXmlAttributes + 1), "line 1: an element has more than 64 attributes."},
        {"equal signs in values, comments, character data, instructions and text", lookalikes, ""},
        {"as many names as a text may have", elementsOfNames(kMaxXmlNames), ""},
        {"one name more, on its line", "\n\n" + elementsOfNames(kMaxXmlNames + 1), "line 3: more than 1000 names of elements and attributes."},
        {"a name used again and again", "<r>" + repeated("<n a='1'/>", kMaxXmlNames * 2) + "</r>", ""},
        {"namespace declarations, each a name", "<r>" + repeated("<n xmlns:p='u'/>", kMaxXmlNames) + "</r>",
         "line 1: more than 1000 names of elements and attributes."},
        {"as many comments and instructions as a text may have", "<?xml version=\"1.0\"?><r>" + repeated("<!----><?p?>", kMaxXmlComments / 2) + "</r>",
         "line 1: more than 10000 comments and processing instructions."},
        {"one less", "<r>" + repeated("<!----><?p?>", kMaxXmlComments / 2) + "</r>", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        XmlMarkupGuard whole;
        EXPECT_EQ(whole.pass(c.text), c.refusal.empty());
        EXPECT_EQ(whole.refusal(), c.refusal);
        XmlMarkupGuard pieces;
        std::size_t given = 0;
        while (given < c.text.size() && pieces.pass(std::string_view(c.text).substr(given, 1)))
            ++given;
        EXPECT_EQ(pieces.refusal(), c.refusal);
    }
}
