// The attribute state that the reader, the writer and the builders share, as a caller sees
// it: the attributes the builders give the next entities.
#pragma once

#include "JwwGaibu.h"
#include "ReadRecords.h"

#include <cstdint>
#include <tuple>

namespace vemo_test {

// An entity's attributes as one comparable value: index point, group, layer, colour, line
// type, width, bits.
inline auto AttributeFields(const JwwGaibu::TJwwEntAttr& a)
{
    return std::make_tuple(a.IPNo, a.LGrp, a.Lay, a.Col, a.Ltp, a.Wid, a.Attr);
}

struct InForce {
    JwwGaibu::TJwwEntAttr line; ///< index point, group, layer, colour, line type, width, bits
    int32_t pointColour = 0;
    int32_t solidColour = 0;     ///< packed RGB
    JwwGaibu::TJwwEntText text;  ///< kind (cn), base point (cc), sizes, colour, font
};

// Builds a line, a point, a two-point solid and a text on jg and returns what they took.
// The line comes first: it is the one that takes the index point of an "hhp" record.
inline InForce AttributesInForce(JwwGaibu::TJGdata& jg)
{
    jg.A_Line(0, 0, 1, 0);
    jg.A_Ten(0, 0);
    jg.A_Solid2(0, 0, 1, 0);
    jg.A_Text(0, 0, 0, 1, 0, u"x");
    return {jg.Lines().back().att, jg.Points().back().att.Col, jg.Solids2().back().Color,
            jg.Texts().back()};
}

// The explicit text sizes and colour in force, which only texts of kind 0 show: a kind-0
// record without its four values switches to kind 0 and keeps them. Reads that record and
// builds a text on jg.
inline JwwGaibu::TJwwEntText ExplicitTextSizes(JwwGaibu::TJGdata& jg)
{
    ReadRecords(jg, {u"cn0 9 9 9"});
    jg.A_Text(0, 0, 0, 1, 0, u"x");
    return jg.Texts().back();
}

} // namespace vemo_test
