// Buffers for a wallet's plain bytes, wiped when they are freed.
#pragma once

#include <sodium.h>

#include <cstddef>
#include <memory>
#include <new>
#include <utility>
#include <vector>

// An allocator that wipes what it frees, for buffers that hold a wallet's
// plain bytes.
template <typename T>
struct WipingAllocator {
    using value_type = T;
    WipingAllocator() = default;
    template <typename U>
    WipingAllocator(const WipingAllocator<U>&) {}
    T* allocate(std::size_t n) { return std::allocator<T>().allocate(n); }
    void deallocate(T* p, std::size_t n)
    {
        sodium_memzero(p, n * sizeof(T));
        std::allocator<T>().deallocate(p, n);
    }
    // Growth leaves the new bytes unset (every user writes them before it
    // reads them), so that a large buffer is not filled twice.
    template <typename U>
    void construct(U* p) noexcept
    {
        ::new (static_cast<void*>(p)) U;
    }
    template <typename U, typename... Args>
    void construct(U* p, Args&&... args)
    {
        ::new (static_cast<void*>(p)) U(std::forward<Args>(args)...);
    }
    template <typename U>
    bool operator==(const WipingAllocator<U>&) const { return true; }
};
using SecretBytes = std::vector<unsigned char, WipingAllocator<unsigned char>>;

// A block of fixed size for a stream's buffer, wiped when it is freed.
struct BlockWiper {
    std::size_t size = 0;
    void operator()(unsigned char* block) const
    {
        sodium_memzero(block, size);
        delete[] block;
    }
};
using SecretBlock = std::unique_ptr<unsigned char[], BlockWiper>;

// A new block of `size` bytes (unset), or null when memory ran out.
inline SecretBlock makeSecretBlock(std::size_t size)
{
    return SecretBlock(new (std::nothrow) unsigned char[size], BlockWiper{size});
}

// A growing buffer whose old and last bytes are wiped when they are freed.
template <typename T>
using SecretVector = std::vector<T, WipingAllocator<T>>;
