// Exchange files for big jobs, and what a save leaves beside the exchange file.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace vemo_e2e {

// `lines` host lines of different lengths and directions: a big job at a high count.
std::string ManyLines(int lines);

// The files in `folder` whose names show a replacement of the exchange file still under
// way, or one that was killed.
std::vector<std::filesystem::path> TemporaryFiles(const std::filesystem::path& folder);

} // namespace vemo_e2e
