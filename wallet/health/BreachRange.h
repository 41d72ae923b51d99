// The online lookup of breached passwords by range (k-anonymity): only the
// first five hexadecimal digits of a password's SHA-1 leave the machine, as
// the last part of the address BASE + PREFIX; the service answers with every
// hash of that range it knows ("SUFFIX:COUNT" a line, the other 35 digits),
// and the match is made here. Padding is asked for, so the answer's size
// does not tell the range either. The base address is a setting; plain http
// is taken only for an address on this machine.
#pragma once

#include "BreachSource.h"
#include "platform/TranslatableText.h"

#include <map>
#include <string>

class CBreachRange : public IBreachSource {
public:
    explicit CBreachRange(std::string baseAddress);

    // Whether the base address may be used; false with the reason otherwise.
    static bool acceptsAddress(const std::string& baseAddress, std::string& error);

    std::optional<std::uint64_t> timesSeen(const Sha1Digest& hash, std::string& error) override;
    const char* where() const override { return QT_TRANSLATE_NOOP("HealthReport", "by the range service"); }

private:
    std::string baseAddress;
    // The answers of this run, by the ranges asked for: the suffixes and their counts.
    std::map<std::string, std::map<std::string, std::uint64_t>> answers;
};
