// A temporary folder with its own registry and drive C for each test, and
// the wallet file the test works on. New wallets are strong unless a test
// asks for the classic format: they take the cheapest key derivation the
// environment may ask for.
#pragma once

#include "CliRun.h"
#include "support/EnvScope.h"
#include "support/RegistryScope.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

class CliTest : public ::testing::Test {
protected:
    CliTest() : driveC("KELDRA_DRIVE_C", dir.path().string()), cheapKdf("KELDRA_STRONG_KDF", "3,65536") {}

    std::string file(const std::string& name) const { return dir.file(name); }
    // A file holding `password` as its first line.
    std::string passwordFile(const std::string& password)
    {
        const std::string path = file("pw" + std::to_string(++passwordFiles));
        writeFile(path, password + "\n");
        return path;
    }
    // Runs a command that must succeed.
    CliResult ok(const std::vector<std::string>& args, const std::string& stdinText = "")
    {
        CliResult result = runCli(args, stdinText);
        EXPECT_EQ(result.status, 0) << args[0] << ": " << result.err;
        return result;
    }

    TempDir dir;
    RegistryScope registry;
    EnvScope driveC;
    EnvScope cheapKdf;
    const std::string wallet = dir.file("test.wal");
    int passwordFiles = 0;
};

// A test on a strong wallet made with `create` and no option: every command
// it runs gives the wallet's password, "pw", from a file.
class CliOnStrongWallet : public CliTest {
protected:
    CliResult run(std::vector<std::string> args, const std::string& stdinText = "")
    {
        args.insert(args.end(), {"--password-file", pw});
        return runCli(args, stdinText);
    }
    CliResult ok(const std::vector<std::string>& args, const std::string& stdinText = "")
    {
        CliResult result = run(args, stdinText);
        EXPECT_EQ(result.status, 0) << args[0] << ": " << result.err;
        return result;
    }

    const std::string pw = passwordFile("pw");
};
