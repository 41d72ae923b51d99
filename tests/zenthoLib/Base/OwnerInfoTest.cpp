/*
 * Tests GetOwnerInfo, which reads the name and company values under a per-user setup key and
 * returns 1 once both are present.
 */
#include "zenthoLib/Base/OwnerInfo.h"
#include "zenthoLib/Base/RegKey.h"
#include "support/RegistryScope.h"

#include <gtest/gtest.h>

namespace {

// The key both values are read from; the tests write it under the current user.
constexpr const char* kUserInfo = "Software\\Microsoft\\MS Setup (ACME)\\User Info";

TEST(OwnerInfo, ReadsNameAndCompany)
{
    RegistryScope scope;
    // With only the name stored, GetOwnerInfo returns 0 but still fills in the name.
    ASSERT_EQ(RegKey::SetValue(HKEY_CURRENT_USER, kUserInfo, "Ada Lovelace", "DefName"), ERROR_SUCCESS);
    CString name = "unchanged";
    CString company = "unchanged";
    EXPECT_EQ(GetOwnerInfo(name, company), 0);
    EXPECT_EQ(name, "Ada Lovelace") << "the name is kept when the company is missing";
    EXPECT_EQ(company, "unchanged");
    ASSERT_EQ(RegKey::SetValue(HKEY_CURRENT_USER, kUserInfo, "Analytical Engines", "DefCompany"), ERROR_SUCCESS);
    // Once the company is stored as well, the result becomes 1.
    EXPECT_EQ(GetOwnerInfo(name, company), 1);
    EXPECT_EQ(company, "Analytical Engines");
}

TEST(OwnerInfo, MissingKeyGivesZero)
{
    RegistryScope scope;
    CString name;
    CString company;
    EXPECT_EQ(GetOwnerInfo(name, company), 0);
}

} // namespace
