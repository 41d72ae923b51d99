// One-time codes of cards through the tool: RFC 6238's test vectors from
// cards whose notes hold the Key URI, the codes of imported entries, and the
// messages when there is none to give.
#include "CliFixture.h"

namespace {

// Each test starts from a new classic wallet named W, with no password.
class CliTotpTest : public CliTest {
protected:
    void SetUp() override { ok({"create", wallet, "--classic", "--name", "W"}); }

    // --at fixes the Unix time in seconds, so the codes can be reproduced; the output ends with a
    // line break.
    std::string code(const std::string& path, const std::string& at) { return ok({"totp", wallet, path, "--at", at}).out; }
};

TEST_F(CliTotpTest, GivesTheCodesOfRfc6238AppendixB)
{
    struct Algorithm {
        const char* name;
        const char* secret; // the RFC's ASCII keys in base32
    };
    const Algorithm algorithms[] = {
        {"SHA1", "GEZDGNBVGY3TQOJQGEZDGNBVGY3TQOJQ"},
        {"SHA256", "GEZDGNBVGY3TQOJQGEZDGNBVGY3TQOJQGEZDGNBVGY3TQOJQGEZA"},
        {"SHA512", "GEZDGNBVGY3TQOJQGEZDGNBVGY3TQOJQGEZDGNBVGY3TQOJQGEZDGNBVGY3TQOJQGEZDGNBVGY3TQOJQGEZDGNBVGY3TQOJQGEZDGNA"},
    };
    ok({"add-category", wallet, "RFC"});
    // The Key URI sits on the notes' second line, after a plain line, so the tool cannot look only
    // at the first line.
    for (const Algorithm& algorithm : algorithms)
        ok({"add-card", wallet, std::string("RFC/") + algorithm.name, "Web Site",
            std::string("notes=Test vectors\notpauth://totp/RFC:") + algorithm.name + "?secret=" + algorithm.secret +
                "&issuer=RFC&algorithm=" + algorithm.name + "&digits=8&period=30"});
    struct Vector {
        const char* time;
        const char* codes[3];
    };
    // Each row gives the codes in the order of algorithms (SHA1, SHA256, SHA512). The last time,
    // 20000000000, is above 2^32 = 4294967296, so a time step held in 32 bits would give wrong
    // codes.
    const Vector vectors[] = {
        {"59", {"94287082", "46119246", "90693936"}},
        {"1111111109", {"07081804", "68084774", "25091201"}},
        {"1111111111", {"14050471", "67062674", "99943326"}},
        {"1234567890", {"89005924", "91819424", "93441116"}},
        {"2000000000", {"69279037", "90698825", "38618901"}},
        {"20000000000", {"65353130", "77737706", "47863826"}},
    };
    for (const Vector& vector : vectors) {
        for (std::size_t i = 0; i < std::size(algorithms); ++i)
            EXPECT_EQ(code(std::string("RFC/") + algorithms[i].name, vector.time), std::string(vector.codes[i]) + "\n")
                << algorithms[i].name << " at " << vector.time;
    }
}

TEST_F(CliTotpTest, SixDigitsByDefault)
{
    // The URI names no algorithm and no digits, so SHA1 and six digits apply. At time 59 the code
    // is the last six digits of the eight-digit SHA1 vector 94287082: 287082.
    ok({"add-card", wallet, "Mail", "Password", "password=x", "notes=otpauth://totp/Mail?secret=GEZDGNBVGY3TQOJQGEZDGNBVGY3TQOJQ"});
    EXPECT_EQ(code("Mail", "59"), "287082\n");
    // Without --at the current time is used; six digits plus the line break make 7 bytes.
    EXPECT_EQ(ok({"totp", wallet, "Mail"}).out.size(), 7u);
}

TEST_F(CliTotpTest, ImportedEntriesGiveTheRightCode)
{
    // Every fixture holds the secret JBSWY3DPEHPK3PXP (SHA-1, 6 digits, 30 s), whose code at 1700000000 is 324550.
    // Each goes into the category "In" (a KeePass database's root group is that category itself).
    const std::pair<const char*, const char*> sources[] = {
        {"keepassxc.xml", "In/Mail"},
        {"keepassxc.csv", "In/Mail"},
        {"bitwarden.json", "In/Finance/Online banking"},
    };
    for (const auto& [file, card] : sources) {
        // The category is made before each import and deleted after it, so every source is
        // imported into an empty In.
        ok({"add-category", wallet, "In"});
        ok({"import-from", wallet, std::string(KELDRA_TESTDATA) + "/interchange/" + file, "--into", "/In", "--classic",
            "--yes"});
        EXPECT_EQ(code(card, "1700000000"), "324550\n") << file;
        ok({"delete", wallet, "In", "--yes"});
    }
}

TEST_F(CliTotpTest, SaysWhyThereIsNoCode)
{
    ok({"add-card", wallet, "Plain", "Password", "notes=no code here"});
    ok({"add-card", wallet, "Wrong", "Password", "notes=otpauth://totp/x?secret=JBFHX9CSUMMI2IFV&algorithm=MD5"});
    ok({"add-category", wallet, "Folder"});
    const std::pair<const char*, const char*> cases[] = {
        {"Plain", "/Plain: The card has no one-time code (no otpauth:// line in its notes).\n"},
        {"Wrong", "/Wrong: The algorithm \"MD5\" is not known: a one-time code uses SHA1, SHA256 or SHA512.\n"},
        {"Folder", "\"Folder\" is a category; totp takes a card.\n"},
    };
    for (const auto& [path, message] : cases) {
        // Each failure exits with 1, prints nothing on standard output, and gives exactly one
        // message. Card messages begin with the card's path, such as "/Plain"; the category
        // message does not.
        const CliResult result = runCli({"totp", wallet, path});
        EXPECT_EQ(result.status, 1) << path;
        EXPECT_EQ(result.out, "") << path;
        EXPECT_EQ(result.err, message);
    }
}

} // namespace
