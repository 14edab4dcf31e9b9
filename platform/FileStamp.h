// What a file is at one moment, to tell later whether another program has rewritten it.
#pragma once

#include "platform/FileError.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// Which file it is (volume and file number: a file renamed over it is another one), its
// size, its last write time and a hash of all its bytes (a rewrite within the clock's
// step, or with the time set back, still shows).
struct FileStamp {
    uint64_t volume = 0;
    uint64_t file = 0;
    uint64_t size = 0;
    int64_t modified = 0; // in the system's own unit
    uint64_t hash = 0;

    bool operator==(const FileStamp&) const = default;
};

// The regular file at path, read whole; nullopt and the reason in `error` when it cannot be
// read (NotFound: there is none).
std::optional<FileStamp> StampFile(const std::u16string& path, FileError& error);

// The size of the regular file at path now, or nullopt: a hint for sizing what is read
// from it, not a promise (the file may change before it is read).
std::optional<uint64_t> FileSize(const std::u16string& path);

// Whether two stamps are of the same bytes with the same last write time, wherever the
// file is: a file moved aside (the old file a replacement set apart) is still what it was.
bool SameContent(const FileStamp& a, const FileStamp& b);

namespace detail {
// The OS's part: everything but the hash.
std::optional<FileStamp> FileIdentity(const std::u16string& path, FileError& error);
// The hash of a file's bytes, fed piece by piece (the same bytes in pieces of any size
// give the same hash): eight bytes at a time in four independent lanes (the rounds of
// xxHash64), so that hashing costs a small part of reading; any change of the bytes shows
// with near certainty.
class ByteHash {
public:
    void Add(std::string_view bytes);
    uint64_t Value() const;

private:
    void Block(const unsigned char* block);

    uint64_t lanes_[4] = {0x60ea27eeadc0b5d6ull, 0xc2b2ae3d27d4eb4full, 0ull, 0x61c8864e7a143579ull};
    unsigned char pending_[32] = {}; // the bytes of the block begun
    size_t pendingSize_ = 0;
    uint64_t size_ = 0;
};
} // namespace detail

} // namespace platform
