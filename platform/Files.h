// File tests and the running program's location.
#pragma once

#include <string>

namespace platform {

bool IsRegularFile(const std::u16string& path);   // follows links; folders do not count
bool DeleteRegularFile(const std::u16string& path); // false on any failure, never throws
std::u16string ExecutablePath();                  // full path of the running program
bool IsFolder(const std::u16string& path);        // follows links
bool Exists(const std::u16string& path);          // anything of that name: a file, folder, pipe, device
// A folder in which this program may create files (POSIX: write and search permission
// on a writable file system). Windows tells only by trying: there, any folder.
bool IsWritableFolder(const std::u16string& path);
// Removes what replacements of the file at path left when their process was killed: files
// of exactly our temporary names whose process no longer runs (every save does this too).
void RemoveLeftoverTemporaries(const std::u16string& path);

} // namespace platform
