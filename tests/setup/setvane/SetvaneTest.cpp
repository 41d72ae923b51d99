// The installer plug-in, loaded as the installer loads it, over a registry
// prepared in a temporary folder.
#include "support/EnvScope.h"
#include "support/TempDir.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <dlfcn.h>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

using InstallerCall = void (*)(void* hwndParent, int string_size, char* variables, void** stacktop);
using PlainCall = void (*)(char* defaultValue, char* out);

// The key whose "Personal" value documentsFolder writes; the plug-in reads the documents folder
// from it.
constexpr const char* kShellFolders =
    "[HKEY_LOCAL_MACHINE\\Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders]";
constexpr const char* kServices = "[HKEY_CURRENT_USER\\Software\\Microsoft\\Windows CE Services]";
constexpr const char* kPartners = "[HKEY_CURRENT_USER\\Software\\Microsoft\\Windows CE Services\\Partners]";

// A registry file's quoted text: backslashes and quotes escaped.
std::string quoted(const std::string& text)
{
    std::string out = "\"";
    for (char c : text) {
        if (c == '\\' || c == '"')
            out += '\\';
        out += c;
    }
    return out + "\"";
}

// One partnership's key under Partners, named by its id, for example P1.
std::string partner(const char* id)
{
    return std::string("[HKEY_CURRENT_USER\\Software\\Microsoft\\Windows CE Services\\Partners\\") + id + "]";
}

class Setvane : public ::testing::Test {
protected:
    void SetUp() override
    {
        // RTLD_NOW resolves every symbol at load time, so a library that cannot link fails here in
        // SetUp and not in the middle of a call.
        m_library = dlopen(SETVANE_LIBRARY, RTLD_NOW | RTLD_LOCAL);
        ASSERT_NE(m_library, nullptr) << dlerror();
    }
    void TearDown() override
    {
        if (m_library)
            dlclose(m_library);
    }

    template <typename F>
    F exported(const char* name)
    {
        // EXPECT and not ASSERT, because ASSERT cannot be used in a function that returns a value;
        // a missing name returns null.
        auto f = reinterpret_cast<F>(dlsym(m_library, name));
        EXPECT_NE(f, nullptr) << name;
        return f;
    }

    // Writes one root key's registry file.
    void writeRoot(const char* root, const std::vector<std::string>& lines)
    {
        // Each call replaces the root's whole file, so every case in a loop starts from the lines
        // it writes.
        std::ofstream out(m_registry.file(std::string(root) + ".reg"));
        out << "REGEDIT4\n\n";
        for (const std::string& line : lines)
            out << line << "\n";
    }

    void documentsFolder(const char* folder)
    {
        writeRoot("HKEY_LOCAL_MACHINE", {kShellFolders, "\"Personal\"=" + quoted(folder)});
    }

    // Runs an installer call on a variables array of `stringSize` x 25 bytes
    // with $1 set and guard text in $2; returns $0.
    std::string call(const char* name, const std::string& dollarOne = "", int stringSize = 1024)
    {
        // 25 slots of stringSize bytes: $0 is at offset 0, $1 at stringSize and $2 at
        // 2*stringSize. With 1024, $1 starts at 1024 and $2 at 2048.
        std::vector<char> variables(static_cast<std::size_t>(stringSize) * 25, '\0');
        // snprintf keeps at most stringSize-1 characters of $1, so an overlong argument is cut to
        // fit its slot.
        std::snprintf(variables.data() + stringSize, static_cast<std::size_t>(stringSize), "%s", dollarOne.c_str());
        std::snprintf(variables.data() + 2 * stringSize, static_cast<std::size_t>(stringSize), "guard");
        void* stack = nullptr;
        exported<InstallerCall>(name)(nullptr, stringSize, variables.data(), &stack);
        EXPECT_STREQ(variables.data() + 2 * stringSize, "guard") << "the call wrote past $0";
        EXPECT_EQ(stack, nullptr) << "the installer stack is never used";
        // The answer is read from $0 up to its first zero byte.
        return std::string(variables.data());
    }

