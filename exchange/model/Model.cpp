// The model's life cycle and the small operations reader, writer and builders share.
#include "JwwGaibu.h"

#include "exchange/detail/Growth.h"

#include <utility>

namespace JwwGaibu {

namespace {

// Gives the storage back: `array = {}` or clear() would keep the capacity of the largest
// drawing ever read.
template <typename T>
void Release(std::vector<T>& array)
{
    std::vector<T>().swap(array);
}

template <typename T>
void Empty(std::vector<T>& array, int32_t& count)
{
    Release(array);
    count = 0;
}

// Every entity array and the command buffer, each with its count.
void EmptyArrays(TJGdata& d)
{
    Empty(d.EntNo, d.EntN);
    Empty(d.EntLine, d.EntLineN);
    Empty(d.EntCirc, d.EntCircN);
    Empty(d.EntArc, d.EntArcN);
    Empty(d.EntText, d.EntTextN);
    Empty(d.EntPnt, d.EntPntN);
    Empty(d.EntMark, d.EntMarkN);
    Empty(d.EntDim, d.EntDimN);
    Empty(d.EntBlk, d.EntBlkN);
    Empty(d.EntSld2, d.EntSld2N);
    Empty(d.EntSld3, d.EntSld3N);
    Empty(d.EntSld4, d.EntSld4N);
    Empty(d.EntSldC, d.EntSldCN);
    Empty(d.EntSldE, d.EntSldEN);
    Empty(d.EntSldO, d.EntSldON);
    Empty(d.EntSldG, d.EntSldGN);
    Empty(d.t_Mem, d.t_MemN);
    Empty(d.t_PLine, d.t_PLineN);
}

} // namespace

TJGdata::TJGdata()
{
    DataInit();
}

TJGdata::~TJGdata()
{
    DataFree();
}

TJGdata::TJGdata(TJGdata&& other) : TJGdata()
{
    SwapFields(other);
}

TJGdata& TJGdata::operator=(TJGdata&& other)
{
    if (this != &other) {
        TJGdata fresh;
        SwapFields(other);
        other.SwapFields(fresh); // our old state goes with fresh
    }
    return *this;
}

void TJGdata::SwapFields(TJGdata& other) noexcept
{
    // Every field of the class, public and private: a field missing here would stay
    // behind in a moved-from object (the move tests compare whole models).
    using std::swap;
    swap(w_Unarmed, other.w_Unarmed);
    swap(w_FlgLGrp, other.w_FlgLGrp);
    swap(w_FlgLay, other.w_FlgLay);
    swap(w_FlgCol, other.w_FlgCol);
    swap(w_FlgLtp, other.w_FlgLtp);
    swap(w_FlgWid, other.w_FlgWid);
    swap(w_FlgMjs, other.w_FlgMjs);
    swap(w_FlgMbs, other.w_FlgMbs);
    swap(w_FlgFont, other.w_FlgFont);
    swap(w_FlgPCol, other.w_FlgPCol);
    swap(w_FlgSCol, other.w_FlgSCol);
    swap(w_IPNo, other.w_IPNo);
    swap(w_LGrp, other.w_LGrp);
    swap(w_Lay, other.w_Lay);
    swap(w_Col, other.w_Col);
    swap(w_Ltp, other.w_Ltp);
    swap(w_Wid, other.w_Wid);
    swap(w_Mjs, other.w_Mjs);
    swap(w_MjsW, other.w_MjsW);
    swap(w_MjsH, other.w_MjsH);
    swap(w_MjsD, other.w_MjsD);
    swap(w_MjsC, other.w_MjsC);
    swap(w_Mbs, other.w_Mbs);
    swap(w_Font, other.w_Font);
    swap(w_Attr, other.w_Attr);
    swap(w_CrvNo, other.w_CrvNo);
    swap(w_CrvFl, other.w_CrvFl);
    swap(w_DimFl, other.w_DimFl);
    swap(w_PtCol, other.w_PtCol);
    swap(w_SlCol, other.w_SlCol);
    swap(MojiCode, other.MojiCode);
    swap(Jikukaku, other.Jikukaku);
    swap(ZumenFile, other.ZumenFile);
    swap(LGrpScale, other.LGrpScale);
    swap(ZumenXsize, other.ZumenXsize);
    swap(ZumenYsize, other.ZumenYsize);
    swap(Mojisyu, other.Mojisyu);
    swap(RGB, other.RGB);
    swap(Zusun, other.Zusun);
    swap(AreaX1, other.AreaX1);
    swap(AreaY1, other.AreaY1);
    swap(AreaX2, other.AreaX2);
    swap(AreaY2, other.AreaY2);
    swap(CurLGrp, other.CurLGrp);
    swap(CurLay, other.CurLay);
    swap(CurCol, other.CurCol);
    swap(CurLtp, other.CurLtp);
    swap(CurWid, other.CurWid);
    swap(CurMjs, other.CurMjs);
    swap(CurMjsW, other.CurMjsW);
    swap(CurMjsH, other.CurMjsH);
    swap(CurMjsD, other.CurMjsD);
    swap(CurMjsC, other.CurMjsC);
    swap(CurFont, other.CurFont);
    swap(IPoints, other.IPoints);
    swap(IPointN, other.IPointN);
    swap(WidF, other.WidF);
    swap(LGrpStat, other.LGrpStat);
    swap(LGrpName, other.LGrpName);
    swap(LayStat, other.LayStat);
    swap(LayName, other.LayName);
    swap(EntN, other.EntN);
    swap(EntNo, other.EntNo);
    swap(EntLineN, other.EntLineN);
    swap(EntLine, other.EntLine);
    swap(EntSunLine, other.EntSunLine);
    swap(EntCircN, other.EntCircN);
    swap(EntCirc, other.EntCirc);
    swap(EntArcN, other.EntArcN);
    swap(EntArc, other.EntArc);
    swap(EntTextN, other.EntTextN);
    swap(EntText, other.EntText);
    swap(EntPntN, other.EntPntN);
    swap(EntPnt, other.EntPnt);
    swap(EntMarkN, other.EntMarkN);
    swap(EntMark, other.EntMark);
    swap(EntDimN, other.EntDimN);
    swap(EntDim, other.EntDim);
    swap(EntBlkN, other.EntBlkN);
    swap(EntBlk, other.EntBlk);
    swap(EntSld2N, other.EntSld2N);
    swap(EntSld2, other.EntSld2);
    swap(EntSld3N, other.EntSld3N);
    swap(EntSld3, other.EntSld3);
    swap(EntSld4N, other.EntSld4N);
    swap(EntSld4, other.EntSld4);
    swap(EntSldCN, other.EntSldCN);
    swap(EntSldC, other.EntSldC);
    swap(EntSldEN, other.EntSldEN);
    swap(EntSldE, other.EntSldE);
    swap(EntSldON, other.EntSldON);
    swap(EntSldO, other.EntSldO);
    swap(EntSldGN, other.EntSldGN);
    swap(EntSldG, other.EntSldG);
    swap(t_MemN, other.t_MemN);
    swap(t_Mem, other.t_Mem);
    swap(t_PLineN, other.t_PLineN);
    swap(t_PLine, other.t_PLine);
    swap(aCol, other.aCol);
    swap(aSCol, other.aSCol);
}

void TJGdata::SizeTables()
{
    IPoints.assign(100, TJwwIndPoint{});
    LGrpStat.assign(16, 0);
    LGrpName.assign(16, std::u16string());
    LayStat.assign(256, 0);
    LayName.assign(256, std::u16string());
}

void TJGdata::DataInit()
{
    // The attribute state and its flags start where the writer's reset puts them; the
    // state that belongs to one entity or bracket only is reset here.
    S_Init();
    w_Unarmed = false;
    w_IPNo = 0;
    w_Attr = 0;
    w_CrvNo = 0;
    w_CrvFl = false;
    w_DimFl = false;

    MojiCode = false;
    Jikukaku = 0.0;
    ZumenFile.clear();
    LGrpScale.fill(1.0);
    ZumenXsize = 1189.0;
    ZumenYsize = 841.0;
    Mojisyu.fill(TJwwMojisyu{3.0, 3.0, 0.0, 2});
    Mojisyu[0] = TJwwMojisyu{};
    // RGB keeps the values of an earlier "hrgb" record.
    Zusun = false;
    AreaX1 = AreaY1 = AreaX2 = AreaY2 = 0.0;
    CurLGrp = 0;
    CurLay = 0;
    CurCol = 1;
    CurLtp = 1;
    CurWid = 0;
    CurMjs = 1;
    CurMjsW = 2.0;
    CurMjsH = 2.0;
    CurMjsD = 0.0;
    CurMjsC = 1;
    CurFont.clear();
    SizeTables();
    IPointN = 0;
    WidF = false;

    EmptyArrays(*this);
    EntSunLine = TJwwEntLine{};
    EntSunLine.att = TJwwEntAttr{0, 0, 0, 1, 1, 0, 0};
    EntSunLine.x2 = 1.0;
    aCol = 0;
    aSCol = 0;
}

void TJGdata::DataFree()
{
    // Releases storage; the counts go with it, so builders, commands and the reader start
    // on empty arrays instead of writing past them.
    Release(LGrpStat);
    Release(LGrpName);
    Release(LayStat);
    Release(LayName);
    Release(IPoints);
    IPointN = 0;
    EmptyArrays(*this);
}

void TJGdata::CopyEntAttr(TJwwEntAttr& a1, const TJwwEntAttr& a2)
{
    a1 = a2;
}

void TJGdata::AddEntNo(int32_t yn, int32_t no)
{
    detail::AppendByBlocks(EntNo, EntN) = TJwwEntNo{yn, no};
}

void TJGdata::GetCurAttr(TJwwEntAttr& att)
{
    att = TJwwEntAttr{w_IPNo, w_LGrp, w_Lay, w_Col, w_Ltp, w_Wid, w_Attr};
}

void TJGdata::FillText(TJwwEntText& text, int32_t no, double x1, double y1, double x2, double y2,
                       std::u16string_view st) const
{
    text.no = no;
    text.cc = w_Mbs;
    text.cn = w_Mjs;
    // Kinds 1..10 take size and colour from their table entry; 0 (explicit) and any other
    // number take the explicit sizes and colour in force.
    const TJwwMojisyu kind = (w_Mjs >= 1 && w_Mjs <= 10)
                                 ? Mojisyu[static_cast<size_t>(w_Mjs)]
                                 : TJwwMojisyu{w_MjsW, w_MjsH, w_MjsD, w_MjsC};
    text.mw = kind.mw;
    text.mh = kind.mh;
    text.md = kind.md;
    text.att.Col = kind.mc;
    text.x1 = x1;
    text.y1 = y1;
    text.x2 = x2;
    text.y2 = y2;
    text.fo = w_Font;
    text.st = st;
}

int32_t TJGdata::ConvCol(int32_t col)
{
    if (col <= 0)
        return CurCol;
    if (col <= 9)
        return col;
    return col + 91;
}

int32_t TJGdata::ConvLtp(int32_t ltp)
{
    if (ltp <= 0)
        return CurLtp;
    if (ltp <= 9)
        return ltp;
    if (ltp <= 18)
        return ltp + 1;
    return ltp + 12;
}

int32_t TJGdata::ColToRGB(int32_t col)
{
    struct Rgb {
        int32_t r, g, b;
    };
    static constexpr Rgb kStandard[10] = {
        {0, 0, 0},       {0, 192, 192}, {0, 0, 0},   {0, 192, 0},   {192, 192, 0},
        {192, 0, 192},   {0, 0, 255},   {0, 128, 128}, {255, 0, 128}, {255, 128, 255}};
    static constexpr Rgb kExtended[16] = {
        {0, 0, 0},       {255, 0, 0},     {0, 255, 0},   {0, 0, 255},     {255, 255, 0},
        {255, 0, 255},   {0, 255, 255},   {0, 0, 0},     {192, 0, 128},   {192, 128, 64},
        {255, 128, 0},   {128, 192, 128}, {0, 128, 255}, {128, 64, 255},  {192, 192, 192},
        {128, 128, 128}};
    const Rgb* c = nullptr;
    if (col >= 1 && col <= 9)
        c = &kStandard[col];
    else if (col >= 101 && col <= 116)
        c = &kExtended[col - 101];
    return c ? MyFunc::RGBCol(c->r, c->g, c->b) : 0;
}

} // namespace JwwGaibu
