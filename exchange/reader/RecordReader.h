// The reader's record rules: what each line of the exchange file does to the model.
//
// The rules live in one friend of TJGdata so that they can set its reading state; the
// order in which they are tried is the dispatch table in Dispatch.cpp.
#pragma once

#include "JwwGaibu.h"
#include "exchange/reader/Tokenizer.h"

namespace JwwGaibu::detail {

struct RecordReader {
    using Rule = void (*)(TJGdata&, const Tokens&);

    // Tokenizes one line and applies the first rule whose keyword and count fit.
    static void ParseLine(TJGdata& jg, const std::u16string& line);
    // The same with the tokens' strings of the line before reused (a whole file).
    static void ParseLine(TJGdata& jg, std::u16string_view line, Tokens& scratch);

    // Header records (HeaderRules.cpp).
    static void FileName(TJGdata& jg, const Tokens& t);
    static void AxisAngle(TJGdata& jg, const Tokens& t);
    static void GroupScales(TJGdata& jg, const Tokens& t);
    static void SheetSize(TJGdata& jg, const Tokens& t);
    static void TextWidths(TJGdata& jg, const Tokens& t);
    static void TextHeights(TJGdata& jg, const Tokens& t);
    static void TextSpacings(TJGdata& jg, const Tokens& t);
    static void TextColours(TJGdata& jg, const Tokens& t);
    static void Zusun(TJGdata& jg, const Tokens& t);
    static void Area(TJGdata& jg, const Tokens& t);
    static void ColourValues(TJGdata& jg, const Tokens& t);
    static void GroupName(TJGdata& jg, const Tokens& t);
    static void LayerName(TJGdata& jg, const Tokens& t);

    // Attribute records (AttributeRules.cpp).
    static void Group(TJGdata& jg, const Tokens& t);
    static void Layer(TJGdata& jg, const Tokens& t);
    static void Colour(TJGdata& jg, const Tokens& t);
    static void LineType(TJGdata& jg, const Tokens& t);
    static void Width(TJGdata& jg, const Tokens& t);
    static void Font(TJGdata& jg, const Tokens& t);
    static void TextKind(TJGdata& jg, const Tokens& t);
    static void BasePoint(TJGdata& jg, const Tokens& t);
    template <int32_t Bit>
    static void AttributeBit(TJGdata& jg, const Tokens& t);
    static void PointColour(TJGdata& jg, const Tokens& t);
    static void PolylineStart(TJGdata& jg, const Tokens& t);
    static void DimensionStart(TJGdata& jg, const Tokens& t);
    static void GroupEnd(TJGdata& jg, const Tokens& t);
    static void IndexPoint(TJGdata& jg, const Tokens& t);
    static void NextIndexPoint(TJGdata& jg, const Tokens& t);

    // Entity records (EntityRules.cpp).
    static void Circle(TJGdata& jg, const Tokens& t);
    static void Arc(TJGdata& jg, const Tokens& t);
    template <int32_t Code>
    static void Text(TJGdata& jg, const Tokens& t);
    static void Point(TJGdata& jg, const Tokens& t);
    static void Mark(TJGdata& jg, const Tokens& t);
    static void Block(TJGdata& jg, const Tokens& t);
    static void Solid2(TJGdata& jg, const Tokens& t);
    static void Solid3(TJGdata& jg, const Tokens& t);
    static void Solid4(TJGdata& jg, const Tokens& t);
    static void SolidC(TJGdata& jg, const Tokens& t);
    static void SolidE(TJGdata& jg, const Tokens& t);
    static void SolidO(TJGdata& jg, const Tokens& t);
    static void SolidG(TJGdata& jg, const Tokens& t);
    static void BareLine(TJGdata& jg, const Tokens& t);

private:
    static void TakeSetting(TJGdata& jg, bool& firstFlag, int32_t& current, int32_t& working,
                            int32_t value);
    static void StoreText(TJGdata& jg, const Tokens& t, int32_t code);
    static void StoreDimension(TJGdata& jg, const Tokens& t);
    static void ReadText(TJGdata& jg, TJwwEntText& text, int32_t code, const Tokens& t);
    static void EndEntity(TJGdata& jg);
};

template <int32_t Bit>
void RecordReader::AttributeBit(TJGdata& jg, const Tokens&)
{
    jg.w.Attr |= Bit;
}

template <int32_t Code>
void RecordReader::Text(TJGdata& jg, const Tokens& t)
{
    StoreText(jg, t, Code);
}

} // namespace JwwGaibu::detail