    std::string trace() const
    {
        std::ifstream in(m_drive.file("dllDump.txt"));
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    TempDir m_registry;
    TempDir m_drive;
    // Members are built in declaration order, so both temporary folders exist before the variables
    // that name them are set.
    EnvScope m_registryVariable{"KELDRA_REGISTRY", m_registry.path().string()};
    EnvScope m_driveVariable{"KELDRA_DRIVE_C", m_drive.path().string()};
    void* m_library = nullptr;
};

// The partnership folder is "<DisplayName> My Documents\" under the documents folder. It is used
// when Partners names exactly one device, or when "Last Device" names the device among several. In
// every other case the documents folder with a trailing backslash is the answer, and $1 is not
// used.
TEST_F(Setvane, PartnershipFolderFollowsTheSynchronisationSettings)
{
    const struct {
        const char* what;
        std::vector<std::string> currentUser;
        const char* expected;
    } cases[] = {
        {"no partnership key", {}, "C:\\Docs\\"},
        {"one partnership",
         {kPartners, partner("P1"), "\"DisplayName\"=\"Pocket\""},
         "C:\\Docs\\Pocket My Documents\\"},
        {"two partnerships, the last device picks",
         {kServices, "\"Last Device\"=\"P2\"", kPartners,
          partner("P1"), "\"DisplayName\"=\"First\"",
          partner("P2"), "\"DisplayName\"=\"Second\""},
         "C:\\Docs\\Second My Documents\\"},
        {"two partnerships without a last device",
         {kPartners, partner("P1"),
          partner("P2")},
         "C:\\Docs\\"},
        {"an empty partners key", {kPartners}, "C:\\Docs\\"},
        {"a partnership without a display name",
         {kPartners, partner("P1")}, "C:\\Docs\\"},
    };
    // Both roots are rewritten for each case, so nothing is carried over from the case before.
    for (const auto& c : cases) {
        documentsFolder("C:\\Docs");
        writeRoot("HKEY_CURRENT_USER", c.currentUser);
        EXPECT_EQ(call("getDefaultPartnershipDir", "C:\\Fallback"), c.expected) << c.what;
    }
}

// No HKEY_LOCAL_MACHINE file is written in this test, so the plug-in finds no documents folder and
// builds its answer from $1.
TEST_F(Setvane, DefaultComesFromDollarOneWhenThereIsNoDocumentsFolder)
{
    const struct {
        std::string dollarOne;
        std::string expected;
    } cases[] = {
        {"C:\\Fallback", "C:\\Fallback\\"},
        {"C:\\Fallback\\", "C:\\Fallback\\"},
        {"C", "C"}, // a lone drive letter gets no "\"
        {"", ""},
        {std::string(300, 'x'), std::string(259, 'x') + "\\"}, // cut to the working buffer
    };
    for (const auto& c : cases)
        EXPECT_EQ(call("getDefaultPartnershipDir", c.dollarOne), c.expected) << c.dollarOne;
}

TEST_F(Setvane, AnswersAreCutToTheInstallersStringSize)
{
    documentsFolder("C:\\A rather long documents folder");
    // A string size of 16 leaves room for 15 characters and the terminating zero: "C:\A rather
    // lon" is exactly 15.
    EXPECT_EQ(call("getMyDocumentsDir", "", 16), "C:\\A rather lon");
    // The documents folder exists, so $1 is ignored; a size of 8 leaves the 7 characters "C:\A
    // ra".
    EXPECT_EQ(call("getDefaultPartnershipDir", std::string(300, 'y'), 8), "C:\\A ra");
}

TEST_F(Setvane, DocumentsFolderAndOperatingSystem)
{
    documentsFolder("C:\\Users\\me\\Documents");
    EXPECT_EQ(call("getMyDocumentsDir"), "C:\\Users\\me\\Documents");
    EXPECT_EQ(call("getOperationSystem"), "WINNT");
    // A root file with no Shell Folders key makes getMyDocumentsDir answer with an empty string.
    writeRoot("HKEY_LOCAL_MACHINE", {});
    EXPECT_EQ(call("getMyDocumentsDir"), "");
}

TEST_F(Setvane, PlainExportAnswersIntoTheCallersBuffer)
{
    documentsFolder("C:\\Docs");
    writeRoot("HKEY_CURRENT_USER", {kPartners, partner("P1"),
                                    "\"DisplayName\"=\"Pocket\""});
    char defaultValue[] = "C:\\Fallback";
    char out[260] = {};
    // The underscore export takes the default and the output buffer directly, with no variables
    // array; out is given 260 bytes.
    exported<PlainCall>("_getDefaultPartnershipDir")(defaultValue, out);
    EXPECT_STREQ(out, "C:\\Docs\\Pocket My Documents\\");
}

TEST_F(Setvane, EveryStepIsTraced)
{
    documentsFolder("C:\\Docs");
    call("getDefaultPartnershipDir", "C:\\Fallback");
    const std::string text = trace();
    using ::testing::HasSubstr;
    EXPECT_THAT(text, HasSubstr("\nEntering function getDefaultPartnershipDir(HWND hwndParent, int string_size,char "
                                "*variables,stack_t **stacktop)\n"));
    EXPECT_THAT(text, HasSubstr("\n\tgetMyDocuments() returns C:\\Docs\n"));
    // No HKEY_CURRENT_USER file was written in this test, so opening the last device key fails and
    // the trace records that failure.
    EXPECT_THAT(text, HasSubstr("\n\tCant open last device key\n"));
    // The trace text holds two spaces after "is", and the match expects the same.
    EXPECT_THAT(text, HasSubstr("\n\tReturn Value is  C:\\Docs\\\n"));
    EXPECT_THAT(text, HasSubstr("\nLeaving function getDefaultPartnershipDir("));
}

} // namespace
