// The health report through the tool: a wallet with one finding of each
// kind beside cards that must not be reported, sealed cards only with the
// password, a breach list it refuses, and the online lookup against a
// server on 127.0.0.1.
#include "CliFixture.h"
#include "health/BreachCheckSettings.h"
#include "settings/KeldraRegistry.h"
#include "support/NamedPipe.h"
#include "support/RangeServer.h"

#include <ctime>

namespace {

// A date `days` from today, in the form strftime gives for `format`.
std::string dayFromToday(int days, const char* format)
{
    // Steps whole days of 86400 seconds from now and formats in local time, so the date agrees
    // with the calendar day the tool reads. For example, days = -10 gives the date ten days back.
    std::time_t when = std::time(nullptr) + static_cast<std::time_t>(days) * 86400;
    std::tm local{};
    localtime_r(&when, &local);
    char text[32];
    std::strftime(text, sizeof text, format, &local);
    return text;
}

// Every test starts from the wallet that SetUp builds. It holds one card for each kind of finding,
// beside cards that must produce none.
class CliAnalyzeTest : public CliTest {
protected:
    void SetUp() override
    {
        ok({"create", wallet, "--classic", "--name", "W"});
        // The Vault category is sealed with the password file, so Vault/Old can only be checked
        // when that password is given.
        ok({"add-category", wallet, "Vault", "--encrypt", "on", "--new-password-file", password});
        ok({"add-card", wallet, "Vault/Old", "Password", "password=123456", "--password-file", password});
        ok({"add-category", wallet, "Web"});
        ok({"add-category", wallet, "Papers"});
        ok({"add-card", wallet, "Web/Weak", "Web Site", "password=sunshine"});
        ok({"add-card", wallet, "Web/Shop", "Web Site", "password=Vq8#mT2!rLp9&xZ4"});
        // Forum gets the same password as Shop, so each is reported as reused, naming the other.
        ok({"add-card", wallet, "Web/Forum", "Web Site", "password=Vq8#mT2!rLp9&xZ4"});
        ok({"add-card", wallet, "Web/Leaked", "Password", "password=K7!pw#Leaked-2019"});
        // Ten days back, in day.month.year form, is reported as expired.
        ok({"add-card", wallet, "Papers/Passport", "Passport Info", "dateOfExpiry=" + dayFromToday(-10, "%d.%m.%Y")});
        // Twenty days ahead, in ISO form, falls inside the default warning window, since the first
        // test expects it reported. With --days 5 it is not.
        ok({"add-card", wallet, "Papers/Visa", "Credit Card", "expires=" + dayFromToday(20, "%Y-%m-%d"), "pin=1234"});
        // A value that is no date is reported as unreadable rather than skipped.
        ok({"add-card", wallet, "Papers/Licence", "Driver's License", "expirationDate=soon"});
        // Nothing to report on these.
        ok({"add-card", wallet, "Web/Strong", "Web Site", "username=anna", "password=b7#Qw!e9Zr2$Lp4x"});
        ok({"add-card", wallet, "Web/Empty", "Web Site", "username=anna"});
        ok({"add-card", wallet, "Bank", "Bank Account", "pin=1234"});
        ok({"add-card", wallet, "Voice", "Voice Mail Info", "password=1234"});
        // These expiry values lie far ahead, so they must produce no finding.
        ok({"add-card", wallet, "Papers/Insurance", "Insurance Policy", "expiresOn=Sep 2099"});
        ok({"add-card", wallet, "Papers/Club", "Membership Info", "expiresOn=" + dayFromToday(200, "%m/%y")});
        ok({"add-card", wallet, "Birthday", "Birthday", "birthday=10.03.1980"});
        // The published format: sorted by hash, CR LF.
        writeFile(breaches, "11DECE74C213F5870292DE15B619783678B4E342:52\r\n"
                            "5BAA61E4C9B93F3F0682250B6CF8331B7EE68FD8:10434004\r\n"
                            "FFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFF:1\r\n");
    }

