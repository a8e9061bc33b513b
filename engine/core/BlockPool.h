// Free lists of small blocks for what the engine makes and frees by the thousand: objects,
// components, their liveness handles, routine slots and routine frames. A freed block goes back
// on its size's list and is handed out again at once; the general heap, and the sorting and
// merging of chunks it does when many blocks are freed together (destroying a scene), is left
// out. Blocks are never given back to the system: the pool stays as large as the most the game
// had alive at once. Each thread has its own lists. Builds with the address sanitizer use the
// plain heap, so that a use after free is still caught.
#pragma once

#include <cstddef>
#include <memory>
#include <new>

namespace engine::detail {

void* allocateBlock(std::size_t bytes);
void freeBlock(void* block, std::size_t bytes) noexcept;

// A base that makes `new` and `delete` of a class (and of every class derived from it) use the
// pool. Deleting through a base pointer needs a virtual destructor, as it does anyway.
struct PoolAllocated {
    static void* operator new(std::size_t bytes) { return allocateBlock(bytes); }
    static void operator delete(void* block, std::size_t bytes) noexcept { freeBlock(block, bytes); }
    // Over-aligned classes and placement keep the usual forms.
    static void* operator new(std::size_t bytes, std::align_val_t align) { return ::operator new(bytes, align); }
    static void operator delete(void* block, std::size_t bytes, std::align_val_t align) noexcept {
        ::operator delete(block, bytes, align);
    }
    static void* operator new(std::size_t, void* where) noexcept { return where; }
    static void operator delete(void*, void*) noexcept {}
};

// A standard allocator over the pool, for the liveness handles (allocate_shared) and small lists.
template <class T>
struct PoolAllocator {
    using value_type = T;
    PoolAllocator() = default;
    template <class U>
    PoolAllocator(const PoolAllocator<U>&) noexcept {}
    T* allocate(std::size_t n) {
        if constexpr (alignof(T) > alignof(std::max_align_t)) return std::allocator<T>().allocate(n);
        return static_cast<T*>(allocateBlock(n * sizeof(T)));
    }
    void deallocate(T* p, std::size_t n) noexcept {
        if constexpr (alignof(T) > alignof(std::max_align_t)) return std::allocator<T>().deallocate(p, n);
        freeBlock(p, n * sizeof(T));
    }
    template <class U>
    bool operator==(const PoolAllocator<U>&) const noexcept {
        return true;
    }
};

}  // namespace engine::detail
