// Loading the exchange file: its encoding noted, every line read in file order.
#include "JwwGaibu.h"

#include "platform/TextFile.h"

#include <exception>

namespace JwwGaibu {

bool TJGdata::OpenTempFile(const std::u16string& fn)
{
    MojiCode = false;
    if (!MyFunc::IsFile(fn))
        return false;
    std::optional<platform::TextLines> text;
    try {
        text = platform::LoadTextLines(fn);
    } catch (const std::exception&) {
        // A file that cannot be read leaves the model as it is; the host gets no message.
        return false;
    }
    if (!text)
        return false;
    // The commands go back in the encoding the host wrote.
    MojiCode = text->encoding == platform::TextEncoding::Utf8;
    if (IPoints.size() != 100) // the tables were released by DataFree
        SizeTables();
    for (const std::u16string& line : text->lines)
        ParseLine(line);
    // The writer now holds the reading state: S_Init must come before the commands.
    w_Unarmed = true;
    return true;
}

} // namespace JwwGaibu
