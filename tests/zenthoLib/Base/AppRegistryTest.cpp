/*
 * Tests how CAppRegistry subclasses keep an options record and string values under one registry
 * key, with each test holding its own RegistryScope. TestRegistry supplies the key path, the value
 * names and a ListOptions record. That record's own part is a count followed by that many ints,
 * stored after the four-byte flags word that saveOptions puts first. storedOptions and
 * storeOptions read and write the raw options value through RegKey, so tests can check and forge
 * the exact bytes that readOptions and saveOptions deal with. Reads and writes succeed only after
 * Create, and init does not make the key.
 */
#include "zenthoLib/Base/AppRegistry.h"
#include "support/RegistryScope.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Shared by TestRegistry::getKeyPath and the raw helpers below, so both sides address the same
// key.
constexpr const char* kKeyPath = "SOFTWARE\\Test\\App";

// An options record whose own part is a list of numbers.
class ListOptions : public CAppOptions {
public:
    // Starts as the single element 7, which is why a fresh record is stored as count 1 followed by
    // 7.
    std::vector<int> numbers{7};

    int saveAppData(COutputStream& out) override
    {
        // The count goes first so loadAppData knows how many ints follow; each int takes four
        // little-endian bytes, so {1, 2} adds 12 bytes after the flags.
        out << static_cast<int>(numbers.size());
        for (int n : numbers)
            out << n;
        return 0;
    }
    int loadAppData(ZenthoIO::CInputStream& in) override
    {
        int count = 0;
        in >> count;
        // If reading the count already failed, the list is emptied rather than sized from that
        // count. Otherwise it is zero-filled and overwritten below. A count larger than the data
        // still sizes the list, and readOptions then returns 2 (see
        // ReadOptionsTellsWhichPartFailed).
        numbers.assign(in.getError() ? 0 : static_cast<std::size_t>(count), 0);
        for (int& n : numbers)
            in >> n;
        return 0;
    }
};

class TestRegistry : public CAppRegistry {
public:
    // Matches the factory form that isInstalledProperly takes, so it can build its own registry
    // object to check the key.
    static std::unique_ptr<CAppRegistry> make() { return std::make_unique<TestRegistry>(); }

    std::unique_ptr<CAppOptions> createOptions() override { return std::make_unique<ListOptions>(); }
    const char* getKeyPath() override { return kKeyPath; }
    const char* getOptionsValueName() override { return "options"; }
    const char* getProgramDirValueName() override { return "home"; }
};

// Reads the options value with its own RegKey, apart from the registry under test. A missing key
// or value gives an empty vector. The 4096-byte buffer is larger than the 2048 bytes saveOptions
// accepts.
std::vector<BYTE> storedOptions()
{
    RegKey key;
    BYTE buffer[4096];
    DWORD size = sizeof buffer;
    if (key.Open(HKEY_LOCAL_MACHINE, kKeyPath, KEY_READ) || key.QueryValue(buffer, "options", &size))
        return {};
    return std::vector<BYTE>(buffer, buffer + size);
}

// Writes arbitrary bytes as the options value, creating the key if needed, so tests can feed
// damaged or oversized records to readOptions. An ASSERT_EQ failure here returns only from this
// helper, not from the calling test.
void storeOptions(const std::vector<BYTE>& bytes)
{
    RegKey key;
    ASSERT_EQ(key.Create(HKEY_LOCAL_MACHINE, kKeyPath), ERROR_SUCCESS);
    std::vector<BYTE> copy = bytes;
    ASSERT_EQ(key.SetValue(copy.data(), static_cast<DWORD>(copy.size()), "options"), ERROR_SUCCESS);
}

// Before Create, the option calls return 1 and the string calls return 0, and the string argument
// keeps its old text.
TEST(AppRegistry, UnopenedRegistryTouchesNothing)
{
    RegistryScope scope;
    TestRegistry registry;
    ListOptions options;
    CString text = "unchanged";
    EXPECT_EQ(registry.readOptions(&options), 1);
    EXPECT_EQ(registry.saveOptions(&options), 1);
    EXPECT_EQ(registry.GetString("x", text), 0);
    EXPECT_EQ(registry.SetString("x", "y"), 0);
    EXPECT_EQ(registry.init(), 0) << "the key is not made by init";
    EXPECT_EQ(registry.saveOptions(&options), 1);
    EXPECT_EQ(text, CString("unchanged"));
    // Nothing was written to the directory behind the scope, so no call made the key.
    EXPECT_TRUE(std::filesystem::is_empty(scope.dir().path()));
}

TEST(AppRegistry, OptionsValueStartsWithTheFirstRunFlag)
{
    RegistryScope scope;
    TestRegistry registry;
    // Create returns 1 on success, unlike RegKey's Windows error codes.
    ASSERT_EQ(registry.Create(), 1);
    ListOptions options;
    options.numbers = {1, 2};
    // Only the flags word depends on the first-run setting: 0x40 in its low byte when set, 0 when
    // clear. The rest is count 2, then 1 and 2, each as four little-endian bytes.
    const struct {
        int firstRun;
        BYTE flags;
    } cases[] = {{1, 0x40}, {0, 0x00}};
    for (const auto& c : cases) {
        options.setFirstRun(c.firstRun);
        ASSERT_EQ(registry.saveOptions(&options), 0);
        EXPECT_EQ(storedOptions(), (std::vector<BYTE>{c.flags, 0, 0, 0, 2, 0, 0, 0, 1, 0, 0, 0, 2, 0, 0, 0}));
        ListOptions back;
        // The reader starts with the opposite flag, which shows readOptions sets it from the
        // stored byte.
        back.setFirstRun(!c.firstRun);
        EXPECT_EQ(registry.readOptions(&back), 0);
        EXPECT_EQ(back.isFirstRun(), c.firstRun);
        EXPECT_EQ(back.numbers, options.numbers);
    }
}

