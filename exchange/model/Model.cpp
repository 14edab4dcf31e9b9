// The model's life cycle and the small operations reader, writer and builders share.
#include "JwwGaibu.h"

#include "exchange/detail/Growth.h"

namespace JwwGaibu {

namespace {

template <typename T>
void Empty(std::vector<T>& array, int32_t& count)
{
    array = {};
    count = 0;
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

void TJGdata::DataInit()
{
    // The attribute state and its flags start where the writer's reset puts them; the
    // state that belongs to one entity or bracket only is reset here.
    S_Init();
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
    IPoints.assign(100, TJwwIndPoint{});
    IPointN = 0;
    WidF = false;
    LGrpStat.assign(16, 0);
    LGrpName.assign(16, std::u16string());
    LayStat.assign(256, 0);
    LayName.assign(256, std::u16string());

    Empty(EntNo, EntN);
    Empty(EntLine, EntLineN);
    EntSunLine = TJwwEntLine{};
    EntSunLine.att = TJwwEntAttr{0, 0, 0, 1, 1, 0, 0};
    EntSunLine.x2 = 1.0;
    Empty(EntCirc, EntCircN);
    Empty(EntArc, EntArcN);
    Empty(EntText, EntTextN);
    Empty(EntPnt, EntPntN);
    Empty(EntMark, EntMarkN);
    Empty(EntDim, EntDimN);
    Empty(EntBlk, EntBlkN);
    Empty(EntSld2, EntSld2N);
    Empty(EntSld3, EntSld3N);
    Empty(EntSld4, EntSld4N);
    Empty(EntSldC, EntSldCN);
    Empty(EntSldE, EntSldEN);
    Empty(EntSldO, EntSldON);
    Empty(EntSldG, EntSldGN);
    Empty(t_Mem, t_MemN);
    Empty(t_PLine, t_PLineN);
    aCol = 0;
    aSCol = 0;
}

void TJGdata::DataFree()
{
    // Releases storage only: counts stay, so DataInit must follow before further use.
    LGrpStat = {};
    LGrpName = {};
    LayStat = {};
    LayName = {};
    IPoints = {};
    EntNo = {};
    EntLine = {};
    EntCirc = {};
    EntArc = {};
    EntText = {};
    EntPnt = {};
    EntMark = {};
    EntDim = {};
    EntBlk = {};
    EntSld2 = {};
    EntSld3 = {};
    EntSld4 = {};
    EntSldC = {};
    EntSldE = {};
    EntSldO = {};
    EntSldG = {};
    t_Mem = {};
    t_PLine = {};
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
                       const std::u16string& st) const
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
