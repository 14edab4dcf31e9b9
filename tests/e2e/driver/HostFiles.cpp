#include "HostFiles.h"

namespace vemo_e2e {

std::string ManyLines(int lines)
{
    std::string text = "lg0\r\nly1\r\nlc2\r\nlt1\r\n";
    for (int i = 0; i < lines; ++i)
        text += std::to_string(i) + ".25 -3.5 " + std::to_string(1000 + 7 * i) + ".75 " + std::to_string(i * 13) +
                ".125\r\n";
    return text;
}

std::vector<std::filesystem::path> TemporaryFiles(const std::filesystem::path& folder)
{
    std::vector<std::filesystem::path> found;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        if (name.rfind("JWC_TEMP.TXT.", 0) == 0 && name.size() > 4 && name.substr(name.size() - 4) == ".tmp")
            found.push_back(entry.path());
    }
    return found;
}

} // namespace vemo_e2e
