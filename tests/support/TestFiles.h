// Fixture files and scratch folders for tests that go through the real file system.
#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>

namespace vemo_test {

// A path in the form the program under test takes it (UTF-16; a Wine drive on Windows).
inline std::u16string ToProgramPath(const std::filesystem::path& p)
{
#ifdef _WIN32
    std::u16string s = p.u16string();
    // Paths made at build time on Linux: Wine serves the Unix root as drive Z:.
    if (!s.empty() && s[0] == u'/')
        s = u"Z:" + s;
    for (auto& c : s)
        if (c == u'/')
            c = u'\\';
    return s;
#else
    return p.u16string();
#endif
}

inline std::filesystem::path FixturePath(const std::string& name)
{
    return std::filesystem::path(VEMO_FIXTURES_DIR) / name;
}

inline std::string ReadBytes(const std::filesystem::path& p)
{
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void WriteBytes(const std::filesystem::path& p, const std::string& bytes)
{
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out << bytes;
}

// A fresh folder under the system's temporary folder, removed with its content.
class ScratchDir {
public:
    ScratchDir()
    {
        // Test programs run in parallel: a random name, and create_directory tells who won.
        std::random_device random;
        auto base = std::filesystem::temp_directory_path();
        do {
            path_ = base / ("vemo-test-" + std::to_string(random()) + std::to_string(random()));
        } while (!std::filesystem::create_directory(path_));
    }
    ~ScratchDir()
    {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    ScratchDir(const ScratchDir&) = delete;
    ScratchDir& operator=(const ScratchDir&) = delete;
    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

private:
    std::filesystem::path path_;
};

} // namespace vemo_test