    // Member initializers run before SetUp, so both paths exist when the wallet is built.
    const std::string password = passwordFile("vault pw");
    const std::string breaches = file("breaches.txt");
};

TEST_F(CliAnalyzeTest, ReportsOneFindingOfEachKindAndNothingElse)
{
    // Status 1 means findings were reported. Passing the password includes the sealed Vault/Old
    // card.
    const CliResult result = runCli({"analyze", wallet, "--breached", breaches, "--password-file", password});
    EXPECT_EQ(result.status, 1) << result.err;
    EXPECT_EQ(result.out,
              "weak\t/Vault/Old\tstrength 0 of 4: Common words and passwords are easy to guess.\n"
              "weak\t/Web/Weak\tstrength 0 of 4: Common words and passwords are easy to guess.\n"
              "reused\t/Web/Forum\tthe same password as 1 other card: /Web/Shop\n"
              "reused\t/Web/Shop\tthe same password as 1 other card: /Web/Forum\n"
              "breached\t/Web/Leaked\tseen 52 times in the breach list\n"
              "expired\t/Papers/Passport\tDate Of Expiry \"" + dayFromToday(-10, "%d.%m.%Y") + "\": expired on " + dayFromToday(-10, "%Y-%m-%d") + "\n"
              "expiring\t/Papers/Visa\tExpires \"" + dayFromToday(20, "%Y-%m-%d") + "\": expires in 20 days, on " + dayFromToday(20, "%Y-%m-%d") + "\n"
              "unreadable\t/Papers/Licence\tExpiration Date \"soon\": not a date this can read\n");
    EXPECT_EQ(result.err, "");
    // No password, in whole or in part, may appear in either output stream.
    for (const char* secret : {"123456", "sunshine", "Vq8#", "K7!pw", "b7#Qw"})
        EXPECT_EQ((result.out + result.err).find(secret), std::string::npos) << secret;
    // With --days 5 the date 20 days ahead is no finding; the one that has passed still is.
    const CliResult soon = runCli({"analyze", wallet, "--days", "5", "--password-file", password});
    EXPECT_EQ(soon.out.find("expiring"), std::string::npos) << soon.out;
    EXPECT_NE(soon.out.find("expired\t/Papers/Passport"), std::string::npos) << soon.out;
}

TEST_F(CliAnalyzeTest, SealedCardsOnlyWithThePassword)
{
    // Without decryption the sealed card is skipped and only counted on stderr. Status stays 1
    // because the unsealed cards still have findings.
    const CliResult sealed = runCli({"analyze", wallet, "--no-decrypt"});
    EXPECT_EQ(sealed.status, 1);
    EXPECT_EQ(sealed.out.find("/Vault/Old"), std::string::npos) << sealed.out;
    EXPECT_EQ(sealed.err, "1 card of locked categories were not checked (they open with the wallet's password).\n");

    // Once Web and Papers are gone, the only finding left is in the sealed card. So the status is
    // 0 without the password and 1 with it.
    ok({"delete", wallet, "Web", "--yes"});
    ok({"delete", wallet, "Papers", "--yes"});
    EXPECT_EQ(runCli({"analyze", wallet, "--no-decrypt"}).status, 0);
    EXPECT_EQ(runCli({"analyze", wallet, "--password-file", password}).status, 1);
}

TEST_F(CliAnalyzeTest, RefusesABreachListThatIsNotSortedOrNoFile)
{
    const std::string unsorted = file("unsorted.txt");
    // The same two lines in reverse order. The first line is 40 hex digits, a colon, 8 digits and
    // CR LF, 51 bytes in all, so the out-of-order line starts at byte 51.
    writeFile(unsorted, "5BAA61E4C9B93F3F0682250B6CF8331B7EE68FD8:10434004\r\n11DECE74C213F5870292DE15B619783678B4E342:52\r\n");
    // A FIFO would block a reader. The tool must refuse it by its file type, as it does the
    // directory.
    const NamedPipe pipe(file("breaches.fifo"));
    ASSERT_TRUE(pipe.made());
    const struct {
        std::string list;
        std::string message;
    } cases[] = {
        {unsorted, "The breach list is not sorted by hash (at byte 51): sort it, or use the list as it is published.\n"},
        {pipe.path(), "Cannot read the breach list " + pipe.path() + ": not a regular file.\n"},
        {dir.path().string(), "Cannot read the breach list " + dir.path().string() + ": not a regular file.\n"},
    };
    for (const auto& c : cases) {
        const CliResult result = runCli({"analyze", wallet, "--breached", c.list, "--no-decrypt"});
        // Status 2 marks refused input, apart from the 1 that means findings. Nothing may be
        // printed on stdout.
        EXPECT_EQ(result.status, 2);
        EXPECT_EQ(result.out, "");
        EXPECT_EQ(result.err, c.message);
    }
}

TEST_F(CliAnalyzeTest, LooksUpOnlineWhenTheSettingsSaySo)
{
    // The range of "K7!pw#Leaked-2019" (11DEC...) holds it 52 times.
    RangeServer server(200, "E74C213F5870292DE15B619783678B4E342:52\r\n0000000000000000000000000000000000A:0\r\n");
    CKeldraRegistry installed;
    ASSERT_TRUE(installed.Create());
    // Turns the online lookup on against the local server's base address, with no --breached
    // option on the command line.
    ASSERT_TRUE(saveBreachCheckSettings({true, server.base()}));

    const CliResult result = runCli({"analyze", wallet, "--no-decrypt"});
    EXPECT_EQ(result.status, 1);
    EXPECT_NE(result.out.find("breached\t/Web/Leaked\tseen 52 times by the range service\n"), std::string::npos) << result.out;
    // rfind at position 0 is a starts-with test: the notice must open stderr.
    EXPECT_EQ(result.err.rfind("Looking up passwords online at " + server.base() +
                                   ": only the first 5 hexadecimal digits of each password's SHA-1 are sent.\n",
                               0),
              0u)
        << result.err;
    // One request a password of a new range, each naming five digits and nothing more.
    const std::vector<std::string> requests = server.received();
    EXPECT_EQ(requests.size(), 4u);
    for (const std::string& request : requests) {
        const std::string line = request.substr(0, request.find("\r\n"));
        // Each request line must be exactly as long as one naming five digits, so no more of the
        // hash is sent.
        EXPECT_EQ(line.size(), std::string("GET /range/12345 HTTP/1.1").size()) << line;
        EXPECT_EQ(line.rfind("GET /range/", 0), 0u) << line;
    }

    // With the lookup turned off, no finding appears and the server receives no further requests.
    ASSERT_TRUE(saveBreachCheckSettings({false, server.base()}));
    EXPECT_EQ(runCli({"analyze", wallet, "--no-decrypt"}).out.find("breached"), std::string::npos);
    EXPECT_EQ(server.received().size(), 4u);
}

} // namespace
