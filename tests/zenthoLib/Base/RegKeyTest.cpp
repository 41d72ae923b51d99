/*
 * Tests RegKey, a wrapper that holds one registry handle. Open and Create replace that handle only
 * on success, and Attach and Detach hand it from one object to another. DWORD, text and binary
 * values are written and read back. RecurseDeleteKey removes whole trees that DeleteSubKey
 * refuses. Each test holds a RegistryScope around its registry work.
 */
#include "zenthoLib/Base/RegKey.h"
#include "support/RegistryScope.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Enumerates subkeys by index until SubKey fails; each name must fit the 128-byte buffer.
std::vector<std::string> subkeyNames(RegKey& key)
{
    std::vector<std::string> names;
    char name[128];
    for (DWORD i = 0; key.SubKey(i, name); ++i)
        names.emplace_back(name);
    return names;
}

TEST(RegKey, OpenAndCreateKeepTheOldHandleOnFailure)
{
    RegistryScope scope;
    RegKey key;
    DWORD disposition = 0;
    EXPECT_EQ(key.Create(HKEY_LOCAL_MACHINE, "SOFTWARE\\Test", nullptr, 0, KEY_ALL_ACCESS, nullptr, &disposition),
              ERROR_SUCCESS);
    // The disposition reports that the key did not exist before.
    EXPECT_EQ(disposition, REG_CREATED_NEW_KEY);
    const HKEY first = key;
    // A failed Open returns the Windows error and keeps the current handle.
    EXPECT_EQ(key.Open(HKEY_LOCAL_MACHINE, "SOFTWARE\\Missing"), ERROR_FILE_NOT_FOUND);
    EXPECT_EQ(static_cast<HKEY>(key), first);
    // Key paths match without regard to case, and a successful Open gives a new handle in place of
    // the first.
    EXPECT_EQ(key.Open(HKEY_LOCAL_MACHINE, "software\\test"), ERROR_SUCCESS);
    EXPECT_NE(static_cast<HKEY>(key), first);
    EXPECT_EQ(RegCloseKey(first), ERROR_INVALID_HANDLE) << "the old handle was closed";
    EXPECT_EQ(key.Close(), ERROR_SUCCESS);
    // A second Close on an already closed key still returns ERROR_SUCCESS.
    EXPECT_EQ(key.Close(), ERROR_SUCCESS);
}

TEST(RegKey, ValuesOfEveryTypeAndTheDwordReadOfAnyType)
{
    RegistryScope scope;
    RegKey key;
    ASSERT_EQ(key.Create(HKEY_CURRENT_USER, "Values"), ERROR_SUCCESS);
    unsigned char blob[] = {1, 2, 3, 4, 5};
    EXPECT_EQ(key.SetValue(DWORD{0x12345678}, "number"), ERROR_SUCCESS);
    EXPECT_EQ(key.SetValue("abc", "text"), ERROR_SUCCESS);
    EXPECT_EQ(key.SetValue(blob, sizeof blob, "blob"), ERROR_SUCCESS);
    DWORD number = 0;
    EXPECT_EQ(key.QueryValue(number, "number"), ERROR_SUCCESS);
    EXPECT_EQ(number, 0x12345678u);
    // A DWORD read from a text value takes its first four bytes, 'a', 'b', 'c' and the terminating
    // zero, in little-endian order.
    EXPECT_EQ(key.QueryValue(number, "text"), ERROR_SUCCESS);
    EXPECT_EQ(number, 0x00636261u) << "the text's four bytes";
    // The five-byte blob does not fit a DWORD, so the read returns ERROR_MORE_DATA.
    EXPECT_EQ(key.QueryValue(number, "blob"), ERROR_MORE_DATA);
    unsigned char buffer[8];
    DWORD size = sizeof buffer;
    // size goes in as the buffer capacity, 8, and comes back as the stored length, 5.
    EXPECT_EQ(key.QueryValue(buffer, "blob", &size), ERROR_SUCCESS);
    EXPECT_EQ(std::vector<unsigned char>(buffer, buffer + size), std::vector<unsigned char>(blob, blob + 5));
    EXPECT_EQ(key.DeleteValue("blob"), ERROR_SUCCESS);
    EXPECT_EQ(key.DeleteValue("blob"), ERROR_FILE_NOT_FOUND);

    // SetKeyValue creates any missing keys along the path below this key.
    EXPECT_EQ(key.SetKeyValue("Sub\\Deeper", "deep", "name"), ERROR_SUCCESS);
    // A null value name sets the key's default value.
    EXPECT_EQ(RegKey::SetValue(HKEY_CURRENT_USER, "Values\\Sub", "near", nullptr), ERROR_SUCCESS);
    RegKey sub;
    ASSERT_EQ(sub.Open(key, "Sub\\Deeper", KEY_READ), ERROR_SUCCESS);
    size = sizeof buffer;
    EXPECT_EQ(sub.QueryValue(buffer, "name", &size), ERROR_SUCCESS);
    // Stored text includes its terminating zero, so "deep" comes back as 5 bytes.
    EXPECT_EQ(std::string(reinterpret_cast<char*>(buffer), size), std::string("deep", 5));
    // A path with an empty part between two backslashes is rejected.
    EXPECT_EQ(RegKey::SetValue(HKEY_CURRENT_USER, "bad\\\\path", "x", "y"), ERROR_INVALID_PARAMETER);
}

TEST(RegKey, RecurseDeleteKeyRemovesANestedTree)
{
    RegistryScope scope;
    RegKey root;
    ASSERT_EQ(root.Create(HKEY_LOCAL_MACHINE, "Tree"), ERROR_SUCCESS);
    for (const char* path : {"Doomed\\a\\x", "Doomed\\a\\y\\z", "Doomed\\b", "Kept\\c"})
        EXPECT_EQ(root.SetKeyValue(path, "v", "n"), ERROR_SUCCESS) << path;
    // DeleteSubKey refuses a key that still has subkeys. RecurseDeleteKey removes the children
    // first and matches the name without regard to case.
    EXPECT_EQ(root.DeleteSubKey("Doomed"), ERROR_ACCESS_DENIED);
    EXPECT_EQ(root.RecurseDeleteKey("doomed"), ERROR_SUCCESS);
    EXPECT_EQ(subkeyNames(root), std::vector<std::string>{"Kept"});
    // Deleting the tree a second time finds nothing to delete.
    EXPECT_EQ(root.RecurseDeleteKey("Doomed"), ERROR_FILE_NOT_FOUND);
}

TEST(RegKey, AttachAndDetachHandOverTheHandle)
{
    RegistryScope scope;
    RegKey owner;
    ASSERT_EQ(owner.Create(HKEY_USERS, "Handle"), ERROR_SUCCESS);
    RegKey other;
    // Detach leaves owner with a null handle, and other now holds the key.
    other.Attach(owner.Detach());
    EXPECT_EQ(static_cast<HKEY>(owner), nullptr);
    EXPECT_EQ(other.SetValue(DWORD{1}, "n"), ERROR_SUCCESS);
}

} // namespace
