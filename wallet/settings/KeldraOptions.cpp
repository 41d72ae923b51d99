/*
 * Writes and reads the wallet's part of the options record as four integers and a flags word, and
 * keeps the lock-out's mark and end time. kFlagBits pairs each boolean field with its bit: saving
 * ORs the set fields into one word, and loading sets each field from its bit. The lock-out methods
 * compare the end time with a time the caller gives in seconds since 1970, and takeRunningLockout
 * merges a lock-out read back from storage.
 */
#include "settings/KeldraOptions.h"

#include <algorithm>
#include <ctime>

const CKeldraOptions::FlagBit CKeldraOptions::kFlagBits[] = {
    {&CKeldraOptions::m_inactivityEnabled, kInactivityEnabledFlag},
    {&CKeldraOptions::m_promptOnOpen, kPromptOnOpenFlag},
    {&CKeldraOptions::m_lockoutEnabled, kLockoutEnabledFlag},
    {&CKeldraOptions::m_inactivityLocks, kInactivityLocksFlag},
    {&CKeldraOptions::m_inactivityCloses, kInactivityClosesFlag},
    {&CKeldraOptions::m_lockedOut, kLockedOutFlag},
    {&CKeldraOptions::firstRun, kFirstRunFlag},
    {&CKeldraOptions::m_servesSecrets, kSecretServiceFlag},
};

int CKeldraOptions::saveAppData(COutputStream& out)
{
    int flags = 0;
    for (const FlagBit& f : kFlagBits)
        if (this->*f.field)
            flags |= f.bit;
    // Once the stream reports an error, the remaining values are skipped.
    const auto write = [&out](auto value) {
        if (!out.getError())
            out << value;
    };
    write(m_inactivityMinutes);
    write(m_attempts);
    write(m_lockoutMinutes);
    // The end time goes out as 32 bits to match the stored layout.
    write(static_cast<unsigned int>(m_lockedUntil));
    write(flags);
    return 0;
}

int CKeldraOptions::loadAppData(ZenthoIO::CInputStream& in)
{
    int inactivityMinutes = 0;
    int attempts = 0;
    int lockoutMinutes = 0;
    unsigned int lockedUntil = 0;
    int flags = 0;
    const auto read = [&in](auto& value) {
        if (!in.getError())
            in >> value;
    };
    read(inactivityMinutes);
    read(attempts);
    read(lockoutMinutes);
    read(lockedUntil);
    read(flags);
    // Every value is read into a local first, so a short or failed read leaves all settings as
    // they were; the result is still 0.
    if (in.getError())
        return 0;
    m_inactivityMinutes = inactivityMinutes;
    m_attempts = attempts;
    m_lockoutMinutes = lockoutMinutes;
    m_lockedUntil = lockedUntil;
    for (const FlagBit& f : kFlagBits)
        this->*f.field = (flags & f.bit) == f.bit;
    return 0;
}

void CKeldraOptions::startLockout(DWORD now)
{
    // The end saturates rather than wrapping round to a time in the past.
    const long long end = static_cast<long long>(now) + 60LL * std::max(m_lockoutMinutes, 0);
    m_lockedOut = 1;
    m_lockedUntil = static_cast<DWORD>(std::min<long long>(end, 0xFFFFFFFFLL));
}

LockoutState CKeldraOptions::lockoutStateAt(DWORD now) const
{
    if (!m_lockedOut)
        return LockoutState::None;
    // At exactly m_lockedUntil the lock-out already counts as Expired.
    return now < m_lockedUntil ? LockoutState::Running : LockoutState::Expired;
}

void CKeldraOptions::takeRunningLockout(const CKeldraOptions& other, DWORD now)
{
    if (other.lockoutStateAt(now) != LockoutState::Running)
        return;
    // Keeps this lock-out when it runs and ends no earlier than the other one, so the later end
    // always wins.
    if (lockoutStateAt(now) == LockoutState::Running && m_lockedUntil >= other.m_lockedUntil)
        return;
    m_lockedOut = 1;
    m_lockedUntil = other.m_lockedUntil;
}

DWORD CKeldraOptions::currentTime() { return static_cast<DWORD>(std::time(nullptr)); }
