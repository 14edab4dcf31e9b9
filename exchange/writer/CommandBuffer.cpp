// The command buffer, the writer's reset, the stateless header commands and saving.
#include "JwwGaibu.h"

#include "exchange/detail/CommandLine.h"
#include "exchange/detail/Defaults.h"
#include "exchange/detail/Growth.h"
#include "exchange/detail/OneLine.h"
#include "exchange/FileErrors.h"
#include "platform/TextFile.h"

#include <cmath>
#include <exception>
#include <new>
#include <span>

namespace JwwGaibu {

void TJGdata::SendMem(const std::u16string& s)
{
    // s may be a line of this very buffer (a caller sending it again), which growing moves.
    std::u16string line = s;
    detail::AppendByBlocks(t_Mem, t_MemN) = std::move(line);
}

void TJGdata::ArmWriter()
{
    w.FlgLGrp = w.FlgLay = w.FlgCol = w.FlgLtp = w.FlgWid = true;
    w.FlgMjs = w.FlgMbs = w.FlgFont = w.FlgPCol = w.FlgSCol = true;
}

void TJGdata::S_Init()
{
    ArmWriter();
    w.LearnLGrp = w.LearnLay = w.LearnCol = w.LearnLtp = w.LearnWid = w.LearnMjs = true;
    w.LGrp = 0;
    w.Lay = 0;
    w.Col = 1;
    w.Ltp = 1;
    w.Wid = 0;
    w.Mjs = 1;
    w.MjsW = 2.0;
    w.MjsH = 2.0;
    w.MjsD = 0.0;
    w.MjsC = 1;
    w.Mbs = 0;
    w.Font = detail::kDefaultFont;
    w.PtCol = 1;
    w.SlCol = 0;
}

void TJGdata::S_Comment(const std::u16string& s)
{
    // A line break would let the host read the rest of the comment as commands.
    SendMem(u"h#" + detail::OneLine(s));
}

void TJGdata::S_Area()
{
    detail::CommandLine line(u"hn");
    line << AreaX1 << AreaY1 << AreaX2 << AreaY2;
    if (line.Sendable())
        SendMem(line.str());
}

void TJGdata::StopJwwGaibu()
{
    t_Mem = {};
    t_MemN = 0;
}

bool TJGdata::SaveTempFile(const std::u16string& fn, std::vector<int32_t>& lostLines)
{
    // Asked for only: the check encodes every line a second time.
    lostLines.clear();
    const auto encoding = MojiCode ? platform::TextEncoding::Utf8 : platform::TextEncoding::Ansi;
    try {
        for (int32_t i = 0; i < t_MemN; ++i)
            if (!platform::KeepsText(t_Mem[static_cast<size_t>(i)], encoding))
                lostLines.push_back(i);
    } catch (const platform::ConverterUnavailable&) {
        fileError_ = TFileError::NoConverter; // the save could not convert either
        fileErrorCode_ = 0;
        return false;
    } catch (const std::bad_alloc&) {
        fileError_ = TFileError::OutOfMemory;
        fileErrorCode_ = 0;
        return false;
    }
    return SaveTempFile(fn);
}

bool TJGdata::SaveTempFile(const std::u16string& fn)
{
    static const std::u16string kEmptyBuffer[] = {u"hq"};
    std::span<const std::u16string> lines =
        t_MemN > 0 ? std::span<const std::u16string>(t_Mem.data(), static_cast<size_t>(t_MemN))
                   : std::span<const std::u16string>(kEmptyBuffer);
    const auto encoding = MojiCode ? platform::TextEncoding::Utf8 : platform::TextEncoding::Ansi;
    // Replaced in one step: the host reads the old file or the whole new one.
    platform::FileError error = platform::FileError::None;
    const bool saved = platform::SaveTextLines(fn, lines, encoding, error);
    fileError_ = ToFileError(error);
    fileErrorCode_ = saved ? 0 : platform::LastFileErrorCode();
    return saved;
}

} // namespace JwwGaibu
