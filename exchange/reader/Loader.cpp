// Loading the exchange file: its encoding noted, every line read in file order.
#include "JwwGaibu.h"

#include "exchange/FileErrors.h"
#include "exchange/reader/RecordReader.h"
#include "exchange/reader/RoomAhead.h"
#include "platform/FileStamp.h"
#include "platform/TextFile.h"

namespace JwwGaibu {

namespace {

// The writer sends a text in two lines, the placement line ending with a double quote and
// the text after it; the host joins them into the one line it writes itself.
bool PlacementAlone(std::u16string_view line)
{
    static constexpr std::u16string_view kKeywords[] = {u"ch", u"cv", u"cs", u"cr", u"co",
                                                        u"cp", u"ct", u"ck", u"cz", u"c2"};
    if (line.size() < 4 || line.back() != u'"' || line[2] != u' ')
        return false;
    for (const std::u16string_view keyword : kKeywords)
        if (line.substr(0, 2) == keyword)
            return true;
    return false;
}

} // namespace

bool TJGdata::OpenTempFile(const std::u16string& fn)
{
    return Load(fn, false);
}

bool TJGdata::OpenCommandFile(const std::u16string& fn)
{
    return Load(fn, true);
}

bool TJGdata::Load(const std::u16string& fn, bool commands)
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
    std::u16string placement; // a command file's text placement waiting for its text
    bool waiting = false;
    const auto encoding = platform::ForEachTextLine(fn, error, [&](std::u16string_view line) {
        sized();
        if (commands && waiting) {
            placement += line;
            line = placement;
            waiting = false;
        } else if (commands && PlacementAlone(line)) {
            placement = line;
            waiting = true;
            return;
        }
        detail::RecordReader::ParseLine(*this, line, tokens);
        room.AfterLine(*this, line.size());
    });
    if (waiting) // the file ended before the text: the placement alone, as the host reads it
        detail::RecordReader::ParseLine(*this, placement, tokens);
    fileError_ = ToFileError(error);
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
