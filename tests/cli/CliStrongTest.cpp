// Strong wallets through the tool: creating one, converting either way,
// changing the password, and the commands that say the format.
#include "CliFixture.h"

#include <cstring>
#include <filesystem>

namespace {

using CliStrong = CliTest;

// A new wallet is strong and needs its password; --classic makes the
// Windows program's one, without a password; --strong is still taken.
TEST_F(CliStrong, CreateMakesAStrongWalletUnlessTheClassicOneIsAskedFor)
{
    const std::string pw = passwordFile("pw");
    const struct {
        std::vector<std::string> options;
        char version;
        std::string tree;
    } cases[] = {
        {{"--password-file", pw}, 4, "[strong]\ntest/\n"},
        {{"--strong", "--new-password-file", pw}, 4, "[strong]\ntest/\n"},
        {{"--classic"}, 3, "test/\n"},
    };
    for (const auto& c : cases) {
        std::filesystem::remove(wallet);
        std::vector<std::string> create{"create", wallet};
        create.insert(create.end(), c.options.begin(), c.options.end());
        ok(create);
        SCOPED_TRACE(c.options[0]);
        // The format version is read from byte 60 of the file: 4 for a strong wallet, 3 for a
        // classic one. at() throws on a file shorter than 61 bytes, so such a file fails the test
        // instead of being read past its end.
        EXPECT_EQ(readFile(wallet).at(60), c.version);
        // With no password, a strong wallet must exit with 1, while a classic wallet (version 3)
        // opens with 0.
        EXPECT_EQ(runCli({"tree", wallet}).status, c.version == 4 ? 1 : 0) << "a strong wallet opens only with its password";
        // A password file given to a classic wallet is still accepted and gives the same tree,
        // without the "[strong]" line.
        EXPECT_EQ(ok({"tree", wallet, "--password-file", pw}).out, c.tree);
    }

    // Without a password to take and no terminal to ask, nothing is made.
    std::filesystem::remove(wallet);
    // runCli closes standard input at once and gives the tool pipes, not a terminal, so there is
    // no password it can take or ask for.
    const CliResult refused = runCli({"create", wallet});
    EXPECT_EQ(refused.status, 1);
    EXPECT_NE(refused.err.find("A new password is needed"), std::string::npos) << refused.err;
    EXPECT_FALSE(std::filesystem::exists(wallet));
    // Asking for both formats at once exits with 2 rather than the 1 of a refused operation.
    EXPECT_EQ(runCli({"create", wallet, "--strong", "--classic"}).status, 2);
}

TEST_F(CliStrong, CreateEditConvertBothWaysAndSayTheFormat)
{
    const std::string pw = passwordFile("pw");
    ok({"create", wallet, "--strong", "--password-file", pw});
    ok({"add-category", wallet, "Bank", "--password-file", pw});
    // The card number is a distinct digit run, so the raw file can be searched for it below.
    ok({"add-card", wallet, "Bank/Visa", "Credit Card", "cardNumber=4111222233334444", "--password-file", pw});
    const std::string tree = "test/\n  Bank/\n    Visa  (Credit Card)\n";
    EXPECT_EQ(ok({"tree", wallet, "--password-file", pw}).out, "[strong]\n" + tree);
    const std::string strongBytes = readFile(wallet);
    // Neither the names nor the card number may appear anywhere in the strong file's raw bytes.
    for (const char* secret : {"Visa", "Bank", "4111222233334444"})
        EXPECT_EQ(strongBytes.find(secret), std::string::npos) << secret;
    const CliResult check = ok({"check", wallet, "--password-file", pw});
    EXPECT_NE(check.out.find("Format: strong\n"), std::string::npos) << check.out;
    EXPECT_NE(check.out.find("The wallet is sound."), std::string::npos) << check.out;
    EXPECT_NE(ok({"compact", wallet, "--password-file", pw}).out.find("bytes (strong)\n"), std::string::npos);

    const std::string beforeRefusal = readFile(wallet);
    // Without --yes, and with standard input already closed, the confirmation is answered No and
    // the tool exits with 1.
    const CliResult refused = runCli({"convert", wallet, "--to", "classic", "--password-file", pw});
    EXPECT_EQ(refused.status, 1);
    EXPECT_NE(refused.err.find("Convert the wallet to the classic format? No"), std::string::npos) << refused.err;
    // The refusal left the wallet readable and strong, with the same tree.
    EXPECT_EQ(ok({"tree", wallet, "--password-file", pw}).out, "[strong]\n" + tree);

    EXPECT_EQ(ok({"convert", wallet, "--to", "classic", "--yes", "--password-file", pw}).out, "Converted to classic.\n");
    // After conversion the tree opens without a password and lacks the "[strong]" line.
    EXPECT_EQ(ok({"tree", wallet}).out, tree);
    EXPECT_NE(ok({"check", wallet, "--password-file", pw}).out.find("Format: classic\n"), std::string::npos);
    // The length 7 is needed because the literal holds zero bytes: "V\0i\0s\0a" is the four
    // letters each followed by a zero byte, except the last, giving 7 bytes, and a search without
    // a length would stop at the first zero.
    EXPECT_NE(readFile(wallet).find("V\0i\0s\0a", 0, 7), std::string::npos) << "the classic file keeps names readable";

    // Converting to strong needs no --yes: the test expects it to succeed without asking.
    EXPECT_EQ(ok({"convert", wallet, "--to", "strong", "--password-file", pw}).out, "Converted to strong.\n");
    EXPECT_EQ(ok({"tree", wallet, "--password-file", pw}).out, "[strong]\n" + tree);
    // show --field prints the bare value, with no line break after it.
    EXPECT_EQ(ok({"show", wallet, "Bank/Visa", "--field", "cardNumber", "--password-file", pw}).out, "4111222233334444");
}

// A strong wallet seals a card of an encrypted category of any everyday
// size, where a classic file stops at 4096 bytes: a classic wallet whose
// sealed card fits in Windows-1252 but not in UTF-8 converts to strong, and
// such a card going back to classic is refused by name with nothing written.
TEST_F(CliStrong, AnEncryptedCategoryOfAStrongWalletTakesLargeCards)
{
    const std::string pw = passwordFile("pw");
    ok({"create", wallet, "--classic", "--codepage", "1252"});
    ok({"add-category", wallet, "Vault", "--encrypt", "on", "--new-password-file", pw, "--codepage", "1252"});
    const std::string notes = [] {
        std::string accented;
        for (int i = 0; i < 900; ++i)
            accented += "\xC3\xA9";
        return accented;
    }();
    ok({"add-card", wallet, "Vault/Letters", "Free Form", "notes=" + notes, "--password-file", pw, "--codepage", "1252"});
    ok({"convert", wallet, "--to", "strong", "--password-file", pw});
    EXPECT_EQ(ok({"show", wallet, "Vault/Letters", "--field", "notes", "--password-file", pw}).out, notes);

    // 20000 bytes, far past the 4096-byte classic limit named in the message below.
    const std::string large(20000, 'x');
    ok({"edit-card", wallet, "Vault/Letters", "notes=" + large, "--password-file", pw});
    // compact rewrites the file, and the large card must survive that rewrite.
    ok({"compact", wallet, "--password-file", pw});
    EXPECT_EQ(ok({"show", wallet, "Vault/Letters", "--field", "notes", "--password-file", pw}).out, large);

    const std::string strong = readFile(wallet);
    // --yes is given, so this refusal comes from the card's size and not from the confirmation
    // question.
    const CliResult refused = runCli({"convert", wallet, "--to", "classic", "--yes", "--password-file", pw});
    EXPECT_EQ(refused.status, 1);
    EXPECT_NE(refused.err.find("The card \"Letters\" is too large for a card of an encrypted category (4096 bytes at most)."),
              std::string::npos)
        << refused.err;
    // The refused conversion must leave the file byte for byte as it was.
    EXPECT_EQ(readFile(wallet), strong);
}

TEST_F(CliStrong, PasswdWritesTheWalletAnewAndTheOldPasswordStopsWorking)
{
    const std::string pw = passwordFile("pw");
    const std::string next = passwordFile("next");
    ok({"create", wallet, "--strong", "--password-file", pw});
    ok({"add-category", wallet, "Home", "--password-file", pw});
    // The test takes bytes 64 to 79 as the file id, and passwd must replace them.
    const std::string fileId = readFile(wallet).substr(64, 16);
    ok({"passwd", wallet, "--password-file", pw, "--new-password-file", next});
    EXPECT_NE(readFile(wallet).substr(64, 16), fileId) << "a fresh file id and key";
    const CliResult old = runCli({"tree", wallet, "--password-file", pw});
    EXPECT_EQ(old.status, 1);
    EXPECT_EQ(old.err, "Password is incorrect!\n");
    EXPECT_EQ(ok({"tree", wallet, "--password-file", next}).out, "[strong]\ntest/\n  Home/\n");
}

TEST_F(CliStrong, DamagedStrongWalletIsRefusedWithOneMessage)
{
    const std::string pw = passwordFile("pw");
    ok({"create", wallet, "--strong", "--password-file", pw});
    std::string bytes = readFile(wallet);
    // Flipping one bit (0x20) in the fifth byte from the end must be caught by every command
    // below.
    bytes[bytes.size() - 5] ^= 0x20;
    writeFile(wallet, bytes);
    // compact, a command that writes, is refused the same way as the two that only read.
    for (const char* command : {"tree", "check", "compact"}) {
        const CliResult damaged = runCli({command, wallet, "--password-file", pw});
        EXPECT_EQ(damaged.status, 1) << command;
        EXPECT_EQ(damaged.err, "The wallet file is damaged or was changed!\n") << command;
    }
    // Compared with the damaged bytes: no command rewrote the file.
    EXPECT_EQ(readFile(wallet), bytes);
}

} // namespace

// The environment cannot make new files cheaper than 3 passes over 64 MiB.
TEST_F(CliStrong, TheEnvironmentCannotLowerTheKeyDerivationBelowItsFloor)
{
    // The variable asks for less work than the floor; whatever it asks, the file must record at
    // least 3 passes and 64 MiB.
    const EnvScope cheaper("KELDRA_STRONG_KDF", "1,8");
    const std::string pw = passwordFile("pw");
    ok({"create", wallet, "--strong", "--password-file", pw});
    const std::string bytes = readFile(wallet);
    std::uint64_t passes = 0;
    std::uint64_t memory = 0;
    // The passes lie at byte 84 and the memory in bytes at byte 92, 8 bytes each, copied in host
    // byte order. 64u << 20 is 67108864, i.e. 64 MiB.
    std::memcpy(&passes, bytes.data() + 84, 8);
    std::memcpy(&memory, bytes.data() + 92, 8);
    EXPECT_EQ(passes, 3u);
    EXPECT_EQ(memory, 64u << 20);
}
