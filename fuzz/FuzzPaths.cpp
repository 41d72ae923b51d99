// Path helpers and text conversion on any bytes: two texts split at the
// first zero byte; the bytes as legacy text, in both code pages.
#include "platform/CodePage.h"
#include "platform/NativePath.h"
#include "platform/UnicodeText.h"
#include "platform/Windows1252.h"
#include "zenthoLib/Base/PathUtil.h"

#include <cstdlib>
#include <string>

namespace {

// Aborts with no message, so the fuzzer records the input as a crash.
void check(bool condition)
{
    if (!condition)
        std::abort();
}

void checkText(const std::string& bytes)
{
    // textFromLegacyBytes turns any bytes into valid UTF-8, and every check below runs on that
    // result.
    const std::string valid = textFromLegacyBytes(bytes);
    // validUtf8 must be idempotent: a second pass over its own output changes nothing.
    check(isValidUtf8(valid) && validUtf8(bytes) == validUtf8(validUtf8(bytes)));
    check(textFromLegacyBytes(valid) == valid);
    check(wideToUtf8(utf8ToWide(valid)) == valid);
    check(textPrefixLength(valid, valid.size() / 2) <= valid.size() / 2);
    check(textCompareNoCase(valid, valid) == 0);
    // Counting the characters and converting that count back to bytes must cover the whole text.
    check(textCharsToBytes(valid, textCharCount(valid)) == valid.size());
    check(encodeText(valid, CodePage::Utf8).bytes == valid);
    const EncodedText windows = encodeText(valid, CodePage::Windows1252);
    std::string decoded;
    for (const char byte : windows.bytes)
        decoded += characterToUtf8(windows1252ToUnicode(static_cast<unsigned char>(byte)));
    // If some character has no Windows-1252 byte, the encoding must come back empty. Otherwise,
    // decoding each byte back must rebuild the text exactly.
    check(windows.unencodable ? windows.bytes.empty() : decoded == valid);
    for (const CodePage codePage : {CodePage::Windows1252, CodePage::Utf8})
        check(storedTextLength(valid, codePage) >= utf8ToWide(valid).size());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size)
{
    const std::string input(reinterpret_cast<const char*>(data), size);
    // The input splits at the first zero byte. For example, "a\0b" gives base "a" and other "b".
    // With no zero byte, base is the whole input and other is empty.
    const std::size_t split = input.find('\0');
    const CString base(input.substr(0, split));
    const CString other(split == std::string::npos ? std::string() : input.substr(split + 1));

    CString joined = base;
    CUtil::AppendPath(joined, other);
    check(joined.GetLength() >= base.GetLength() + other.GetLength());

    // rel is preset, so a getRelPath that reports failure with 0 can be checked to have left it
    // untouched.
    CString rel("unchanged"), full;
    if (getRelPath(base, other, rel) == 0)
        check(rel == "unchanged");
    // buildFullPath must succeed whether rel kept its preset or was computed.
    check(buildFullPath(base, rel, full) == 1);

    // Its result is not checked; the round trip only has to return.
    fromNativePath(toNativePath(base));

    checkText(input);
    return 0;
}
