#include "engine/core/BlockPool.h"

#include <algorithm>
#include <mutex>
#include <vector>

namespace engine::detail {

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kPooled = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kPooled = false;
#else
constexpr bool kPooled = true;
#endif
#else
constexpr bool kPooled = true;
#endif

// Sizes are rounded up to 16 bytes, which keeps every block aligned for any ordinary type.
constexpr std::size_t kGranule = 16;
constexpr std::size_t kLargestBlock = 512;
constexpr std::size_t kClasses = kLargestBlock / kGranule;
constexpr std::size_t kChunkBytes = 32 * 1024;

struct FreeBlock {
    FreeBlock* next;
};

// Trivial, so that the per-thread lists need no construction guard.
struct FreeLists {
    FreeBlock* heads[kClasses];
};
thread_local FreeLists freeLists{};

// Every chunk ever carved stays listed here, so that leak checkers see the blocks as reachable.
std::mutex chunksMutex;
std::vector<void*>* chunks = nullptr;

std::size_t classOf(std::size_t bytes) { return (std::max<std::size_t>(bytes, 1) - 1) / kGranule; }

FreeBlock* carveChunk(std::size_t blockBytes) {
    const std::size_t count = std::max<std::size_t>(8, kChunkBytes / blockBytes);
    auto* chunk = static_cast<unsigned char*>(::operator new(count* blockBytes));
    {
        std::lock_guard<std::mutex> lock(chunksMutex);
        if (!chunks) chunks = new std::vector<void*>();
        chunks->push_back(chunk);
    }
    FreeBlock* head = nullptr;
    for (std::size_t i = count; i-- > 0;) {
        auto* block = reinterpret_cast<FreeBlock*>(chunk + i * blockBytes);
        block->next = head;
        head = block;
    }
    return head;
}

}  // namespace

void* allocateBlock(std::size_t bytes) {
    if (!kPooled || bytes > kLargestBlock) return ::operator new(bytes);
    const std::size_t c = classOf(bytes);
    FreeBlock*& head = freeLists.heads[c];
    if (!head) head = carveChunk((c + 1) * kGranule);
    FreeBlock* block = head;
    head = block->next;
    return block;
}

void freeBlock(void* block, std::size_t bytes) noexcept {
    if (!block) return;
    if (!kPooled || bytes > kLargestBlock) {
        ::operator delete(block, bytes);
        return;
    }
    auto* b = static_cast<FreeBlock*>(block);
    FreeBlock*& head = freeLists.heads[classOf(bytes)];
    b->next = head;
    head = b;
}

}  // namespace engine::detail
