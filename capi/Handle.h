// What a C handle holds: the C++ exchange, the UTF-8 copies of the model's strings it
// hands out, and the guard that keeps every C++ exception inside the library.
#pragma once

#include <jwwgaibu/JwwGaibu.h> // by its folder: where case does not count, "JwwGaibu.h" is also the C header
#include "jwwgaibu.h"

#include <cstdint>
#include <exception>
#include <new>
#include <string>
#include <vector>

struct jwwgaibu_handle {
    JwwGaibu::TJGdata jg;
    // UTF-8 copies of the model's strings, made when a file is read: the pointers the C
    // structs carry stay valid until the next open.
    struct TextStrings {
        std::string fo, st;
    };
    std::vector<TextStrings> texts, dimTexts;
    std::vector<std::string> blockNames, groupNames, layerNames;
    std::string zumenFile, curFont;
    std::string command; // the last line given out by jwwgaibu_command
    std::vector<int32_t> lost;

    void CopyStrings();
};

namespace capi {

// Runs body; a C++ exception becomes a status, since none may cross into C.
template <typename Body>
int Guarded(Body&& body) noexcept
{
    try {
        return body();
    } catch (const std::bad_alloc&) {
        return JWWGAIBU_OUT_OF_MEMORY;
    } catch (...) {
        return JWWGAIBU_INTERNAL;
    }
}

// The C side's text as the library's; invalid UTF-8 becomes U+FFFD.
inline std::u16string Text(const char* utf8)
{
    return JwwGaibu::FromUtf8(utf8);
}

// A C string given back by snprintf's rule: the whole length, at most size bytes written.
size_t CopyOut(const std::string& text, char* buffer, size_t size) noexcept;

} // namespace capi
