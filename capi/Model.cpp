// The model read through the C structs: copies of the C++ records, with the handle's UTF-8
// strings in place of the library's UTF-16 ones.
#include "Handle.h"

#include <span>

namespace {

using namespace JwwGaibu;

// The i-th element of a view, or null for an index out of range.
template <typename T>
const T* At(TView<T> view, int32_t i)
{
    // The sign is tested before the cast, so -1 cannot wrap to a huge size_t and pass the bound.
    return (i >= 0 && static_cast<size_t>(i) < view.size()) ? &view[static_cast<size_t>(i)] : nullptr;
}

// Fields are initialized by position, so this order has to match the declaration of jwwgaibu_attr.
jwwgaibu_attr Attr(const TJwwEntAttr& a)
{
    return {a.IPNo, a.LGrp, a.Lay, a.Col, a.Ltp, a.Wid, a.Attr};
}

jwwgaibu_line Line(const TJwwEntLine& l)
{
    return {Attr(l.att), l.CrvNo, l.x1, l.y1, l.x2, l.y2};
}

// The two string pointers point into the handle's copies. They stay valid until CopyStrings next
// runs, which happens on each open.
jwwgaibu_text Text(const TJwwEntText& t, const jwwgaibu_handle::TextStrings& s)
{
    return {Attr(t.att), t.no, t.cc, t.cn, t.mw, t.mh, t.md, t.x1, t.y1, t.x2, t.y2,
            s.fo.c_str(), s.st.c_str()};
}

// Copies the i-th record of a view through convert into out.
template <typename T, typename C, typename Convert>
int Get(const jwwgaibu_handle* jg, TView<T> (TJGdata::*view)() const, int32_t i, C* out,
        Convert convert)
{
    // A null handle, a null out or an out-of-range index each give BAD_ARGUMENT, and out is then
    // left untouched.
    if (jg == nullptr || out == nullptr)
        return JWWGAIBU_BAD_ARGUMENT;
    // Calls the member function pointer to get the requested view.
    const T* record = At((jg->jg.*view)(), i);
    if (record == nullptr)
        return JWWGAIBU_BAD_ARGUMENT;
    *out = convert(*record, static_cast<size_t>(i));
    return JWWGAIBU_OK;
}

} // namespace

