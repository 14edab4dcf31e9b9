// Free texts go into the command buffer as one line each.
#pragma once

#include <string>

namespace JwwGaibu::detail {

// A CR, LF or CR LF inside a text would end its line in the saved file and let the host
// read the rest as further commands; each becomes one space, so the text stays whole.
inline std::u16string OneLine(const std::u16string& s)
{
    std::u16string out;
    out.reserve(s.size());
    for (size_t i = 0; i < s.size(); ++i) {
        if (s[i] == u'\r' || s[i] == u'\n') {
            if (s[i] == u'\r' && i + 1 < s.size() && s[i + 1] == u'\n')
                ++i;
            out.push_back(u' ');
        } else {
            out.push_back(s[i]);
        }
    }
    return out;
}

} // namespace JwwGaibu::detail
