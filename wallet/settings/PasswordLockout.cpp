/*
 * Counts wrong password entries and starts the lock-out once the allowed attempts are used up. The
 * count lives in the registry while the key is open, and in m_countOfThisRun otherwise.
 */
#include "settings/PasswordLockout.h"

#include "settings/KeldraOptions.h"
#include "settings/KeldraRegistry.h"

bool CPasswordLockout::running()
{
    m_registry.readLockout(m_options);
    return m_options.lockoutStateAt(CKeldraOptions::currentTime()) == LockoutState::Running;
}

bool CPasswordLockout::countWrong(IUserInterface& ui)
{
    if (!m_options.lockoutEnabled())
        return false;
    // Widened so that adding 1 cannot wrap the DWORD. attempts() of 0 means no limit. With 3
    // attempts, the third wrong entry starts the lock-out.
    const long long entries = static_cast<long long>(count()) + 1;
    if (m_options.attempts() == 0 || entries < m_options.attempts()) {
        setCount(static_cast<DWORD>(entries));
        return false;
    }
    setCount(0);
    m_options.startLockout(CKeldraOptions::currentTime());
    m_registry.saveSettings(m_options, ui);
    return true;
}

void CPasswordLockout::countRight()
{
    // Writes only when the count is not already 0, which spares a registry write on each right
    // entry.
    if (count() != 0)
        setCount(0);
}

DWORD CPasswordLockout::count() { return m_registry.isOpened() ? m_registry.wrongPasswords() : m_countOfThisRun; }

void CPasswordLockout::setCount(DWORD count)
{
    if (m_registry.isOpened())
        m_registry.setWrongPasswords(count);
    else
        m_countOfThisRun = count;
}
