// Text files as lists of UTF-16 lines, in the encodings the host uses.
#pragma once

#include "platform/FileError.h"
#include "platform/FileStamp.h"

#include <functional>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

namespace platform {

enum class TextEncoding { Ansi, Utf8, Utf16LE, Utf16BE };

struct TextLines {
    std::vector<std::u16string> lines;
    TextEncoding encoding = TextEncoding::Ansi;
};

// Loads a whole file. A byte-order mark selects UTF-8, UTF-16 LE or BE (the mark is not
// part of the text); without one the file is in the ANSI code page (the system's on
// Windows, CP932 elsewhere). Lines end at CR LF, LF or CR; a final line without a break
// counts, a break at the very end adds no empty line; a NUL is a character of its line. Invalid
// sequences decode to U+FFFD. Returns nullopt when the file cannot be opened, read or
// decoded (no converter, out of memory); `error` then says why.
std::optional<TextLines> LoadTextLines(const std::u16string& path, FileError& error);
std::optional<TextLines> LoadTextLines(const std::u16string& path);

// The same lines one by one, each a view valid during the call, without holding the
// whole text: the file's bytes are decoded piece by piece. Returns the file's encoding,
// or nullopt and the reason in `error` when it cannot be opened, read or decoded (lines
// reported before a failure part-way stay reported). Out of memory in `line` counts as a
// failure of the load.
std::optional<TextEncoding> ForEachTextLine(const std::u16string& path, FileError& error,
                                            const std::function<void(std::u16string_view)>& line);

// A small file of the program's own (settings): only its first `limit` bytes are read, so
// a huge file costs no time and no memory. Where the file is longer, the last line read
// (which the limit may have cut) is dropped with everything after it.
std::optional<TextLines> LoadTextHead(const std::u16string& path, size_t limit, FileError& error);

// Writes the lines, each followed by CR LF, replacing the file: UTF-8 with a byte-order
// mark, or the ANSI code page (characters it cannot hold are replaced as the platform's
// conversion does). Utf16 encodings are not written. The file is replaced in one step:
// after any failure it is exactly as it was, false is returned and `error` says why.
bool SaveTextLines(const std::u16string& path, std::span<const std::u16string> lines,
                   TextEncoding encoding, FileError& error);
bool SaveTextLines(const std::u16string& path, std::span<const std::u16string> lines,
                   TextEncoding encoding);

// How a save over a file read before went.
enum class SaveOutcome {
    Saved,
    Failed,  // `error` says why; the file is exactly as it was
    Changed, // another program wrote, moved or removed the file since it was read: it is
             // left as that program left it, and nothing was written
};

// SaveTextLines, but only in place of the file `asRead` describes (StampFile before it was
// read; nullopt: there was none, and none may be there now). The file is looked at again
// after the new text is on the disk, and what the replacement took the place of is
// compared too where the system hands it back (Linux, Windows): of two saves over the
// same file read, one is Saved and the other finds it Changed.
SaveOutcome SaveTextLinesOver(const std::u16string& path, std::span<const std::u16string> lines,
                              TextEncoding encoding, const std::optional<FileStamp>& asRead, FileError& error);

// Whether the encoding holds the line unchanged: saving it and reading it back gives the
// same text (no "?", no U+FFFD, no best-fit substitute). Utf16 encodings hold everything.
bool KeepsText(std::u16string_view line, TextEncoding encoding);

// Thrown by the conversions when the code page's converter cannot be opened.
struct ConverterUnavailable : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The ANSI code page conversions on their own (CP932 off Windows). Throw
// ConverterUnavailable when there is no converter, never return an empty text instead.
std::u16string DecodeAnsi(std::string_view bytes);
std::string EncodeAnsi(std::u16string_view text);
// UTF-8 on its own: invalid sequences and unpaired surrogates become U+FFFD.
std::u16string Utf8ToUtf16(std::string_view bytes);
std::string Utf16ToUtf8(std::u16string_view text);

} // namespace platform
