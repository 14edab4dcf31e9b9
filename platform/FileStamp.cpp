/*
 * Stamps a file by taking its identity, size and write time from the operating system, then
 * reading all of its bytes in chunks through ByteHash. ByteHash is an incremental 64-bit hash in
 * the xxHash64 manner that keeps four lanes, a 32-byte buffer of pending bytes and the total
 * length. Add completes the pending block first, then hashes whole 32-byte blocks directly from
 * the input. Value folds the lanes, the length and the leftover bytes without changing the state,
 * so more bytes may still be added. FileSize reads only the identity.
 */
#include "platform/FileStamp.h"

#include "platform/detail/Os.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace platform {

std::optional<FileStamp> StampFile(const std::u16string& path, FileError& error)
{
    // Cleared first, so a stamp that succeeds leaves the code at 0.
    detail::SetLastFileErrorCode(0);
    auto stamp = detail::FileIdentity(path, error);
    if (!stamp)
        return std::nullopt;
    detail::ByteHash hash;
    // Returning true asks for every chunk, so the hash covers the whole file.
    error = detail::ReadFileChunks(path, [&](std::string_view bytes) {
        hash.Add(bytes);
        return true;
    });
    if (error != FileError::None)
        return std::nullopt;
    stamp->hash = hash.Value();
    return stamp;
}

bool SameContent(const FileStamp& a, const FileStamp& b)
{
    // Volume and file number are left out, so a file moved to another name still matches.
    return a.size == b.size && a.modified == b.modified && a.hash == b.hash;
}

namespace {

constexpr uint64_t kPrime1 = 0x9e3779b185ebca87ull;
constexpr uint64_t kPrime2 = 0xc2b2ae3d27d4eb4full;
constexpr uint64_t kPrime3 = 0x165667b19e3779f9ull;
constexpr uint64_t kPrime4 = 0x85ebca77c2b2ae63ull;
constexpr uint64_t kPrime5 = 0x27d4eb2f165667c5ull;

uint64_t Word(const unsigned char* p)
{
    uint64_t w;
    std::memcpy(&w, p, sizeof w); // both platforms are little-endian
    return w;
}

uint64_t Round(uint64_t lane, uint64_t word) { return std::rotl(lane + word * kPrime2, 31) * kPrime1; }

uint64_t Merge(uint64_t hash, uint64_t lane) { return (hash ^ Round(0, lane)) * kPrime1 + kPrime4; }

} // namespace

void detail::ByteHash::Block(const unsigned char* block)
{
    for (int i = 0; i < 4; ++i)
        lanes_[i] = Round(lanes_[i], Word(block + 8 * i));
}

void detail::ByteHash::Add(std::string_view bytes)
{
    auto p = reinterpret_cast<const unsigned char*>(bytes.data());
    size_t n = bytes.size();
    size_ += n;
    // Worked example: Add 10 bytes, then 40. The first call leaves 10 pending. The second takes 22
    // to finish a block, hashes it and keeps the remaining 18 pending.
    if (pendingSize_ > 0) {
        const size_t take = std::min(n, sizeof pending_ - pendingSize_);
        std::memcpy(pending_ + pendingSize_, p, take);
        pendingSize_ += take;
        p += take;
        n -= take;
        if (pendingSize_ < sizeof pending_)
            return;
        Block(pending_);
        pendingSize_ = 0;
    }
    for (; n >= 32; p += 32, n -= 32)
        Block(p);
    std::memcpy(pending_, p, n);
    pendingSize_ = n;
}

uint64_t detail::ByteHash::Value() const
{
    uint64_t h;
    // Below 32 bytes no block has run, so the lanes still hold their initial values and lanes_[2]
    // is 0.
    if (size_ >= 32) {
        h = std::rotl(lanes_[0], 1) + std::rotl(lanes_[1], 7) + std::rotl(lanes_[2], 12) + std::rotl(lanes_[3], 18);
        for (const uint64_t lane : lanes_)
            h = Merge(h, lane);
    } else {
        h = lanes_[2] + kPrime5;
    }
    h += size_;
    const unsigned char* p = pending_;
    size_t n = pendingSize_;
    // The leftover bytes are consumed as 8-byte words, then at most one 4-byte word, then single
    // bytes: 13 pending bytes give one of each.
    for (; n >= 8; p += 8, n -= 8)
        h = std::rotl(h ^ Round(0, Word(p)), 27) * kPrime1 + kPrime4;
    if (n >= 4) {
        uint32_t w;
        std::memcpy(&w, p, sizeof w);
        h = std::rotl(h ^ (uint64_t(w) * kPrime1), 23) * kPrime2 + kPrime3;
        p += 4;
        n -= 4;
    }
    for (; n > 0; ++p, --n)
        h = std::rotl(h ^ (*p * kPrime5), 11) * kPrime1;
    h ^= h >> 33;
    h *= kPrime2;
    h ^= h >> 29;
    h *= kPrime3;
    h ^= h >> 32;
    return h;
}

std::optional<uint64_t> FileSize(const std::u16string& path)
{
    // The last error code stays that of the caller's last file operation: a hint that
    // cannot be had is no failure.
    const uint32_t code = LastFileErrorCode();
    FileError error = FileError::None;
    const auto identity = detail::FileIdentity(path, error);
    // Restored even when FileIdentity failed and set its own code.
    detail::SetLastFileErrorCode(code);
    if (!identity)
        return std::nullopt;
    return identity->size;
}

} // namespace platform
