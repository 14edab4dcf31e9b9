// Temporary files of replacements that no one is left to remove. Not installed.
#pragma once

#include <string>

namespace platform::detail {

#ifdef _WIN32
using NativePathString = std::wstring;
#else
using NativePathString = std::string;
#endif

// Removes the temporary files (see TemporaryName.h) that earlier replacements of `target`
// (a full path) left in its folder when their process was killed: regular files of exactly
// our pattern whose process no longer runs. Anything else stays; failures are ignored.
void RemoveStaleTemporaries(const NativePathString& target);

#ifndef _WIN32
// While it lives, a termination signal (SIGTERM, SIGINT, SIGHUP) removes the file at
// `path` before the signal's own action ends the process. Made before the file is created
// (a file of that name is ours: it carries our process id), ended after its rename.
class RemovedOnSignal {
public:
    explicit RemovedOnSignal(const std::string& path);
    ~RemovedOnSignal();
    RemovedOnSignal(const RemovedOnSignal&) = delete;
    RemovedOnSignal& operator=(const RemovedOnSignal&) = delete;

private:
    int slot_; // -1: no room left, the file is not guarded
};
#endif

} // namespace platform::detail
