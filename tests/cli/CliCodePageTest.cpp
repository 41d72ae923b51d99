// The code page a classic wallet is written in never changes a text: plain
// cards keep every character whatever it is, and a write that would need a
// character Windows-1252 cannot hold is refused, naming the card and the
// character, with the file byte for byte as it was.
#include "CliFixture.h"

namespace {

const std::string kMail = "\xD0\x9F\xD0\xBE\xD1\x87\xD1\x82\xD0\xB0";            // "Почта"
const std::string kUser = "\xD0\xB8\xD0\xB2\xD0\xB0\xD0\xBD";                    // "иван"
const std::string kNote = "\xE6\x97\xA5\xE8\xA8\x98 \xF0\x9F\x94\x91 e\xCC\x81"; // CJK, an emoji, a combining mark

class CliCodePage : public CliTest, public ::testing::WithParamInterface<bool> {
protected:
    bool strong() const { return GetParam(); }
    // Every command gives the password "pw".
    CliResult run(std::vector<std::string> args)
    {
        args.insert(args.end(), {"--password-file", pw});
        return runCli(args);
    }
    CliResult ok(const std::vector<std::string>& args)
    {
        CliResult result = run(args);
        EXPECT_EQ(result.status, 0) << args[0] << ": " << result.err;
        return result;
    }
    void makeWallet()
    {
        ok({"create", wallet, "--name", "W", strong() ? "--strong" : "--classic", "--new-password-file", pw});
        ok({"add-category", wallet, "Web"});
        ok({"add-card", wallet, "Web/" + kMail, "Password", "username=" + kUser, "password=" + kUser + "!",
            "notes=" + kNote});
        ok({"add-category", wallet, "Vault", "--encrypt", "on", "--new-password-file", pw});
        ok({"add-card", wallet, "Vault/" + kMail, "Password", "username=" + kUser});
    }
    std::string shown(const std::string& path) { return ok({"show", wallet, path}).out; }

    const std::string pw = passwordFile("pw");
};

// The Windows code page chosen by option or by the environment: an edit of
// another card (which rewrites every record on the way) keeps every
// Cyrillic, CJK and emoji character of the wallet.
TEST_P(CliCodePage, AnEditInTheWindowsCodePageKeepsEveryOtherText)
{
    makeWallet();
    const std::string web = shown("Web/" + kMail), vault = shown("Vault/" + kMail);
    EXPECT_NE(web.find(kUser + "!"), std::string::npos) << web;
    EXPECT_NE(web.find(kNote), std::string::npos) << web;
    ok({"add-card", wallet, "Web/Forum", "Password", "username=joe", "--codepage", "1252"});
    {
        EnvScope windows("KELDRA_CODEPAGE", "1252");
        ok({"edit-card", wallet, "Web/Forum", "password=s3cret"});
        EXPECT_EQ(shown("Web/" + kMail), web);
        EXPECT_EQ(shown("Vault/" + kMail), vault);
    }
    EXPECT_EQ(shown("Web/" + kMail), web);
    EXPECT_EQ(shown("Vault/" + kMail), vault);
    EXPECT_NE(ok({"tree", wallet}).out.find(kMail), std::string::npos);
}

// Windows-1252 has no byte for Cyrillic: a classic wallet's sealed card (its
// texts are code-page bytes) and the text export refuse it by name, and
// the wallet stays as it was. A strong wallet is UTF-8 whatever is asked; its
// text export is in the code page asked for too.
TEST_P(CliCodePage, AWriteTheCodePageCannotHoldIsRefusedByName)
{
    makeWallet();
    const std::string before = ok({"export", wallet, "--decrypt"}).out;
    const CliResult exported = run({"export", wallet, "--decrypt", "--codepage", "1252"});
    EXPECT_EQ(exported.status, 1);
    EXPECT_NE(exported.err.find("The card \"" + kMail + "\" cannot be exported in the code page 1252"),
              std::string::npos)
        << exported.err;
    EXPECT_EQ(exported.out, "");
    const CliResult sealed = run({"add-card", wallet, "Vault/" + kUser, "Password", "--codepage", "1252"});
    if (strong()) {
        EXPECT_EQ(sealed.status, 0) << sealed.err;
        return;
    }
    EXPECT_EQ(sealed.status, 1);
    EXPECT_NE(sealed.err.find("The card \"" + kUser +
                              "\" cannot be written in the code page 1252: it holds the character \"" +
                              kUser.substr(0, 2) + "\" (U+0438)"),
              std::string::npos)
        << sealed.err;
    EXPECT_EQ(ok({"export", wallet, "--decrypt"}).out, before) << "nothing was written";
}

INSTANTIATE_TEST_SUITE_P(Formats, CliCodePage, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? std::string("Strong") : std::string("Classic"); });

} // namespace
