/*
 * Tests CSizedArray, a byte block that keeps its size. setSize reuses the block when shrinking and
 * moves to a new one, keeping the old bytes, when growing, and copies get their own block.
 */
#include "zenthoLib/Base/SizedArray.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

TEST(SizedArray, GrowsByCopyingAndShrinksInPlace)
{
    CSizedArray a;
    EXPECT_TRUE(a.isEmpty());
    ASSERT_TRUE(a.init(3));
    std::memcpy(a.getData(), "xyz", 3);
    unsigned char* block = a.getData();
    // Shrinking from 3 to 2 keeps the same pointer.
    ASSERT_TRUE(a.setSize(2));
    EXPECT_EQ(a.getData(), block);
    EXPECT_EQ(a.getSize(), 2u);
    // Growing keeps the first bytes, and the new ones are not checked.
    ASSERT_TRUE(a.setSize(5));
    EXPECT_EQ(a.getSize(), 5u);
    EXPECT_EQ(std::memcmp(a.getData(), "xy", 2), 0);
    // done frees the block and leaves the size at 0.
    a.done();
    EXPECT_TRUE(a.isEmpty());
    EXPECT_EQ(a.getSize(), 0u);
}

TEST(SizedArray, CopiesOwnTheirBytes)
{
    CSizedArray a;
    ASSERT_TRUE(a.init(2));
    a.getData()[0] = 1;
    a.getData()[1] = 2;
    CSizedArray b(a);
    // Changing the copy leaves the original's byte at 1, so the copy constructor made its own
    // block.
    b.getData()[0] = 9;
    EXPECT_EQ(a.getData()[0], 1);
    CSizedArray c;
    ASSERT_TRUE(c.copyFrom(a));
    EXPECT_NE(c.getData(), a.getData());
    EXPECT_EQ(c.getData()[1], 2);
}

} // namespace
