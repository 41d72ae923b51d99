/*
 * A byte-by-byte state machine over the XML text: step() tracks text, tags, quoted values,
 * comments, CDATA, declarations and instructions, and tag() hashes each name and counts
 * attributes, while endName() and countComment() keep the totals and call refuse() at a limit. The
 * state lives in the members, so a text split anywhere across calls to pass() is read as if it
 * were whole.
 */
#include "XmlMarkupGuard.h"

#include "InterchangeLimits.h"

namespace Interchange {

namespace {

// A head that neither is nor begins one of these leaves State::Bang, so m_bang holds at most seven
// bytes.
constexpr std::string_view kComment = "--";
constexpr std::string_view kCharacterData = "[CDATA[";
constexpr std::string_view kNamespaceDeclaration = "xmlns";
// FNV-1a, 64 bits.
constexpr std::uint64_t kHashStart = 14695981039346656037u;
constexpr std::uint64_t kHashPrime = 1099511628211u;

bool endsName(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '/' || c == '>' || c == '=' || c == '"' || c == '\'';
}

} // namespace

bool XmlMarkupGuard::pass(std::string_view bytes)
{
    for (const char c : bytes) {
        if (!step(c))
            return false;
    }
    return true;
}

bool XmlMarkupGuard::refuse(const std::string& what)
{
    m_refusal = "line " + std::to_string(m_line) + ": " + what;
    return false;
}

bool XmlMarkupGuard::step(char c)
{
    // These are the two bytes before c, taken before c is stored: "-->" ends a comment when
    // twoBefore holds and before is '-'.
    const bool twoBefore = m_before[0] == m_before[1];
    const char before = m_before[1];
    m_before[0] = m_before[1];
    m_before[1] = c;
    if (c == '\n')
        ++m_line;
    switch (m_state) {
    case State::Text:
        if (c == '<')
            m_state = State::Open;
        break;
    case State::Open:
        m_bangLength = 0;
        m_attributes = 0;
        if (c == '!') {
            m_state = State::Bang;
        } else if (c == '?') {
            m_state = State::Instruction;
            // The "?" of "<?" does not end the instruction it begins.
            m_before[1] = 0;
            return countComment();
        } else {
            m_state = State::Tag;
            // The byte after "<" is already the first byte of the name; the "/" of an end tag only
            // ends an empty name.
            return tag(c);
        }
        break;
    case State::Bang:
        return bang(c);
    case State::Declaration:
        if (c == '>')
            m_state = State::Text;
        break;
    case State::Tag:
        return tag(c);
    case State::Quoted:
        if (c == m_quote)
            m_state = State::Tag;
        break;
    case State::Comment:
        if (c == '>' && twoBefore && before == '-')
            m_state = State::Text;
        break;
    case State::CharacterData:
        if (c == '>' && twoBefore && before == ']')
            m_state = State::Text;
        break;
    case State::Instruction:
        if (c == '>' && before == '?')
            m_state = State::Text;
        break;
    }
    return true;
}

bool XmlMarkupGuard::bang(char c)
{
    m_bang[m_bangLength++] = c;
    const std::string_view head(m_bang, m_bangLength);
    if (head == kComment) {
        m_state = State::Comment;
        // Cleared so that the dashes of "<!--" do not count toward the closing "-->"; otherwise
        // "<!-->" would end the comment at once.
        m_before[0] = m_before[1] = 0;
        return countComment();
    }
    if (head == kCharacterData) {
        m_state = State::CharacterData;
        m_before[0] = m_before[1] = 0;
    } else if (!kComment.starts_with(head) && !kCharacterData.starts_with(head)) {
        m_state = c == '>' ? State::Text : State::Declaration;
    }
    return true;
}

bool XmlMarkupGuard::tag(char c)
{
    // The first byte of a name starts a fresh hash; only the first five bytes are kept, which is
    // enough to compare with "xmlns".
    if (!endsName(c)) {
        if (m_nameLength++ == 0) {
            m_nameHash = kHashStart;
            m_nameStart.clear();
        }
        m_nameHash = (m_nameHash ^ static_cast<unsigned char>(c)) * kHashPrime;
        if (m_nameStart.size() < kNamespaceDeclaration.size())
            m_nameStart += c;
        return true;
    }
    if (!endName())
        return false;
    if (c == '"' || c == '\'') {
        m_quote = c;
        m_state = State::Quoted;
    } else if (c == '>') {
        m_state = State::Text;
    } else if (c == '=' && ++m_attributes > kMaxXmlAttributes) {
        return refuse("an element has more than " + std::to_string(kMaxXmlAttributes) + " attributes.");
    }
    return true;
}

bool XmlMarkupGuard::endName()
{
    if (m_nameLength == 0)
        return true;
    m_nameLength = 0;
    // Any name beginning with "xmlns" counts again each time; other names count once per distinct
    // hash, end-tag names included.
    if (m_nameStart == kNamespaceDeclaration)
        ++m_declarations;
    else
        m_names.insert(m_nameHash);
    return m_names.size() + m_declarations <= kMaxXmlNames ||
        refuse("more than " + std::to_string(kMaxXmlNames) + " names of elements and attributes.");
}

bool XmlMarkupGuard::countComment()
{
    // Comments and processing instructions share one count over the whole text, the "<?xml"
    // declaration included.
    return ++m_comments <= kMaxXmlComments || refuse("more than " + std::to_string(kMaxXmlComments) + " comments and processing instructions.");
}

} // namespace Interchange
