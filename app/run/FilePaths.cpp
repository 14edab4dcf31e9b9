#include "app/run/FilePaths.h"

namespace app {

namespace {

// Windows accepts both slashes and ends a drive prefix with a colon.
#ifdef _WIN32
constexpr std::u16string_view kDelimiters = u"\\/:";
#else
constexpr std::u16string_view kDelimiters = u"/";
#endif

size_t FileNameStart(const std::u16string& path)
{
    const size_t delimiter = path.find_last_of(kDelimiters);
    return delimiter == std::u16string::npos ? 0 : delimiter + 1;
}

} // namespace

std::u16string IncludeTrailingDelimiter(const std::u16string& path)
{
    if (path.empty() || kDelimiters.find(path.back()) != std::u16string_view::npos)
        return path;
#ifdef _WIN32
    return path + u'\\';
#else
    return path + u'/';
#endif
}

std::u16string ExtractFilePath(const std::u16string& path)
{
    return path.substr(0, FileNameStart(path));
}

std::u16string ChangeFileExt(const std::u16string& path, const std::u16string& ext)
{
    const size_t name = FileNameStart(path);
    const size_t dot = path.find_last_of(u'.');
    // A dot in a folder name is no extension.
    if (dot == std::u16string::npos || dot < name)
        return path + ext;
    return path.substr(0, dot) + ext;
}

} // namespace app
