/*
 * Owns one heap block and its byte count, allocated with nothrow new so a failed allocation shows
 * as a false result instead of an exception. Copies reallocate through copyFrom and init; moves
 * hand the block over and leave the source empty.
 */
#include "SizedArray.h"

#include <cstring>
#include <new>
#include <utility>

CSizedArray::CSizedArray(const CSizedArray& other) { copyFrom(other); }

CSizedArray& CSizedArray::operator=(const CSizedArray& other)
{
    // Without this check init would free the block before copying from it.
    if (this != &other)
        copyFrom(other);
    return *this;
}

CSizedArray::CSizedArray(CSizedArray&& other) noexcept
    : size(std::exchange(other.size, 0)), data(std::exchange(other.data, nullptr))
{
}

CSizedArray& CSizedArray::operator=(CSizedArray&& other) noexcept
{
    if (this != &other) {
        done();
        size = std::exchange(other.size, 0);
        data = std::exchange(other.data, nullptr);
    }
    return *this;
}

CSizedArray::~CSizedArray() { done(); }

bool CSizedArray::init(std::uint32_t n)
{
    done();
    if (n == 0)
        return true;
    data = new (std::nothrow) unsigned char[n];
    if (!data)
        return false;
    size = n;
    return true;
}

void CSizedArray::done()
{
    delete[] data;
    data = nullptr;
    size = 0;
}

bool CSizedArray::setSize(std::uint32_t n)
{
    // Shrinking only lowers size; the block stays allocated at its old length.
    if (n <= size) {
        size = n;
        return true;
    }
    auto* grown = new (std::nothrow) unsigned char[n];
    // A failed grow returns false with the old block and size untouched.
    if (!grown)
        return false;
    if (data)
        std::memcpy(grown, data, size);
    delete[] data;
    data = grown;
    size = n;
    return true;
}

bool CSizedArray::copyFrom(const CSizedArray& other)
{
    // init frees the old block first, so a failed copy leaves this array empty.
    if (!init(other.size))
        return false;
    if (other.size)
        std::memcpy(data, other.data, other.size);
    return true;
}
