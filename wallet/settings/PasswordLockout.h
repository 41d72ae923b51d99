// The lock-out after too many wrong passwords, for every process of the
// person at once. The program and the tool count their wrong entries into
// the registry value "wrongPasswords" of the application's key, and the
// lock-out one of them starts is the settings' mark and end time, which each
// reads afresh before it asks for a password: wrong entries in separate runs
// of the tool add up, and a lock-out started anywhere stops every process
// for its time. Without the application's key (the tool where the program
// is not installed) the count lives as long as the process.
#pragma once

#include "platform/WinTypes.h"

class CKeldraOptions;
class CKeldraRegistry;
class IUserInterface;

class CPasswordLockout {
public:
    CPasswordLockout(CKeldraOptions& options, CKeldraRegistry& registry) : m_options(options), m_registry(registry) {}

    // Whether a lock-out runs now, one that another process started included.
    bool running();
    // Counts a wrong entry while the lock-out setting is on. True when it used
    // up the attempts: the lock-out then runs, saved in the settings (`ui`
    // hears when they cannot be saved), and the count starts again.
    bool countWrong(IUserInterface& ui);
    // A right entry: the count starts again.
    void countRight();

private:
    DWORD count();
    void setCount(DWORD count);

    CKeldraOptions& m_options;
    CKeldraRegistry& m_registry;
    // The count while the application's key is not there.
    DWORD m_countOfThisRun = 0;
};
