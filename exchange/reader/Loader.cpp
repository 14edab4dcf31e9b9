// Loading the exchange file: its encoding noted, every line read in file order.
#include "JwwGaibu.h"

#include "exchange/detail/FileErrors.h"
#include "exchange/reader/RecordReader.h"
#include "exchange/reader/RoomAhead.h"
#include "platform/FileStamp.h"
#include "platform/TextFile.h"

namespace JwwGaibu {

bool TJGdata::OpenTempFile(const std::u16string& fn)
{
    MojiCode = false;
    // Each line is read as soon as it is decoded: the text is never held as a whole. A
    // file that cannot be opened or decoded leaves the model as it was; after a failure
    // part-way (out of memory, a read error) the records read so far stay, and the caller
    // learns that the drawing is incomplete.
    platform::FileError error = platform::FileError::None;
    detail::Tokens tokens; // one set of token strings for every line
    auto sized = [this] {
        if (IPoints.size() != 100) // the tables were released by DataFree
            SizeTables();
    };
    detail::RoomAhead room(*this, platform::FileSize(fn).value_or(0));
    const auto encoding = platform::ForEachTextLine(fn, error, [&](std::u16string_view line) {
        sized();
        detail::RecordReader::ParseLine(*this, line, tokens);
        room.AfterLine(*this, line.size());
    });
    fileError_ = detail::ToFileError(error);
    fileErrorCode_ = error == platform::FileError::None ? 0 : platform::LastFileErrorCode();
    // The writer holds the reading state: the last values read would count as sent and
    // commands with them would be dropped. Armed here, so that no command needs S_Init;
    // the values stay, for builders that go on from the file's attributes.
    ArmWriter();
    if (!encoding)
        return false;
    sized();
    // The commands go back in the encoding the host wrote.
    MojiCode = *encoding == platform::TextEncoding::Utf8;
    return true;
}

} // namespace JwwGaibu
