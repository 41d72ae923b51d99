// The online range lookup against a small server on 127.0.0.1 that the test
// runs: what leaves the machine is the first five hexadecimal digits.
#include "health/BreachRange.h"
#include "support/RangeServer.h"

#include <gtest/gtest.h>

namespace {

TEST(BreachRange, SendsOnlyTheHashesFirstFiveDigitsAndMatchesTheRestHere)
{
    const Sha1Digest hash = sha1Of("hunter2");
    const std::string hex = sha1Hex(hash);
    // The server's line for this password gives its suffix in lower case while the other lines are
    // upper case, so the expected 17043 only comes back if suffixes are compared without regard to
    // case.
    std::string lowerSuffix = hex.substr(5);
    for (char& c : lowerSuffix)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    // The matching line sits between two others, so the count has to come from the line whose
    // suffix matches, not from the first or last line of the answer.
    RangeServer server(200, "0000000000000000000000000000000000A:3\r\n" + lowerSuffix + ":17043\r\nFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFF:0\r\n");
    CBreachRange range(server.base());
    std::string error;
    EXPECT_EQ(range.timesSeen(hash, error), 17043u) << error;
    // The same range again is answered from this run's memory.
    EXPECT_EQ(range.timesSeen(hash, error), 17043u) << error;
    // The server sends the same body for every request; this password's suffix is not in it, so
    // the count is 0 with no error.
    EXPECT_EQ(range.timesSeen(sha1Of("another password"), error), 0u) << error;

    const std::vector<std::string> requests = server.received();
    // Two requests, not three: the repeated lookup of the first hash made none.
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].substr(0, requests[0].find("\r\n")), "GET /range/" + hex.substr(0, 5) + " HTTP/1.1");
    EXPECT_NE(requests[0].find("\r\nAdd-Padding: true\r\n"), std::string::npos) << requests[0];
    // Digits six to thirteen of the hash must not appear anywhere in the request, so nothing
    // beyond the five-digit prefix leaves.
    EXPECT_EQ(requests[0].find(hex.substr(5, 8)), std::string::npos) << requests[0];
    EXPECT_EQ(requests[0].find("hunter2"), std::string::npos) << requests[0];
    EXPECT_EQ(requests[1].substr(0, requests[1].find("\r\n")), "GET /range/" + sha1Hex(sha1Of("another password")).substr(0, 5) + " HTTP/1.1");
}

TEST(BreachRange, SaysWhenTheServiceCannotAnswer)
{
    RangeServer failing(503, "busy");
    RangeServer garbled(200, "<html>hello</html>\n");
    int closedPort = 0;
    {
        RangeServer gone(200, "");
        closedPort = std::stoi(gone.base().substr(17));
    }
    struct Case {
        std::string base;
        std::string message;
    };
    const Case cases[] = {
        {failing.base(), "The range service at " + failing.base() + " answered with status 503."},
        {garbled.base(), "The range service at " + garbled.base() + " sent an answer that is not a list of hash suffixes and counts."},
        {"http://127.0.0.1:" + std::to_string(closedPort) + "/range/", "The range service at http://127.0.0.1:" + std::to_string(closedPort) +
                                                                           "/range/ did not answer: Couldn't connect to server."},
        {"http://127.0.0.1.example.org/range/", "The range service's address must start with https:// (plain http only on this machine): "
                                                "http://127.0.0.1.example.org/range/"},
    };
    for (const Case& c : cases) {
        CBreachRange range(c.base);
        std::string error;
        EXPECT_FALSE(range.timesSeen(sha1Of("hunter2"), error)) << c.base;
        EXPECT_EQ(error, c.message);
    }
}

TEST(BreachRange, TakesPlainHttpOnlyOnThisMachine)
{
    const std::pair<const char*, bool> addresses[] = {
        {"https://range.example.org/range/", true}, {"http://127.0.0.1:8080/range/", true}, {"http://localhost/range/", true},
        {"http://[::1]:9000/r/", true},             {"http://range.example.org/range/", false}, {"http://localhost.example.org/", false},
        {"ftp://range.example.org/", false},       {"", false},
    };
    for (const auto& [address, accepted] : addresses) {
        std::string error;
        EXPECT_EQ(CBreachRange::acceptsAddress(address, error), accepted) << address;
    }
}

} // namespace
