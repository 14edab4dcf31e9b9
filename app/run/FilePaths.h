// Splitting the program's own path into the folder and the settings file beside it.
#pragma once

#include <string>

namespace app {

// The folder part of path, with its trailing delimiter ("" when there is none).
std::u16string ExtractFilePath(const std::u16string& path);

// path with the extension of its file name replaced by ext (added when it has none).
std::u16string ChangeFileExt(const std::u16string& path, const std::u16string& ext);

// path with one path delimiter at its end (unchanged when it has one, or is empty).
std::u16string IncludeTrailingDelimiter(const std::u16string& path);

} // namespace app
