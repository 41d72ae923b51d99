// A message bus of the test's own: dbus-daemon with the configuration of
// testdata/dbus, which starts nothing on demand. It ends with the test.
// Without dbus-daemon there is no bus and no address: the test skips first
// (KELDRA_SKIP_IF_MISSING(missingProgram({"dbus-daemon"})).
#pragma once

#include "support/ProgramsOnPath.h"

#include <signal.h>
#include <sys/types.h>

#include <cstdio>
#include <stdexcept>
#include <string>

class PrivateBus {
public:
    PrivateBus()
    {
        if (!programOnPath("dbus-daemon"))
            return;
        const std::string command =
            "dbus-daemon --config-file=" KELDRA_TESTDATA "/dbus/private-bus.conf --fork --print-address=1 --print-pid=1";
        FILE* out = popen(command.c_str(), "r");
        if (!out)
            throw std::runtime_error("dbus-daemon cannot start");
        char line[1024];
        if (fgets(line, sizeof line, out))
            m_address = trimmed(line);
        if (fgets(line, sizeof line, out))
            m_pid = static_cast<pid_t>(std::stol(trimmed(line)));
        pclose(out);
        if (m_address.empty() || m_pid <= 0)
            throw std::runtime_error("dbus-daemon gave no address");
    }
    ~PrivateBus()
    {
        if (m_pid > 0)
            kill(m_pid, SIGTERM);
    }
    PrivateBus(const PrivateBus&) = delete;
    PrivateBus& operator=(const PrivateBus&) = delete;

    const std::string& address() const { return m_address; }

private:
    static std::string trimmed(const char* line)
    {
        std::string text(line);
        while (!text.empty() && (text.back() == '\n' || text.back() == '\r'))
            text.pop_back();
        return text;
    }

    std::string m_address;
    pid_t m_pid = -1;
};
