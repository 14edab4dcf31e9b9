// What the portable part of the platform layer needs from each OS. Not installed.
#pragma once

#include "platform/FileError.h"
#include "platform/FileStamp.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace platform::detail {

// Reads a regular file in pieces of at most 64 KiB, handing each to `chunk` in order,
// until the end or until chunk returns false. The reason when it cannot be opened or read
// (reads part-way included); never blocks on a pipe or device of that name.
FileError ReadFileChunks(const std::u16string& path, const std::function<bool(std::string_view)>& chunk);

// Where the content of a replacement goes (a fresh temporary file beside the target).
class ByteSink {
public:
    virtual ~ByteSink() = default;
    virtual bool Write(std::string_view bytes) = 0; // false once a write has failed
};

// Replaces the regular file at path (or creates it) in one step with what `fill` writes:
// a temporary file in the same folder, flushed to the disk, then moved over the target.
// On any failure (fill returning false or throwing included) the temporary file is
// removed and the target stays exactly as it was; exceptions from fill pass on. The
// target itself is never opened for writing, so a pipe of that name cannot block, and a
// read-only file, a folder, a pipe or a device is refused.
FileError ReplaceInOneStep(const std::u16string& path, const std::function<bool(ByteSink&)>& fill);

// What a replacement may take the place of, and what it found there.
struct OnlyOver {
    // The file as it was read; nullopt: no file may be there.
    std::optional<FileStamp> asRead;
    // Set when the file was another by the time of the replacement: it is then left as
    // the other program made it (None is returned, nothing was replaced).
    bool changed = false;
};

// The same, only over the file `only.asRead` describes. After the new text is on the
// disk the file is looked at again; then it is replaced in a way that hands back what it
// replaced (Linux: an exchange of the two names; Windows: a replacement with a backup),
// and what came back is compared: when it is not what was read, it is put back. Where the
// file system cannot hand it back, the look after the flush is the last.
FileError ReplaceInOneStep(const std::u16string& path, const std::function<bool(ByteSink&)>& fill,
                           OnlyOver& only);

// UTF-8 with the platform's replacement for invalid sequences (U+FFFD).
std::u16string DecodeUtf8(std::string_view bytes);

// Decodes many texts in UTF-8 (utf8) or the ANSI code page with one converter, opened
// once: opening one costs far more than decoding a short text. Each text decodes exactly
// as DecodeUtf8 or DecodeAnsi decode it. Throws ConverterUnavailable when there is none.
class TextDecoder {
public:
    explicit TextDecoder(bool utf8);
    ~TextDecoder();
    TextDecoder(const TextDecoder&) = delete;
    TextDecoder& operator=(const TextDecoder&) = delete;
    // The decoded text, valid until the next call.
    std::u16string_view Decode(std::string_view bytes);

private:
    struct Converter;
    std::unique_ptr<Converter> converter_;
};
// UTF-8; an unpaired surrogate becomes U+FFFD.
std::string EncodeUtf8(std::u16string_view text);

bool SystemEscapeKeyDown();

} // namespace platform::detail
