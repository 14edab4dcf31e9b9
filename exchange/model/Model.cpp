// The model's life cycle and the small operations reader, writer and builders share.
#include "JwwGaibu.h"

#include "exchange/detail/EntityArrays.h"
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
    detail::ForEachEntityArray(d, [](auto& array, int32_t& count, int) { Empty(array, count); });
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
    swap(static_cast<TJGdataFields&>(*this), static_cast<TJGdataFields&>(other));
    swap(w, other.w);
    swap(fileError_, other.fileError_);
    swap(fileErrorCode_, other.fileErrorCode_);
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
    w.IPNo = 0;
    w.Attr = 0;
    w.CrvNo = 0;
    w.CrvFl = false;
    w.DimFl = false;

    MojiCode = false;
    Jikukaku = 0.0;
    ZumenFile.clear();
    LGrpScale.fill(1.0);
    LGrpScaleWritten.fill(1.0);
    LGrpScaleNoNumber.fill(false);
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
    att = TJwwEntAttr{w.IPNo, w.LGrp, w.Lay, w.Col, w.Ltp, w.Wid, w.Attr};
}

void TJGdata::FillText(TJwwEntText& text, int32_t no, double x1, double y1, double x2, double y2,
                       std::u16string_view st) const
{
    text.no = no;
    text.cc = w.Mbs;
    text.cn = w.Mjs;
    // Kinds 1..10 take size and colour from their table entry; 0 (explicit) and any other
    // number take the explicit sizes and colour in force.
    const TJwwMojisyu kind = (w.Mjs >= 1 && w.Mjs <= 10)
                                 ? Mojisyu[static_cast<size_t>(w.Mjs)]
                                 : TJwwMojisyu{w.MjsW, w.MjsH, w.MjsD, w.MjsC};
    text.mw = kind.mw;
    text.mh = kind.mh;
    text.md = kind.md;
    text.att.Col = kind.mc;
    text.x1 = x1;
    text.y1 = y1;
    text.x2 = x2;
    text.y2 = y2;
    text.fo = w.Font;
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
