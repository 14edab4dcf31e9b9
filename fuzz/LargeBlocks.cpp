// The fuzz targets' operator new and delete: large blocks are kept and handed out again.
//
// Each input builds a model whose arrays grow in blocks of a thousand entries: a text or
// a dimension makes blocks of 160 and 256 KB. AddressSanitizer maps every block above
// 128 KB afresh and unmaps it when it is freed, so each such input faulted in some 70
// new pages, at about 10 us a page on a virtual machine: four times the work of reading
// the input, and a corpus rich in texts ran at half the speed of one without. Here a freed
// large block waits, poisoned, for the next request of its size class, and the pages
// stay mapped.
//
// What the sanitizer still sees: a block is unpoisoned for exactly the size asked, so a
// read or write past its end (or in a freed block that waits) stops the fuzzer as a
// use-after-poison, with the access's stack; the crash is kept and replayed by the
// reader's tests with the plain allocator, which names the overflow and its allocation.
// Lost for these blocks only: the stacks of their allocation and free, use after free once
// the block is handed out again, and leak reports (the table still points at them). Every
// other size goes to the sanitizer's malloc; new against free goes unnoticed.
#include <sanitizer/asan_interface.h>

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <mutex>
#include <new>

namespace {

// Sizes that the sanitizer's allocator maps afresh (above 128 KB with its redzones) up to
// a bound, in classes of 64 KB: a model's block and the room the reader makes ahead.
constexpr size_t kSmallest = 120 * 1024;
constexpr size_t kLargest = 4 * 1024 * 1024;
constexpr size_t kClass = 64 * 1024;
constexpr int kSlots = 32; // at most 128 MB kept

struct Block {
    void* data = nullptr;
    size_t bytes = 0; // the size class
    bool inUse = false;
    uint64_t freed = 0; // when it was last freed: the longest waiting block goes first
};

struct Blocks {
    std::mutex lock; // libFuzzer's own threads allocate too
    Block slots[kSlots];
    // Of every block kept: most frees are of small blocks, told apart without the lock.
    std::atomic<uintptr_t> lowest{UINTPTR_MAX}, highest{0};
    uint64_t clock = 0;
};

// Made before any code runs: operator new may be called before any constructor.
constinit Blocks kept;

void* Allocate(size_t bytes)
{
    if (bytes < kSmallest || bytes > kLargest)
        return std::malloc(bytes == 0 ? 1 : bytes);
    const size_t size = (bytes + kClass - 1) / kClass * kClass;
    std::lock_guard<std::mutex> guard(kept.lock);
    Block* spare = nullptr; // an empty slot, else the block that waited longest
    for (Block& block : kept.slots) {
        if (block.inUse)
            continue;
        if (block.data != nullptr && block.bytes == size) {
            block.inUse = true;
            ASAN_UNPOISON_MEMORY_REGION(block.data, bytes);
            return block.data;
        }
        if (spare == nullptr || (spare->data != nullptr && (block.data == nullptr || block.freed < spare->freed)))
            spare = &block;
    }
    void* data = std::malloc(size);
    if (data == nullptr || spare == nullptr)
        return data; // every slot in use: an ordinary block
    if (spare->data != nullptr) {
        ASAN_UNPOISON_MEMORY_REGION(spare->data, spare->bytes);
        std::free(spare->data);
    }
    *spare = Block{data, size, true, 0};
    kept.lowest = std::min(kept.lowest.load(), reinterpret_cast<uintptr_t>(data));
    kept.highest = std::max(kept.highest.load(), reinterpret_cast<uintptr_t>(data));
    ASAN_POISON_MEMORY_REGION(data, size);
    ASAN_UNPOISON_MEMORY_REGION(data, bytes);
    return data;
}

void Free(void* data)
{
    if (data == nullptr)
        return;
    const auto at = reinterpret_cast<uintptr_t>(data);
    if (at >= kept.lowest && at <= kept.highest) {
        std::lock_guard<std::mutex> guard(kept.lock);
        for (Block& block : kept.slots)
            if (block.data == data && block.inUse) {
                block.inUse = false;
                block.freed = ++kept.clock;
                ASAN_POISON_MEMORY_REGION(data, block.bytes);
                return;
            }
    }
    std::free(data);
}

void* AllocateOrThrow(size_t bytes)
{
    if (void* data = Allocate(bytes))
        return data;
    throw std::bad_alloc();
}

} // namespace

// The whole family without an alignment of its own: a block from one of them may be freed
// by any other (the standard library pairs nothrow new with plain delete). The aligned
// forms stay the sanitizer's.
void* operator new(size_t bytes) { return AllocateOrThrow(bytes); }
void* operator new[](size_t bytes) { return AllocateOrThrow(bytes); }
void* operator new(size_t bytes, const std::nothrow_t&) noexcept { return Allocate(bytes); }
void* operator new[](size_t bytes, const std::nothrow_t&) noexcept { return Allocate(bytes); }
void operator delete(void* data) noexcept { Free(data); }
void operator delete[](void* data) noexcept { Free(data); }
void operator delete(void* data, size_t) noexcept { Free(data); }
void operator delete[](void* data, size_t) noexcept { Free(data); }
void operator delete(void* data, const std::nothrow_t&) noexcept { Free(data); }
void operator delete[](void* data, const std::nothrow_t&) noexcept { Free(data); }
