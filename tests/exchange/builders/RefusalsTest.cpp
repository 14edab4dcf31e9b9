// One table of values for every entity kind, run through the command and the builder
// alike: the command sends nothing exactly when the builder appends nothing.
#include "JwwGaibu.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace {

using JwwGaibu::TJGdata;

// Calls the command (send = true) or the builder of one kind with the same values.
using Entity = std::function<void(TJGdata&, bool send)>;

// The command and the builder of one kind take the same parameters.
template <typename... Params, typename... Args>
Entity Either(void (TJGdata::*command)(Params...), void (TJGdata::*builder)(Params...), Args... args)
{
    // The lambda copies the values and only chooses at call time between command and builder.
    // Params(args)... converts each value to the parameter type, so integer literals such as the 1
    // and 2 in Circle reach both functions as the same doubles.
    return [=](TJGdata& jg, bool send) { (jg.*(send ? command : builder))(Params(args)...); };
}

Entity Line(double x1, double y1, double x2, double y2)
{
    return Either(&TJGdata::S_Line, &TJGdata::A_Line, x1, y1, x2, y2);
}
Entity Circle(double r)
{
    // The centre stays at (1, 2), so each case varies only the radius.
    return Either(&TJGdata::S_Circle, &TJGdata::A_Circle, 1, 2, r);
}
Entity Arc(double r, double h)
{
    // The centre (1, 2) and the angles 0 and 90 stay fixed. The second test expects h to come back
    // as EntArc[0].he.
    return Either(&TJGdata::S_Arc, &TJGdata::A_Arc, 1, 2, r, 0, 90, h, 0);
}
Entity Text(double x2, double y2, std::u16string m)
{
    using Numbered = void (TJGdata::*)(int32_t, double, double, double, double, const std::u16string&);
    // S_Text and A_Text are overloaded, and the cast picks the overload whose first parameter is
    // int32_t for both of them. The first three values are zero, so only x2, y2 and the string
    // vary.
    return Either(static_cast<Numbered>(&TJGdata::S_Text), static_cast<Numbered>(&TJGdata::A_Text), 0, 0,
                  0, x2, y2, m);
}
Entity Dim(double lx2, double ly2, double tx2, double ty2)
{
    // The line starts and the text starts at the origin with an empty text. A case is refused when
    // the line end or the text direction is (0, 0).
    return Either(&TJGdata::S_Dim, &TJGdata::A_Dim, 0, 0, lx2, ly2, 0, 0, tx2, ty2, std::u16string());
}
Entity Solid2(double x2, double y2)
{
    return Either(&TJGdata::S_Solid2, &TJGdata::A_Solid2, 0, 0, x2, y2);
}
Entity Solid3(double x3, double y3)
{
    // Corners 1 and 2 are fixed at (0, 0) and (1, 0). A third corner at (0, 0) lands on corner 1.
    return Either(&TJGdata::S_Solid3, &TJGdata::A_Solid3, 0, 0, 1, 0, x3, y3);
}
Entity Solid4(double x3, double y3, double x4, double y4)
{
    // Corners 1 and 2 are fixed as in Solid3. In the table, (0, 0) as P3 coincides with P1 and (1,
    // 0) as P4 coincides with P2.
    return Either(&TJGdata::S_Solid4, &TJGdata::A_Solid4, 0, 0, 1, 0, x3, y3, x4, y4);
}
Entity SolidC(double r, double h, int32_t cod)
{
    // Centre, the two zeros and 360 stay fixed, so only radius, flatness and cod decide each case.
    return Either(&TJGdata::S_SolidC, &TJGdata::A_SolidC, 0, 0, r, h, 0, 0, 360, cod);
}
Entity SolidD(double r, double h, int32_t cod)
{
    return Either(&TJGdata::S_SolidD, &TJGdata::A_SolidD, 0, 0, r, h, 0, 0, 360, cod);
}
Entity SolidO(double r, double h, double ri)
{
    return Either(&TJGdata::S_SolidO, &TJGdata::A_SolidO, 0, 0, r, h, 0, 0, 360, ri);
}
Entity SolidG(double r, double h, double ri)
{
    return Either(&TJGdata::S_SolidG, &TJGdata::A_SolidG, 0, 0, r, h, 0, 0, 360, ri);
}

