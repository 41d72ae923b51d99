// Looks over the bytes of an XML text as they go to the parser, for the
// markup that the parser (libxml2 2.9) takes in more than linear time or
// memory, and refuses it beyond a limit before the parser sees it:
// - it compares every attribute of an element with every other one;
// - its dictionary of names stops growing at a few thousand slots, so that
//   each new name is compared with more and more of those before it;
// - it holds every comment and processing instruction of a run of them
//   until the run ends.
// The text may come in pieces.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_set>

namespace Interchange {

class XmlMarkupGuard {
public:
    // False once an element has more than kMaxXmlAttributes attributes, the
    // text more than kMaxXmlNames names or kMaxXmlComments comments and
    // processing instructions.
    bool pass(std::string_view bytes);
    // Why the text was refused, as "line N: what.".
    const std::string& refusal() const { return m_refusal; }

private:
    enum class State { Text, Open, Bang, Declaration, Tag, Quoted, Comment, CharacterData, Instruction };

    // Moves on by one byte; false when that goes beyond a limit.
    bool step(char c);
    // After "<!": what follows, while it may still begin "--" or "[CDATA[".
    bool bang(char c);
    // Inside a tag, outside a quoted value.
    bool tag(char c);
    // The name being read in a tag has ended.
    bool endName();
    // A comment or processing instruction begins.
    bool countComment();
    bool refuse(const std::string& what);

    State m_state = State::Text;
    std::string m_refusal;
    std::size_t m_line = 1;
    // The two bytes before, for the ends "-->", "]]>" and "?>".
    char m_before[2] = {0, 0};
    // The quote that ends the attribute value at hand.
    char m_quote = 0;
    char m_bang[8] = {};
    std::size_t m_bangLength = 0;
    std::size_t m_attributes = 0;
    std::size_t m_comments = 0;
    // The name being read (its hash and its start, enough to tell "xmlns"),
    // and the hashes of the names seen; a namespace declaration counts as a
    // new name each time, since it brings a namespace into the dictionary.
    std::uint64_t m_nameHash = 0;
    std::string m_nameStart;
    std::size_t m_nameLength = 0;
    std::unordered_set<std::uint64_t> m_names;
    std::size_t m_declarations = 0;
};

} // namespace Interchange
