// Header records: drawing-wide settings, text kinds, colour values, group and layer names.
#include "exchange/reader/Numbers.h"
#include "exchange/reader/RecordReader.h"

#include <algorithm>
#include <cmath>

namespace JwwGaibu::detail {

namespace {

// A number text that reads as 0: signs, points, exponents and at least one 0, no other digit.
bool IsZeroText(std::u16string_view s)
{
    bool zero = false;
    for (char16_t c : s) {
        if (c == u'0')
            zero = true;
        else if (c != u'+' && c != u'-' && c != u'.' && c != u'e' && c != u'E')
            return false;
    }
    return zero;
}

// The name of "lgn" / "lyn": the rest of token 0, then every further token after one
// space, so runs of blanks inside an unquoted name shrink to one space.
std::u16string JoinedName(const Tokens& t)
{
    std::u16string name = MyFunc::StrFrom(std::u16string(t[0]), 3);
    for (int32_t k = 1; k < t.n(); ++k) {
        name += u' ';
        name += t[k];
    }
    return name;
}

template <typename Field>
void ReadTextKinds(TJGdata& jg, const Tokens& t, Field field)
{
    for (int32_t k = 1; k <= 10; ++k)
        field(jg.Mojisyu[static_cast<size_t>(k)], t, k);
}

} // namespace

void RecordReader::FileName(TJGdata& jg, const Tokens& t)
{
    // The equals sign stopped splitting: token 0 holds the whole rest of the line.
    jg.ZumenFile = MyFunc::StrFrom(std::u16string(t[0]), 5);
}

void RecordReader::AxisAngle(TJGdata& jg, const Tokens& t)
{
    jg.Jikukaku = D(t, 1);
}

void RecordReader::GroupScales(TJGdata& jg, const Tokens& t)
{
    for (int32_t g = 0; g < 16; ++g) {
        // As written: a value that is no number keeps the scale of a group the host did not
        // give (1), not the tolerant reading's 0; a written 0 is the host saying 0.
        const double scale = D(t, g + 1);
        const bool noNumber = scale == 0.0 && !IsZeroText(t[g + 1]);
        const double written = noNumber ? 1.0 : scale;
        jg.LGrpScaleNoNumber[static_cast<size_t>(g)] = noNumber;
        jg.LGrpScaleWritten[static_cast<size_t>(g)] = written;
        // To compute with, a value that is no scale (0, negative, infinite) is 1 too: a
        // length divided or multiplied by it stays a length the host can take.
        jg.LGrpScale[static_cast<size_t>(g)] = written > 0 && std::isfinite(written) ? written : 1.0;
    }
}

void RecordReader::SheetSize(TJGdata& jg, const Tokens& t)
{
    jg.ZumenXsize = D(t, 1);
    jg.ZumenYsize = D(t, 2);
}

void RecordReader::TextWidths(TJGdata& jg, const Tokens& t)
{
    ReadTextKinds(jg, t, [](TJwwMojisyu& m, const Tokens& tk, int32_t k) { m.mw = D(tk, k); });
}

void RecordReader::TextHeights(TJGdata& jg, const Tokens& t)
{
    ReadTextKinds(jg, t, [](TJwwMojisyu& m, const Tokens& tk, int32_t k) { m.mh = D(tk, k); });
}

void RecordReader::TextSpacings(TJGdata& jg, const Tokens& t)
{
    ReadTextKinds(jg, t, [](TJwwMojisyu& m, const Tokens& tk, int32_t k) { m.md = D(tk, k); });
}

void RecordReader::TextColours(TJGdata& jg, const Tokens& t)
{
    ReadTextKinds(jg, t, [](TJwwMojisyu& m, const Tokens& tk, int32_t k) { m.mc = I(tk, k); });
}

void RecordReader::Zusun(TJGdata& jg, const Tokens&)
{
    jg.Zusun = true;
}

void RecordReader::Area(TJGdata& jg, const Tokens& t)
{
    jg.AreaX1 = D(t, 1);
    jg.AreaY1 = D(t, 2);
    jg.AreaX2 = D(t, 3);
    jg.AreaY2 = D(t, 4);
}

void RecordReader::ColourValues(TJGdata& jg, const Tokens& t)
{
    // RGB has 356 places; further values are ignored.
    const int32_t last = std::min<int32_t>(t.n() - 1, static_cast<int32_t>(jg.RGB.size()) - 1);
    for (int32_t k = 1; k <= last; ++k)
        jg.RGB[static_cast<size_t>(k)] = I(t, k);
}

void RecordReader::GroupName(TJGdata& jg, const Tokens& t)
{
    // w.LGrp is 0..15 while reading; a writer command may have left another value
    // before a second file is read, and the table must not be indexed outside.
    if (jg.w.LGrp >= 0 && static_cast<size_t>(jg.w.LGrp) < jg.LGrpName.size())
        jg.LGrpName[static_cast<size_t>(jg.w.LGrp)] = JoinedName(t);
}

void RecordReader::LayerName(TJGdata& jg, const Tokens& t)
{
    const int64_t slot = int64_t{jg.w.LGrp} * 16 + jg.w.Lay;
    if (jg.w.Lay >= 0 && jg.w.Lay < 16 && slot >= 0 && static_cast<size_t>(slot) < jg.LayName.size())
        jg.LayName[static_cast<size_t>(slot)] = JoinedName(t);
}

} // namespace JwwGaibu::detail