// Each case runs on two fresh objects. Refusal shows as nothing sent (t_MemN 0) on the command
// side and nothing appended (EntN 0) on the builder side.
TEST(Refusals, CommandsAndBuildersRefuseTheSameValues)
{
    struct Case {
        const char* name;
        Entity entity;
        bool refused;
    };
    // The cases bracket a tolerance near 1e-10. Points 5e-11 apart on each axis count as
    // coincident, while 2e-10 apart is kept.
    const Case cases[] = {
        {"line, points coincide", Line(1, 1, 1 + 5e-11, 1 - 5e-11), true},
        {"line, 2e-10 apart", Line(0, 0, 2e-10, 0), false},
        {"circle, radius 1e-10", Circle(1e-10), true},
        {"circle, negative radius", Circle(-5), true},
        {"circle, radius 2e-10", Circle(2e-10), false},
        {"arc, radius 0", Arc(0, 1), true},
        {"arc, negative flatness", Arc(1, -1), false},
        {"arc, ellipse", Arc(1, 0.5), false},
        {"text, zero direction", Text(5e-11, 0, u"a"), true},
        {"text, blank", Text(1, 0, u"\u3000 \t"), true},
        {"text", Text(0, 1, u" a"), false},
        {"dimension, line points coincide", Dim(0, 0, 1, 0), true},
        {"dimension, zero text direction", Dim(3, 4, 0, 0), true},
        {"dimension", Dim(3, 4, 1, 0), false},
        {"solid 2, corners coincide", Solid2(0, 0), true},
        {"solid 2", Solid2(1, 1), false},
        {"solid 3, corners 3 and 1 coincide", Solid3(0, 0), true},
        {"solid 3", Solid3(0, 1), false},
        {"solid 4, P1 = P3", Solid4(0, 0, 0, 1), true},
        {"solid 4, P2 = P4", Solid4(1, 1, 1, 0), true},
        {"solid 4, P3 = P4 leaves a triangle", Solid4(1, 1, 1, 1), false},
        {"solid 4", Solid4(1, 1, 0, 1), false},
        {"sc, radius 0", SolidC(0, 1, 0), true},
        {"sc, flatness 0", SolidC(1, 0, 0), true},
        {"sc, code 1", SolidC(1, 1, 1), true},
        {"sc, code -1", SolidC(1, 1, -1), false},
        {"sc, code 5", SolidC(1, 1, 5), false},
        {"se, code 5", SolidD(1, 1, 5), true},
        {"se, code 100", SolidD(1, 1, 100), false},
        {"so, inner = outer", SolidO(2, 1, 2), true},
        {"so, inner 0", SolidO(2, 1, 0), true},
        {"so, flatness 0", SolidO(2, 0, 1), true},
        {"so", SolidO(2, 1, 1.9), false},
        {"sg, inner beyond outer", SolidG(2, 1, 3), true},
        {"sg", SolidG(2, 1, 1), false},
    };
    for (const Case& c : cases) {
        // The case name then appears in any failure inside this pass.
        SCOPED_TRACE(c.name);
        TJGdata sent;
        c.entity(sent, true);
        EXPECT_EQ(sent.t_MemN == 0, c.refused);
        TJGdata built;
        c.entity(built, false);
        EXPECT_EQ(built.EntN == 0, c.refused);
    }
}

// The one exception: the arc command refuses an arc without a second axis, the builder
// stores it as circular.
TEST(Refusals, ArcBuilderTakesAVanishingRatioAsCircular)
{
    // Each of these values has magnitude at most 1e-10. The command sends nothing for them, but
    // the builder keeps the arc.
    for (const double h : {0.0, 5e-11, -1e-10}) {
        SCOPED_TRACE(h);
        TJGdata sent;
        Arc(1, h)(sent, true);
        EXPECT_EQ(sent.t_MemN, 0);
        TJGdata built;
        Arc(1, h)(built, false);
        ASSERT_EQ(built.EntArcN, 1);
        EXPECT_EQ(built.EntArc[0].he, 1.0);
        EXPECT_EQ(built.EntArc[0].cr, 1.0);
        // S_Init comes first; S_EntAll with every filter at -1 re-emits the stored entities. The
        // arc therefore goes out with ratio 1 in place of the vanishing one.
        built.S_Init();
        built.S_EntAll(-1, -1, -1, -1, -1, -1, -1, -1);
        EXPECT_NE(std::find(built.Commands().begin(), built.Commands().end(), u"ci 1 2 1 0 90 1 0"),
                  built.Commands().end());
    }
    TJGdata flat;
    Arc(1, 2e-10)(flat, false); // beyond the tolerance: kept as given
    ASSERT_EQ(flat.EntArcN, 1);
    // The builder stores the value exactly, not rounded to 1.
    EXPECT_EQ(flat.EntArc[0].he, 2e-10);
}

} // namespace