TEST(AppRegistry, ReadOptionsTellsWhichPartFailed)
{
    RegistryScope scope;
    TestRegistry registry;
    ASSERT_EQ(registry.Create(), 1);
    ListOptions options;
    EXPECT_EQ(registry.readOptions(&options), 1) << "no value yet";
    // Result 1 means the value is missing, shorter than the flags word, or over 2048 bytes. Result
    // 2 means the flags were read but the ListOptions part ran out of data. 2048 zero bytes pass
    // because flags 0 and count 0 leave the rest unread.
    const struct {
        std::vector<BYTE> blob;
        int result;
    } cases[] = {
        {{0x40, 0, 0, 0, 1, 0, 0, 0, 9, 0, 0, 0}, 0},
        {{0x40, 0, 0, 0}, 2},
        {{0x40, 0, 0, 0, 5, 0, 0, 0, 9, 0, 0, 0}, 2},
        {{0x40, 0}, 1},
        {{}, 1},
        {std::vector<BYTE>(2048, 0), 0},
        {std::vector<BYTE>(2049, 0), 1},
    };
    for (const auto& c : cases) {
        // Each case overwrites the same value, so each result depends only on the bytes just
        // stored.
        storeOptions(c.blob);
        EXPECT_EQ(registry.readOptions(&options), c.result) << c.blob.size() << " bytes";
    }
}

TEST(AppRegistry, SaveOptionsRefusesARecordOver2048Bytes)
{
    RegistryScope scope;
    TestRegistry registry;
    ASSERT_EQ(registry.Create(), 1);
    ListOptions options;
    // A first save gives a baseline to compare with after the size checks.
    ASSERT_EQ(registry.saveOptions(&options), 0);
    const std::vector<BYTE> before = storedOptions();
    options.numbers.assign(510, 3); // 4 + 4 + 510 * 4 = 2048 bytes: fits
    EXPECT_EQ(registry.saveOptions(&options), 0);
    EXPECT_EQ(storedOptions().size(), 2048u);
    // 511 numbers need 4 + 4 + 2044 = 2052 bytes, four over the limit, so the save returns 1.
    options.numbers.assign(511, 3);
    EXPECT_EQ(registry.saveOptions(&options), 1);
    EXPECT_EQ(storedOptions().size(), 2048u) << "nothing written";
    // An empty list stores only flags and count 0, eight bytes, which differs from the baseline
    // holding a single 7.
    options.numbers.clear();
    EXPECT_EQ(registry.saveOptions(&options), 0);
    EXPECT_NE(storedOptions(), before);
}

TEST(AppRegistry, StringsLongerThan259CharactersCannotBeRead)
{
    RegistryScope scope;
    TestRegistry registry;
    ASSERT_EQ(registry.Create(), 1);
    CString out = "unchanged";
    EXPECT_EQ(registry.GetString("missing", out), 0);
    EXPECT_EQ(out, CString("unchanged"));
    // 259 characters is the longest value GetString reads back. Value names match without regard
    // to case, as the "PATH" read shows.
    const CString longest(std::string(259, 'a'));
    EXPECT_EQ(registry.SetString("path", longest), 1);
    EXPECT_EQ(registry.GetString("PATH", out), 1);
    EXPECT_EQ(out, longest);
    // SetString still returns 1 for 260 characters, but GetString then fails and leaves out
    // holding the earlier text.
    EXPECT_EQ(registry.SetString("path", CString(std::string(260, 'b'))), 1);
    EXPECT_EQ(registry.GetString("path", out), 0);
    EXPECT_EQ(out, longest);
    // getProgramDir reads the value named by getProgramDirValueName, here "home".
    EXPECT_EQ(registry.SetString("home", "C:\\Program Files\\Keldra"), 1);
    EXPECT_EQ(registry.getProgramDir(out), 1);
    EXPECT_EQ(out, CString("C:\\Program Files\\Keldra"));
}

// Create alone makes the key but no options value; ClearOptions then writes the record of a fresh
// ListOptions, which completes the install.
TEST(AppRegistry, InstalledProperlyNeedsTheKeyAndTheOptionsValue)
{
    RegistryScope scope;
    EXPECT_EQ(CAppRegistry::isInstalledProperly(&TestRegistry::make), 0);
    TestRegistry registry;
    ASSERT_EQ(registry.Create(), 1);
    EXPECT_EQ(CAppRegistry::isInstalledProperly(&TestRegistry::make), 0);
    EXPECT_EQ(registry.ClearOptions(), 0);
    EXPECT_EQ(CAppRegistry::isInstalledProperly(&TestRegistry::make), 1);
    // The fresh record has the first-run flag set and the default single 7.
    EXPECT_EQ(storedOptions(), (std::vector<BYTE>{0x40, 0, 0, 0, 1, 0, 0, 0, 7, 0, 0, 0}));
}

} // namespace
