// The fuzz targets' former findings, replayed by the reader's and the division's tests.
#pragma once

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace vemo_test {

// The inputs on which a fuzz target once failed, as scripts/fuzz keeps them, and those
// found by hand that belong with them ("finding-…"), sorted.
inline std::vector<std::filesystem::path> FormerFuzzFindings()
{
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(VEMO_FUZZ_FINDINGS_DIR)) {
        const std::string name = entry.path().filename().string();
        for (const char* kind : {"crash-", "leak-", "timeout-", "oom-", "finding-"})
            if (name.rfind(kind, 0) == 0)
                files.push_back(entry.path());
    }
    std::sort(files.begin(), files.end());
    return files;
}

} // namespace vemo_test
