/*
 * Tests CRegistryKey, whose four static root keys InitLib creates and DeInitLib releases;
 * CreateKey and OpenKey hand out further keys as shared pointers. Each key keeps an error code.
 * While it is set, reads return empty values, writes are dropped and Delete returns E_FAIL, until
 * CleareError. Windows failures are stored as HRESULTs. A released child passes its failure to its
 * parent only while PropagateErrorOnDestruction(true) is in effect.
 */
#include "zenthoLib/Base/RegistryKey.h"
#include "zenthoLib/Base/TraceLog.h"
#include "support/RegistryScope.h"

#include <gtest/gtest.h>

namespace {

class RegistryKeyTest : public ::testing::Test {
protected:
    // Each test starts with fresh root keys.
    void SetUp() override { InitLib(""); }
    void TearDown() override
    {
        // The propagation switch is static, so it is switched off here to keep one test's setting
        // out of the next.
        CRegistryKey::PropagateErrorOnDestruction(false);
        DeInitLib();
    }

    RegistryScope scope;
};

TEST_F(RegistryKeyTest, InitLibMakesTheFourRootsAfresh)
{
    const std::shared_ptr<CRegistryKey> before = CRegistryKey::HK_LOCAL_MACHINE;
    // A second InitLib replaces the root objects, so pointers taken earlier still refer to the old
    // roots.
    InitLib("");
    EXPECT_NE(CRegistryKey::HK_LOCAL_MACHINE, before);
    EXPECT_EQ(CRegistryKey::HK_CLASSES_ROOT->handle(), HKEY_CLASSES_ROOT);
    EXPECT_EQ(CRegistryKey::HK_CURRENT_USER->handle(), HKEY_CURRENT_USER);
    EXPECT_EQ(CRegistryKey::HK_LOCAL_MACHINE->handle(), HKEY_LOCAL_MACHINE);
    EXPECT_EQ(CRegistryKey::HK_USERS->handle(), HKEY_USERS);
}

TEST_F(RegistryKeyTest, ValuesRoundTripThroughTheProxies)
{
    std::shared_ptr<CRegistryKey> key = CRegistryKey::HK_CURRENT_USER->CreateKey("Software\\Proxy");
    ASSERT_EQ(key->GetError(), 0);
    key->PutVals("text", "hello");
    key->PutVals("number", DWORD{42});
    key->SetDefaultVal("default");
    // GetVals returns a proxy that converts by cast, and value names match without regard to case.
    EXPECT_EQ(static_cast<CString>(key->GetVals("TEXT")), "hello");
    EXPECT_EQ(static_cast<DWORD>(key->GetVals("number")), 42u);
    EXPECT_EQ(static_cast<CString>(key->GetDefaultVal()), "default");
    EXPECT_TRUE(key->GetVals("text").IsPresent());
    // Asking IsPresent about a missing value gives false without setting the key's error.
    EXPECT_FALSE(key->GetVals("absent").IsPresent());
    EXPECT_EQ(key->GetError(), 0);
}

TEST_F(RegistryKeyTest, TypeMismatchStopsTheKeyUntilCleared)
{
    std::shared_ptr<CRegistryKey> key = CRegistryKey::HK_CURRENT_USER->CreateKey("Mismatch");
    key->PutVals("text", "not a number");
    key->PutVals("number", DWORD{7});
    // Reading text as a DWORD gives 0 and sets DISP_E_TYPEMISMATCH.
    EXPECT_EQ(static_cast<DWORD>(key->GetVals("text")), 0u);
    EXPECT_EQ(key->GetError(), DISP_E_TYPEMISMATCH);
    EXPECT_EQ(static_cast<DWORD>(key->GetVals("number")), 0u) << "a failed key reads nothing";
    key->PutVals("later", "ignored");
    EXPECT_EQ(key->Delete("anything"), E_FAIL);
    // After the error is cleared, the PutVals made while it was set proves to have been dropped.
    // Reading the DWORD as text gives an empty string and the same mismatch error.
    key->CleareError();
    EXPECT_EQ(static_cast<DWORD>(key->GetVals("number")), 7u);
    EXPECT_FALSE(key->GetVals("later").IsPresent());
    EXPECT_EQ(static_cast<CString>(key->GetVals("number")), "");
    EXPECT_EQ(key->GetError(), DISP_E_TYPEMISMATCH);
}

TEST_F(RegistryKeyTest, WindowsErrorsBecomeResultCodes)
{
    std::shared_ptr<CRegistryKey> missing = CRegistryKey::HK_LOCAL_MACHINE->OpenKey("No\\Such\\Key");
    // 0x80070002 is the HRESULT form of ERROR_FILE_NOT_FOUND, and the failed key has a null
    // handle.
    EXPECT_EQ(missing->GetError(), static_cast<HRESULT>(0x80070002u));
    EXPECT_EQ(missing->handle(), nullptr);
    std::shared_ptr<CRegistryKey> parent = CRegistryKey::HK_LOCAL_MACHINE->CreateKey("Parent");
    parent->CreateKey("Child\\Grandchild");
    // Delete itself returns S_OK even though the delete was refused. The failure shows only in the
    // key's error, as 0x80070005, access denied.
    EXPECT_EQ(parent->Delete("Child"), S_OK);
    EXPECT_EQ(parent->GetError(), static_cast<HRESULT>(0x80070005u)) << "a key with subkeys is refused";
}

TEST_F(RegistryKeyTest, ChildFailuresReachTheParentOnlyWhenAsked)
{
    std::shared_ptr<CRegistryKey> parent = CRegistryKey::HK_LOCAL_MACHINE->CreateKey("Parent");
    // The child is released at once, and without propagation its failure stays with it.
    parent->OpenKey("missing");
    EXPECT_EQ(parent->GetError(), 0);
    CRegistryKey::PropagateErrorOnDestruction(true);
    parent->OpenKey("missing");
    EXPECT_EQ(parent->GetError(), static_cast<HRESULT>(0x80070002u));
}

} // namespace
