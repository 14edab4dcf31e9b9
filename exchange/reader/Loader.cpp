// Loading the exchange file: its encoding noted, every line read in file order.
#include "JwwGaibu.h"

#include "exchange/detail/FileErrors.h"
#include "platform/TextFile.h"

#include <new>

namespace JwwGaibu {

bool TJGdata::OpenTempFile(const std::u16string& fn)
{
    MojiCode = false;
    platform::FileError error = platform::FileError::None;
    const auto text = platform::LoadTextLines(fn, error);
    fileError_ = detail::ToFileError(error);
    if (!text)
        return false; // the model stays as it was
    // The commands go back in the encoding the host wrote.
    MojiCode = text->encoding == platform::TextEncoding::Utf8;
    if (IPoints.size() != 100) // the tables were released by DataFree
        SizeTables();
    try {
        for (const std::u16string& line : text->lines)
            ParseLine(line);
    } catch (const std::bad_alloc&) {
        // The records read so far stay; the caller learns that the drawing is incomplete.
        fileError_ = TFileError::OutOfMemory;
        return false;
    }
    // The writer now holds the reading state: S_Init must come before the commands.
    w_Unarmed = true;
    return true;
}

} // namespace JwwGaibu
