// Exchange files for big jobs, and what a save leaves beside the exchange file.
#pragma once

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

namespace vemo_e2e {

// `lines` host lines of different lengths and directions: a big job at a high count.
std::string ManyLines(int lines);

// The files in `folder` whose names show a replacement of the exchange file still under
// way, or one that was killed.
std::vector<std::filesystem::path> TemporaryFiles(const std::filesystem::path& folder);

// Wakes when a file in a folder is created, written, renamed or removed (inotify): a
// wait for a save to reach some size sleeps between the program's writes instead of
// looking again and again on cores that the program needs.
class FolderChanges {
public:
    explicit FolderChanges(const std::filesystem::path& folder);
    ~FolderChanges();
    FolderChanges(const FolderChanges&) = delete;
    FolderChanges& operator=(const FolderChanges&) = delete;
    // Returns once something changed since the last call (at once if it already has) or
    // after `patience` (nothing changed, or the program ended, which is no change here).
    void Wait(std::chrono::milliseconds patience);

private:
    int fd_;
};

} // namespace vemo_e2e
