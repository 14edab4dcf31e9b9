// Records read the way a caller reads them: written to a real exchange file and loaded with
// OpenTempFile, which adds to what the model holds (and, as every load, arms the writer).
#pragma once

#include "JwwGaibu.h"
#include "TestFiles.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <string_view>

namespace vemo_test {

enum class Encoding { Utf8, Ansi };

// The lines as one exchange file with CR LF: UTF-8 with BOM, or (ASCII lines only) without
// a BOM, which the reader takes for the ANSI code page.
template <typename LineRange>
void ReadRecordsOf(JwwGaibu::TJGdata& jg, const LineRange& lines, Encoding encoding = Encoding::Utf8)
{
    std::string bytes = encoding == Encoding::Utf8 ? "\xEF\xBB\xBF" : "";
    for (std::u16string_view line : lines)
        bytes += JwwGaibu::ToUtf8(line) + "\r\n";
    ScratchDir dir;
    WriteBytes(dir / "JWC_TEMP.TXT", bytes);
    ASSERT_TRUE(jg.OpenTempFile(ToProgramPath(dir / "JWC_TEMP.TXT")));
}

inline void ReadRecords(JwwGaibu::TJGdata& jg, std::initializer_list<std::u16string_view> lines,
                        Encoding encoding = Encoding::Utf8)
{
    ReadRecordsOf(jg, lines, encoding);
}

} // namespace vemo_test
