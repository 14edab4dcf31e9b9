// What the portable part of the platform layer needs from each OS. Not installed.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform::detail {

// The whole content of a regular file; nullopt when it cannot be opened or read.
std::optional<std::string> ReadFileBytes(const std::u16string& path);
// Creates or truncates the file and writes the bytes; false on any failure.
bool WriteFileBytes(const std::u16string& path, std::string_view bytes);

// UTF-8 with the platform's replacement for invalid sequences (U+FFFD).
std::u16string DecodeUtf8(std::string_view bytes);
// UTF-8; an unpaired surrogate becomes U+FFFD.
std::string EncodeUtf8(std::u16string_view text);

bool SystemEscapeKeyDown();

} // namespace platform::detail
