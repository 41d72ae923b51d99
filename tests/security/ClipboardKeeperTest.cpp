// The process that keeps a copied value on the clipboard is the tool started
// anew: its memory holds that one value, never the wallet's password or the
// card's other values. Where the clipboard cannot mark a value secret, the
// tool says so.
#include "cli/CliFixture.h"

#include <gmock/gmock.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <thread>

namespace {

bool onPath(const std::string& tool) { return std::system(("command -v " + tool + " > /dev/null 2>&1").c_str()) == 0; }

// Which of the needles the readable memory of process `pid` holds. Regions
// of a gigabyte and more are reserved, not used (a sanitizer's shadow).
std::vector<std::string> foundInMemory(pid_t pid, const std::vector<std::string>& needles)
{
    constexpr std::size_t kChunk = 4 << 20, kOverlap = 256;
    std::ifstream maps("/proc/" + std::to_string(pid) + "/maps");
    std::ifstream memory("/proc/" + std::to_string(pid) + "/mem", std::ios::binary);
    std::vector<std::string> found;
    std::string bytes;
    for (std::string line; std::getline(maps, line);) {
        std::istringstream fields(line);
        std::string range, permissions;
        fields >> range >> permissions;
        if (permissions.empty() || permissions[0] != 'r' || line.find("[vvar]") != std::string::npos)
            continue;
        const std::size_t dash = range.find('-');
        const unsigned long start = std::stoul(range.substr(0, dash), nullptr, 16);
        const unsigned long end = std::stoul(range.substr(dash + 1), nullptr, 16);
        if (end - start >= (1ul << 30))
            continue;
        for (unsigned long at = start; at < end; at += kChunk) {
            const std::size_t size = std::min<unsigned long>(end - at, kChunk + kOverlap);
            bytes.assign(size, '\0');
            memory.clear();
            memory.seekg(static_cast<std::streamoff>(at));
            memory.read(bytes.data(), static_cast<std::streamsize>(size));
            bytes.resize(static_cast<std::size_t>(memory.gcount()));
            for (const std::string& needle : needles)
                if (bytes.find(needle) != std::string::npos && std::find(found.begin(), found.end(), needle) == found.end())
                    found.push_back(needle);
        }
    }
    return found;
}

// The process whose environment holds `mark`, or 0.
pid_t processMarked(const std::string& mark)
{
    for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
        const std::string name = entry.path().filename().string();
        if (name.find_first_not_of("0123456789") != std::string::npos)
            continue;
        if (readFile(entry.path().string() + "/environ").find(mark) != std::string::npos &&
            readFile(entry.path().string() + "/cmdline").find("--keep-clipboard") != std::string::npos)
            return static_cast<pid_t>(std::stol(name));
    }
    return 0;
}

class ClipboardKeeper : public CliTest {};

TEST_F(ClipboardKeeper, HoldsTheOneValueAndNothingOfTheWalletOrItsPassword)
{
    if (!onPath("xvfb-run"))
        GTEST_SKIP() << "xvfb-run is needed (scripts/install-deps.sh installs it)";
    const std::string master = "Master-Password-5150", other = "Other-Field-2718", clipped = "Clip-Value-1414";
    const std::string pw = passwordFile(master);
    ok({"create", wallet, "--classic"});
    ok({"add-category", wallet, "Vault", "--encrypt", "on", "--new-password-file", pw});
    ok({"add-card", wallet, "Vault/Bank", "Bank Account", "--password-file", pw, "bankName=" + clipped, "accountNumber=" + other});

    const std::string mark = "KELDRA_KEEPER_MARK=" + std::to_string(getpid());
    // The tool returns once the keeper holds the clipboard; "ready" says so.
    const std::string ready = file("ready"), done = file("done");
    const std::string script = file("keep.sh");
    writeFile(script, "export " + mark + "\n'" KELDRA_CLI "' clip '" + wallet + "' Vault/Bank bankName --seconds 60 --password-file '" + pw +
                          "' || exit 1\n: > '" + ready + "'\nfor i in $(seq 600); do [ -e '" + done + "' ] && break; sleep 0.1; done\n");
    std::thread session([&] { std::system(("flock /tmp/keldra-test-xvfb.lock xvfb-run -a sh '" + script + "' > /dev/null 2>&1").c_str()); });
    pid_t keeper = 0;
    for (int i = 0; i < 1200 && !keeper; ++i) {
        usleep(50000);
        if (std::filesystem::exists(ready))
            keeper = processMarked(mark);
    }
    std::vector<std::string> found;
    if (keeper)
        found = foundInMemory(keeper, {clipped, master, other});
    writeFile(done, "");
    session.join();
    ASSERT_NE(keeper, 0) << "no keeper was started";
    EXPECT_EQ(found, std::vector<std::string>{clipped}) << "the keeper's memory holds only the value it keeps";
}

// wl-copy cannot carry the hint that keeps clipboard managers from keeping a
// copy: the tool says so rather than promising it.
TEST_F(ClipboardKeeper, OnWaylandTheToolSaysTheValueIsNotMarkedSecret)
{
    const std::string pw = passwordFile("pw");
    ok({"create", wallet, "--password-file", pw});
    ok({"add-card", wallet, "Bank", "Bank Account", "bankName=North Bank", "--password-file", pw});
    const std::string bin = file("bin");
    std::filesystem::create_directory(bin);
    writeFile(bin + "/wl-copy", "#!/bin/sh\ncat > /dev/null\n");
    writeFile(bin + "/wl-paste", "#!/bin/sh\nexit 1\n");
    std::filesystem::permissions(bin + "/wl-copy", std::filesystem::perms::owner_all);
    std::filesystem::permissions(bin + "/wl-paste", std::filesystem::perms::owner_all);
    const EnvScope wayland("WAYLAND_DISPLAY", "wayland-test");
    const EnvScope path("PATH", bin + ":" + std::getenv("PATH"));
    const CliResult result = runCli({"clip", wallet, "Bank", "bankName", "--seconds", "1", "--password-file", pw});
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_THAT(result.err, ::testing::HasSubstr("cannot be marked secret"));
}

} // namespace
