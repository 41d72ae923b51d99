/*
 * Exercises the trace log that InitLib sets up and DeInitLib ends. A drive letter in the log path
 * is mapped to the directory named by a KELDRA_DRIVE_<letter> environment variable. Error lines
 * get an "Error: " prefix, lines are cut at 2048 characters, and scope tracers write indented
 * entering and leaving lines. Each test writes between InitLib and DeInitLib and reads the file
 * only after DeInitLib. An empty path sends the text to the debugger-output listener instead, and
 * a path that cannot be opened leaves a writer that is not open.
 */
#include "zenthoLib/Base/TraceLog.h"
#include "platform/DebugOutput.h"
#include "support/EnvScope.h"
#include "support/TempDir.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <sys/stat.h>

namespace {

using ::testing::HasSubstr;
using ::testing::StartsWith;

// Returns the whole file as one string; a file that cannot be opened yields an empty string.
std::string readFile(const std::string& path)
{
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(TraceLog, ErrorLinesGoToTheLogOnTheMappedDrive)
{
    TempDir dir;
    EnvScope drive("KELDRA_DRIVE_C", dir.path().string() + "/c");
    // The spaces around the path show that it is trimmed, and the c: drive resolves to the c
    // subdirectory of the temporary directory.
    InitLib("  c:\\Keldra.log  ");
    TraceError("code %d", 5);
    DeInitLib();
    const std::string log = dir.file("c/Keldra.log");
    EXPECT_EQ(readFile(log), "Error: code 5\n");
    struct stat st {};
    ASSERT_EQ(stat(log.c_str(), &st), 0);
    // The log must be readable and writable by its owner only, mode 0600.
    EXPECT_EQ(st.st_mode & 0777, 0600u);
}

TEST(TraceLog, LongLinesAreCutAt2048Characters)
{
    TempDir dir;
    EnvScope drive("KELDRA_DRIVE_C", dir.path().string());
    InitLib("c:\\long.log");
    const std::string huge(5000, 'x');
    TraceError("%s", huge.c_str());
    DeInitLib();
    const std::string text = readFile(dir.file("long.log"));
    // The 5000 characters plus the "Error: " prefix are cut so that the line, with its newline
    // kept as the last character, is exactly 2048 characters.
    EXPECT_EQ(text.size(), 2048u);
    EXPECT_EQ(text.back(), '\n');
}

TEST(TraceLog, ScopeTracerNestsEnteringAndLeavingLines)
{
    TempDir dir;
    EnvScope drive("KELDRA_DRIVE_C", dir.path().string());
    InitLib("c:\\scope.log");
    {
        // The inner tracer is created while outer is alive, so its entering and leaving lines are
        // indented by four spaces.
        ___iCAutoWriter outer("Doc.cpp", "open", 10);
        ___iCAutoWriter inner("File.cpp", "read", 20);
    }
    DeInitLib();
    const std::string text = readFile(dir.file("scope.log"));
    // Entering lines write the line number as "(10 )" and leaving lines as "( 10 )", and each
    // entry begins with a newline; the formats are matched exactly.
    EXPECT_THAT(text, StartsWith("\nDoc.cpp (10 )  : Entering open\n\n    File.cpp (20 )  : Entering read\n"));
    EXPECT_THAT(text, HasSubstr("\n    File.cpp( 20 )  : Leaving read, elapsed time "));
    EXPECT_THAT(text, HasSubstr("\nDoc.cpp( 10 )  : Leaving open, elapsed time "));
}

TEST(TraceLog, EmptyPathWritesToTheDebuggerOutput)
{
    std::string captured;
    auto previous = setDebugOutputListener([&](std::string_view text) { captured += text; });
    InitLib("");
    TraceError("tab\there");
    DeInitLib();
    setDebugOutputListener(previous);
    // The tab in the message is expected to come out as the tab followed by four spaces.
    EXPECT_EQ(captured, "Error: tab\t    here\n");
}

TEST(TraceLog, UnopenableLogWritesNothingAndDoesNotFail)
{
    TempDir dir;
    EnvScope drive("KELDRA_DRIVE_Q", dir.file("missing-file-as-dir"));
    { std::ofstream blocker(dir.file("missing-file-as-dir")); }
    InitLib("q:\\sub\\x.log");
    // InitLib still creates a writer, and TraceError through it must run without failing.
    ASSERT_NE(traceWriter(), nullptr);
    EXPECT_FALSE(traceWriter()->isOpen());
    TraceError("nothing");
    DeInitLib();
}

} // namespace
