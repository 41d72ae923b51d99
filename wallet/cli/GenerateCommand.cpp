// generate: a random password or passphrase and its strength in bits.
#include "Commands.h"

#include "passwords/PasswordGenerator.h"

#include <cmath>
#include <iostream>

int runGenerate(WalletSession&, const CommandLine& line)
{
    std::optional<std::string> secret;
    double bits = 0;
    if (line.has(CliOption::Words)) {
        // --words with any password-rule option is a usage error (status 2), checked before
        // anything is generated.
        if ((line.given & kPasswordRuleOptions).any()) {
            std::cerr << "--words makes a passphrase; the options of a password do not go with it." << std::endl;
            return 2;
        }
        secret = generatePassphrase(line.words);
        bits = passphraseBits(line.words);
    } else {
        PasswordRules rules;
        rules.length = line.length;
        rules.digits = line.has(CliOption::Digits);
        rules.lower = line.has(CliOption::Lower);
        rules.upper = line.has(CliOption::Upper);
        rules.symbols = line.has(CliOption::Symbols);
        rules.noLookalikes = line.has(CliOption::NoLookalikes);
        secret = generatePassword(rules);
        bits = passwordBits(rules);
        // An empty result is reported as a length too short to hold one character of each chosen
        // class, e.g. 3 characters with four classes chosen.
        if (!secret) {
            std::cerr << "A password of " << rules.length << " characters cannot hold one of each of the "
                      << passwordClasses(rules).size() << " classes chosen." << std::endl;
            return 2;
        }
    }
    // The strength is rounded down: 77.9 bits prints as "77 bits".
    std::cout << *secret << "\n" << "strength: " << static_cast<long>(std::floor(bits)) << " bits" << std::endl;
    return 0;
}