extern "C" {

int jwwgaibu_get_header(const jwwgaibu_handle* jg, jwwgaibu_header* out)
{
    if (jg == nullptr || out == nullptr)
        return JWWGAIBU_BAD_ARGUMENT;
    // The flags become 0 or 1. LGrpScale starts empty in the brace list and is filled by the loop
    // below, since an array member cannot be copied inside that initializer.
    const TJGdata& d = jg->jg;
    *out = {d.MojiCode ? 1 : 0, d.Zusun ? 1 : 0, d.WidF ? 1 : 0, d.IPointN, d.Jikukaku,
            d.ZumenXsize, d.ZumenYsize, d.AreaX1, d.AreaY1, d.AreaX2, d.AreaY2, {},
            jg->zumenFile.c_str()};
    // The loop copies the 16 scales, one per group.
    for (size_t g = 0; g < 16; ++g)
        out->LGrpScale[g] = d.LGrpScale[g];
    return JWWGAIBU_OK;
}

int jwwgaibu_get_current(const jwwgaibu_handle* jg, jwwgaibu_current* out)
{
    if (jg == nullptr || out == nullptr)
        return JWWGAIBU_BAD_ARGUMENT;
    const TJGdata& d = jg->jg;
    *out = {d.CurLGrp, d.CurLay, d.CurCol, d.CurLtp, d.CurWid, d.CurMjs,
            d.CurMjsW, d.CurMjsH, d.CurMjsD, d.CurMjsC, jg->curFont.c_str()};
    return JWWGAIBU_OK;
}

int jwwgaibu_get_group(const jwwgaibu_handle* jg, int32_t group, jwwgaibu_name_state* out)
{
    // Groups run 0..15. groupNames always has 16 entries, so the name index is safe; the state
    // falls back to 0 when LGrpStat is shorter.
    if (jg == nullptr || out == nullptr || group < 0 || group > 15)
        return JWWGAIBU_BAD_ARGUMENT;
    const auto g = static_cast<size_t>(group);
    *out = {g < jg->jg.LGrpStat.size() ? jg->jg.LGrpStat[g] : 0, jg->groupNames[g].c_str()};
    return JWWGAIBU_OK;
}

int jwwgaibu_get_layer(const jwwgaibu_handle* jg, int32_t group, int32_t layer, jwwgaibu_name_state* out)
{
    if (jg == nullptr || out == nullptr || group < 0 || group > 15 || layer < 0 || layer > 15)
        return JWWGAIBU_BAD_ARGUMENT;
    // Flat index: group 2 and layer 5 give 37. The highest, group 15 and layer 15, gives 255,
    // which fits the 256 entries of layerNames.
    const auto l = static_cast<size_t>(group * 16 + layer);
    *out = {l < jg->jg.LayStat.size() ? jg->jg.LayStat[l] : 0, jg->layerNames[l].c_str()};
    return JWWGAIBU_OK;
}

int jwwgaibu_get_text_kind(const jwwgaibu_handle* jg, int32_t kind, jwwgaibu_text_kind* out)
{
    // Kinds 1..10 index Mojisyu directly by kind, so element 0 is never read here.
    if (jg == nullptr || out == nullptr || kind < 1 || kind > 10)
        return JWWGAIBU_BAD_ARGUMENT;
    const TJwwMojisyu& m = jg->jg.Mojisyu[static_cast<size_t>(kind)];
    *out = {m.mw, m.mh, m.md, m.mc};
    return JWWGAIBU_OK;
}

int jwwgaibu_get_rgb(const jwwgaibu_handle* jg, int32_t i, int32_t* out)
{
    // Indices 1..356 index RGB directly, so element 0 is never read here.
    if (jg == nullptr || out == nullptr || i < 1 || i > 356)
        return JWWGAIBU_BAD_ARGUMENT;
    *out = jg->jg.RGB[static_cast<size_t>(i)];
    return JWWGAIBU_OK;
}

int jwwgaibu_get_index_point(const jwwgaibu_handle* jg, int32_t slot, jwwgaibu_index_point* out)
{
    // The slot must be in 1..99 and also inside IPoints, so a shorter list is never overrun.
    if (jg == nullptr || out == nullptr || slot < 1 || slot > 99 ||
        static_cast<size_t>(slot) >= jg->jg.IPoints.size())
        return JWWGAIBU_BAD_ARGUMENT;
    const TJwwIndPoint& p = jg->jg.IPoints[static_cast<size_t>(slot)];
    *out = {p.flg ? 1 : 0, p.x, p.y, p.sta};
    return JWWGAIBU_OK;
}

// kind 0 counts the index records. An unknown kind or a null handle both give 0, which cannot be
// told apart from an empty list.
int32_t jwwgaibu_entity_count(const jwwgaibu_handle* jg, int32_t kind)
{
    if (jg == nullptr)
        return 0;
    const TJGdata& d = jg->jg;
    switch (kind) {
    case 0: return static_cast<int32_t>(d.Index().size());
    case JWWGAIBU_LINE: return static_cast<int32_t>(d.Lines().size());
    case JWWGAIBU_CIRCLE: return static_cast<int32_t>(d.Circles().size());
    case JWWGAIBU_ARC: return static_cast<int32_t>(d.Arcs().size());
    case JWWGAIBU_TEXT: return static_cast<int32_t>(d.Texts().size());
    case JWWGAIBU_POINT: return static_cast<int32_t>(d.Points().size());
    case JWWGAIBU_MARK: return static_cast<int32_t>(d.Marks().size());
    case JWWGAIBU_DIMENSION: return static_cast<int32_t>(d.Dims().size());
    case JWWGAIBU_BLOCK: return static_cast<int32_t>(d.Blocks().size());
    case JWWGAIBU_SOLID2: return static_cast<int32_t>(d.Solids2().size());
    case JWWGAIBU_SOLID3: return static_cast<int32_t>(d.Solids3().size());
    case JWWGAIBU_SOLID4: return static_cast<int32_t>(d.Solids4().size());
    case JWWGAIBU_SOLIDC: return static_cast<int32_t>(d.SolidsC().size());
    case JWWGAIBU_SOLIDE: return static_cast<int32_t>(d.SolidsE().size());
    case JWWGAIBU_SOLIDO: return static_cast<int32_t>(d.SolidsO().size());
    case JWWGAIBU_SOLIDG: return static_cast<int32_t>(d.SolidsG().size());
    default: return 0;
    }
}

// The index record's two fields are copied as they are; this view has no strings.
int jwwgaibu_get_entno(const jwwgaibu_handle* jg, int32_t i, jwwgaibu_entno* out)
{
    return Get(jg, &TJGdata::Index, i, out,
               [](const TJwwEntNo& e, size_t) { return jwwgaibu_entno{e.yn, e.no}; });
}

int jwwgaibu_get_line(const jwwgaibu_handle* jg, int32_t i, jwwgaibu_line* out)
{
    return Get(jg, &TJGdata::Lines, i, out, [](const TJwwEntLine& l, size_t) { return Line(l); });
}

int jwwgaibu_get_circle(const jwwgaibu_handle* jg, int32_t i, jwwgaibu_circle* out)
{
    return Get(jg, &TJGdata::Circles, i, out, [](const TJwwEntCircle& c, size_t) {
        return jwwgaibu_circle{Attr(c.att), c.cx, c.cy, c.cr};
    });
}

int jwwgaibu_get_arc(const jwwgaibu_handle* jg, int32_t i, jwwgaibu_arc* out)
{
    return Get(jg, &TJGdata::Arcs, i, out, [](const TJwwEntArc& a, size_t) {
        return jwwgaibu_arc{Attr(a.att), a.cx, a.cy, a.cr, a.sa, a.ea, a.he, a.ka};
    });
}

// The text's font and string pointers come from jg->texts[n], at the same position as the record.
int jwwgaibu_get_text(const jwwgaibu_handle* jg, int32_t i, jwwgaibu_text* out)
{
    return Get(jg, &TJGdata::Texts, i, out,
               [jg](const TJwwEntText& t, size_t n) { return Text(t, jg->texts[n]); });
}

int jwwgaibu_get_point(const jwwgaibu_handle* jg, int32_t i, jwwgaibu_point* out)
{
    return Get(jg, &TJGdata::Points, i, out, [](const TJwwEntPnt& p, size_t) {
        return jwwgaibu_point{Attr(p.att), p.px, p.py};
    });
}

int jwwgaibu_get_mark(const jwwgaibu_handle* jg, int32_t i, jwwgaibu_mark* out)
{
    return Get(jg, &TJGdata::Marks, i, out, [](const TJwwEntMark& m, size_t) {
        return jwwgaibu_mark{Attr(m.att), m.px, m.py, m.bai, m.ang, m.cod};
    });
}

// The dimension's line and text come from one record, and its strings come from dimTexts[n].
int jwwgaibu_get_dimension(const jwwgaibu_handle* jg, int32_t i, jwwgaibu_dimension* out)
{
    return Get(jg, &TJGdata::Dims, i, out, [jg](const TJwwEntDim& d, size_t n) {
        return jwwgaibu_dimension{Attr(d.att), Line(d.lin), Text(d.txt, jg->dimTexts[n])};
    });
}

// The block name is the n-th of blockNames, valid until the next open.
int jwwgaibu_get_block(const jwwgaibu_handle* jg, int32_t i, jwwgaibu_block* out)
{
    return Get(jg, &TJGdata::Blocks, i, out, [jg](const TJwwEntBlk& b, size_t n) {
        return jwwgaibu_block{Attr(b.att), b.px, b.py, jg->blockNames[n].c_str()};
    });
}

int jwwgaibu_get_solid2(const jwwgaibu_handle* jg, int32_t i, jwwgaibu_solid2* out)
{
    return Get(jg, &TJGdata::Solids2, i, out, [](const TJwwEntSld2& s, size_t) {
        return jwwgaibu_solid2{Attr(s.att), s.Color, s.x1, s.y1, s.x2, s.y2};
    });
}

int jwwgaibu_get_solid3(const jwwgaibu_handle* jg, int32_t i, jwwgaibu_solid3* out)
{
    return Get(jg, &TJGdata::Solids3, i, out, [](const TJwwEntSld3& s, size_t) {
        return jwwgaibu_solid3{Attr(s.att), s.Color, s.x1, s.y1, s.x2, s.y2, s.x3, s.y3};
    });
}

int jwwgaibu_get_solid4(const jwwgaibu_handle* jg, int32_t i, jwwgaibu_solid4* out)
{
    return Get(jg, &TJGdata::Solids4, i, out, [](const TJwwEntSld4& s, size_t) {
        return jwwgaibu_solid4{Attr(s.att), s.Color, s.x1, s.y1, s.x2, s.y2, s.x3, s.y3, s.x4, s.y4};
    });
}

int jwwgaibu_get_solidc(const jwwgaibu_handle* jg, int32_t kind, int32_t i, jwwgaibu_solidc* out)
{
    // Only the two kinds that share TJwwEntSldC are accepted; any other kind gives BAD_ARGUMENT
    // before Get runs.
    if (kind != JWWGAIBU_SOLIDC && kind != JWWGAIBU_SOLIDE)
        return JWWGAIBU_BAD_ARGUMENT;
    // The kind picks the view's member pointer, so SolidC and SolidE share one converter and one C
    // struct.
    return Get(jg, kind == JWWGAIBU_SOLIDC ? &TJGdata::SolidsC : &TJGdata::SolidsE, i, out,
               [](const TJwwEntSldC& s, size_t) {
                   return jwwgaibu_solidc{Attr(s.att), s.Color, s.cx, s.cy, s.cr, s.he, s.ka, s.sa, s.da, s.fl};
               });
}

int jwwgaibu_get_solidd(const jwwgaibu_handle* jg, int32_t kind, int32_t i, jwwgaibu_solidd* out)
{
    // Only SOLIDO and SOLIDG are accepted, and both are read through TJwwEntSldD.
    if (kind != JWWGAIBU_SOLIDO && kind != JWWGAIBU_SOLIDG)
        return JWWGAIBU_BAD_ARGUMENT;
    // As in jwwgaibu_get_solidc, the view is chosen by kind. This converter ends with ri, where
    // that one ends with fl.
    return Get(jg, kind == JWWGAIBU_SOLIDO ? &TJGdata::SolidsO : &TJGdata::SolidsG, i, out,
               [](const TJwwEntSldD& s, size_t) {
                   return jwwgaibu_solidd{Attr(s.att), s.Color, s.cx, s.cy, s.cr, s.he, s.ka, s.sa, s.da, s.ri};
               });
}

} // extern "C"
