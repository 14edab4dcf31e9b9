// JwwGaibu: the exchange format between the 2D CAD host and its external commands.
//
// The host writes the selected entities and its drawing settings into an exchange file
// (JWC_TEMP.TXT beside the external command) and starts the command. TJGdata reads that
// file into a model, collects host commands in a buffer and writes the buffer back over
// the exchange file, which the host then executes.
//
// The calling order (exchange/README.md tells every step):
//   1. JwwGaibu::TJGdata jg;                      defaults of an empty drawing
//   2. jg.OpenTempFile(path);                     read the host's records, arm the writer
//   3. jg.SendMem(u"bz"); jg.S_...; jg.A_...;     commands, re-emission, builders
//   4. jg.SaveTempFile(path);                     the host reads the commands back
//
//   const std::u16string path = JwwGaibu::ExchangeFilePath(); // where the host wrote it
//   JwwGaibu::TJGdata jg;
//   if (!jg.OpenTempFile(path))
//       return 1;
//   if (jg.Zusun)
//       jg.SendMem(u"bz");
//   for (const JwwGaibu::TJwwEntCircle& c : jg.Circles()) // a point at every circle centre
//       jg.S_Ten(c.cx, c.cy);
//   return jg.SaveTempFile(path) ? 0 : 1;
//
// Content faults are absorbed: a bad number reads as 0, degenerate geometry and numbers
// the host cannot read (NaN, infinities, beyond the double range) are silently not sent
// or not added. File faults are reported: OpenTempFile and SaveTempFile return false, and
// FileError() says why (a missing file leaves an empty model).
#pragma once

#include "JwwGaibuVersion.h" // JWWGAIBU_VERSION_MAJOR, _MINOR, _PATCH and _STRING
#include "MyFunc.h"

#include <algorithm>
#include <array>
#include <compare>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace JwwGaibu {

namespace detail {
struct RecordReader; // the reader's record rules (reader sources)
struct Access;       // test access to private members
} // namespace detail

// --- helpers for command authors ---------------------------------------------------------

/// The exchange file the host wrote for the running command: JWC_TEMP.TXT in the folder of
/// the running executable, whatever the current folder. The host writes it there when the
/// command's batch file, kept beside the executable, has REM #cd (without it, in the
/// host's own folder). Example: C:\Tools\JWC_TEMP.TXT.
std::u16string ExchangeFilePath();
/// The command's arguments after the program's name (args[0] is argv[1]) as the library's
/// text, on every platform: on Windows the system's UTF-16 command line (argv would lose
/// what the ANSI code page cannot hold, a Japanese folder name on a Western system), on
/// Linux argv decoded as UTF-8. Throws TArgumentError for an argument that is not valid
/// UTF-8 (never on Windows).
/// Example: `vemo-tool 外部変形` gives {u"外部変形"}.
std::vector<std::u16string> Arguments(int argc, char** argv);

/// An argument that is not valid UTF-8. what() is an English sentence in UTF-8 with the
/// argument shown as Shown() shows it.
class TArgumentError : public std::runtime_error {
public:
    TArgumentError(int32_t index, std::u16string shown);
    /// Its place in argv: 1 for the first argument after the program's name.
    int32_t Index() const { return index_; }
    /// The argument, its valid characters as they are, each invalid byte as \xHH.
    /// Example: the bytes "/tmp/\xFF外" show as u"/tmp/\\xFF外".
    const std::u16string& Shown() const { return shown_; }

private:
    int32_t index_;
    std::u16string shown_;
};

/// Writes text and a line break to standard output: UTF-8, or the console's own characters
/// in a Windows console, so that a Japanese path reads right in both. Writes nothing when
/// the program has no standard output (a windowed program started by the host).
void WriteLine(std::u16string_view text);
/// The same to standard error.
void WriteErrorLine(std::u16string_view text);

/// UTF-16 text of UTF-8 bytes; invalid sequences become U+FFFD. For the program's own texts
/// and for files and data in UTF-8; the command line comes through Arguments(), which is
/// right on Windows too. Example: FromUtf8("長さ") == u"長さ".
std::u16string FromUtf8(std::string_view utf8);
/// UTF-8 bytes of UTF-16 text; an unpaired surrogate becomes U+FFFD.
std::string ToUtf8(std::u16string_view text);
/// value with exactly `decimals` digits (0..15, others clamped) after the ".": rounded to
/// the 15 significant digits DToStr keeps, then halves away from zero; no exponent, no "-0".
/// Example: FixedText(2.675, 2) == u"2.68", FixedText(10, 1) == u"10.0".
std::u16string FixedText(double value, int32_t decimals);

/// Why OpenTempFile or SaveTempFile returned false.
enum class TFileError {
    None,         ///< the last load or save worked
    NotFound,     ///< no such file, or its folder is missing
    NotAFile,     ///< a folder, a pipe or a device of that name
    AccessDenied, ///< no permission, or the file is read-only
    InUse,        ///< another program holds the file without sharing it
    DiskFull,
    TooLarge,     ///< beyond what one conversion or file takes
    NoConverter,  ///< the code-page converter cannot be opened
    OutOfMemory,
    Other,
};

/// The language of the library's texts for people.
enum class TLanguage { Japanese, English };

/// Why a load or save failed, as a short phrase to show after the file's name; a value
/// outside TFileError gets the text of Other.
/// Example: FileErrorText(TFileError::DiskFull, TLanguage::English) == u"the disk is full",
/// FileErrorText(TFileError::DiskFull, TLanguage::Japanese) == u"ディスクがいっぱいです".
std::u16string FileErrorText(TFileError error, TLanguage language);

// --- named values -----------------------------------------------------------------------
// Scoped enumerations: JwwGaibu::Colour::Red reads where a bare 8 stood, and a value given
// in the wrong place does not compile (jg.S_Col(Mode::Host, Colour::Red)). Every operation
// that takes one also takes the plain number, so calls with numbers compile as before;
// a field (TJwwEntAttr::Col, TJwwEntText::no) compares with a name directly.

/// The mode argument of S_Col, S_Ltp, S_Mjs, S_PCol and the matching A_ setters.
enum class Mode : int32_t {
    Host = 0,    ///< the value is a host number (colour 1..9, 101..116; line type), used as it is
    Compact = 1, ///< the value is a compact code, converted (colour 10 -> 101, line type 19 -> 31)
};

/// Host colour numbers (mode Mode::Host): the nine screen colours and the sixteen SXF
/// colours, named by how they are drawn (RGB in exchange/README.md). 10 is no colour of its
/// own: a solid in its RGB value (S_SCol).
enum class Colour : int32_t {
    Cyan = 1, Black = 2, Green = 3, Yellow = 4, Magenta = 5, Blue = 6, Teal = 7, Red = 8,
    Auxiliary = 9, ///< the colour of auxiliary lines
    SolidRgb = 10, ///< a solid drawn in its own RGB value
    SxfBlack = 101, SxfRed = 102, SxfGreen = 103, SxfBlue = 104, SxfYellow = 105,
    SxfMagenta = 106, SxfCyan = 107,
    SxfWhite = 108, ///< the background's opposite: its RGB value is black
    SxfDeepPink = 109, SxfBrown = 110,
    SxfOrange = 111, SxfLightGreen = 112, SxfLightBlue = 113, SxfLavender = 114,
    SxfLightGray = 115, SxfDarkGray = 116,
};

/// The host's nine standard line types (mode Mode::Host).
enum class LineType : int32_t {
    Solid = 1, Dotted1 = 2, Dotted2 = 3, Dotted3 = 4, Chain1 = 5, Chain2 = 6,
    DoubleChain1 = 7, DoubleChain2 = 8,
    Auxiliary = 9, ///< the line type of auxiliary lines
};

/// The keyword code `no` of S_Text, A_Text and TJwwEntText: the keyword of the text's
/// placement line. The library only maps the code to the keyword; Ch is the plain text,
/// Cs the one dimensions use.
enum class Keyword : int32_t { Ch = 0, Cv = 1, Cs = 2, Cr = 3, Co = 4, Cp = 5, Ct = 6, Ck = 7, Cz = 8, C2 = 9 };

/// A field and a name compare directly: att.Col == Colour::Red, text.no != Keyword::Ch.
constexpr bool operator==(int32_t value, Mode name) { return value == static_cast<int32_t>(name); }
constexpr bool operator==(int32_t value, Colour name) { return value == static_cast<int32_t>(name); }
constexpr bool operator==(int32_t value, LineType name) { return value == static_cast<int32_t>(name); }
constexpr bool operator==(int32_t value, Keyword name) { return value == static_cast<int32_t>(name); }

/// The number of a name, for a table or a message. Example: Number(Colour::Red) == 8.
template <typename Name>
    requires std::is_enum_v<Name>
constexpr int32_t Number(Name name) { return static_cast<int32_t>(name); }

/// The entity kind codes: TJwwEntNo::yn, one per array of TJGdata. A plain enumeration in
/// a namespace, unlike the names above: no operation takes it, it is only compared with
/// yn and chosen by in a switch (case JwwGaibu::EntityKind::Arc:).
namespace EntityKind {
enum TEntityKind : int32_t {
    Line = 1,       ///< Lines()
    Circle = 2,     ///< Circles()
    Arc = 3,        ///< Arcs()
    Text = 4,       ///< Texts()
    Point = 5,      ///< Points()
    Mark = 6,       ///< Marks()
    Dimension = 7,  ///< Dims()
    Block = 8,      ///< Blocks()
    Solid2 = 9,     ///< Solids2(), two corners
    Solid3 = 10,    ///< Solids3(), three corners
    Solid4 = 11,    ///< Solids4(), four corners
    SolidC = 12,    ///< SolidsC(), "sc"
    SolidE = 13,    ///< SolidsE(), "se"
    SolidO = 14,    ///< SolidsO(), "so"
    SolidG = 15,    ///< SolidsG(), "sg"
};
} // namespace EntityKind

/// Attributes every entity carries.
struct TJwwEntAttr {
    int32_t IPNo = 0; ///< index-point number from the "hhp" record before the entity, 0 for none
    int32_t LGrp = 0; ///< layer group 0..15
    int32_t Lay = 0;  ///< layer 0..15
    int32_t Col = 0;  ///< colour: 1..9, 101..116; 10 = solid in its RGB Color; point / text colour
    int32_t Ltp = 0;  ///< line type
    int32_t Wid = 0;  ///< line width
    int32_t Attr = 0; ///< attribute bits: 1 "z1", 2 "z2", 4 "z3", 8 "z4", 16 "z5"
};

/// One entry of the entity index: kind code (1..15) and index in that kind's array.
struct TJwwEntNo {
    int32_t yn = 0; ///< kind code 1..15 (table in exchange/README.md)
    int32_t no = 0; ///< 0-based position in that kind's array
};

/// One index point ("hp" record).
struct TJwwIndPoint {
    bool flg = false; ///< the slot was defined
    double x = 0.0; ///< the point, as the file gives it
    double y = 0.0;
    int32_t sta = 0; ///< suffix: 0 none, 1 "-", 2 "ln", 3 "ci", 4 "ch"
};

/// Kind 1: a line; CrvNo > 0 for a member of the CrvNo-th polyline group.
struct TJwwEntLine {
    TJwwEntAttr att;
    int32_t CrvNo = 0;                             ///< polyline group ("pl" ... "#"), 0 for none
    double x1 = 0.0, y1 = 0.0, x2 = 0.0, y2 = 0.0; ///< start and end point
};

/// Kind 2: a circle.
struct TJwwEntCircle {
    TJwwEntAttr att;
    double cx = 0.0, cy = 0.0, cr = 0.0; ///< centre and radius
};

/// Kind 3: an arc of an ellipse. Point of parameter t in the ellipse's own axes:
/// (cr cos t, cr he sin t), the axes tilted by ka degrees; sa, ea in degrees.
struct TJwwEntArc {
    TJwwEntAttr att;
    /// centre, first semi-axis, start and end angle (run counter-clockwise from sa to ea),
    /// ratio of the second semi-axis to cr (1: circular), tilt of the first axis
    double cx = 0.0, cy = 0.0, cr = 0.0, sa = 0.0, ea = 0.0, he = 0.0, ka = 0.0;
};

/// Kind 4: a text (no: keyword code 0 "ch" .. 9 "c2"; cc: base point; cn: text kind).
struct TJwwEntText {
    TJwwEntAttr att;
    int32_t no = 0, cc = 0, cn = 0;                ///< keyword code, base point 0..8, text kind
    double mw = 0.0, mh = 0.0, md = 0.0;           ///< character width, height, spacing
    double x1 = 0.0, y1 = 0.0, x2 = 0.0, y2 = 0.0; ///< start point; direction vector (not a point)
    std::u16string fo; ///< font name
    std::u16string st; ///< the text
};

/// Kind 5: a point.
struct TJwwEntPnt {
    TJwwEntAttr att;
    double px = 0.0, py = 0.0; ///< the point
};

/// Kind 6: a mark (a point drawn with a code, a scale and an angle).
struct TJwwEntMark {
    TJwwEntAttr att;
    double px = 0.0, py = 0.0, bai = 0.0, ang = 0.0; ///< the point, scale, angle in degrees
    int32_t cod = 0;                                 ///< mark code -7..11
};

/// Kind 7: a dimension: its line and its text (txt.no is always 2).
struct TJwwEntDim {
    TJwwEntAttr att;
    TJwwEntLine lin; ///< the dimension line with its colour, line type and width
    TJwwEntText txt; ///< the dimension text with its kind, base point and font
};

/// Kind 8: a block insert.
struct TJwwEntBlk {
    TJwwEntAttr att;
    double px = 0.0, py = 0.0; ///< insertion point
    std::u16string nam;        ///< block name
};

/// Kind 9: a two-point solid; Color is packed RGB (r + g*256 + b*65536).
struct TJwwEntSld2 {
    TJwwEntAttr att;
    int32_t Color = 0;                             ///< RGB, used when att.Col is 10
    double x1 = 0.0, y1 = 0.0, x2 = 0.0, y2 = 0.0; ///< the corners
};

/// Kind 10: a three-point solid.
struct TJwwEntSld3 {
    TJwwEntAttr att;
    int32_t Color = 0; ///< RGB, used when att.Col is 10
    double x1 = 0.0, y1 = 0.0, x2 = 0.0, y2 = 0.0, x3 = 0.0, y3 = 0.0; ///< the corners
};

/// Kind 11: a four-point solid.
struct TJwwEntSld4 {
    TJwwEntAttr att;
    int32_t Color = 0; ///< RGB, used when att.Col is 10
    /// the corners, in order round the solid
    double x1 = 0.0, y1 = 0.0, x2 = 0.0, y2 = 0.0, x3 = 0.0, y3 = 0.0, x4 = 0.0, y4 = 0.0;
};

/// Kinds 12 "sc" and 13 "se": a circular solid ending with the code fl.
struct TJwwEntSldC {
    TJwwEntAttr att;
    int32_t Color = 0; ///< RGB, used when att.Col is 10
    /// centre, radius, axis ratio and tilt as for arcs; sa, da passed on as the host wrote them
    double cx = 0.0, cy = 0.0, cr = 0.0, he = 0.0, ka = 0.0, sa = 0.0, da = 0.0;
    int32_t fl = 0; ///< closing code: "sc" 0, 5, 100, -1; "se" 0, 100
};

/// Kinds 14 "so" and 15 "sg": a ring solid with inner radius ri.
struct TJwwEntSldD {
    TJwwEntAttr att;
    int32_t Color = 0; ///< RGB, used when att.Col is 10
    /// centre, radius, axis ratio and tilt as for arcs; sa, da passed on as the host wrote them
    double cx = 0.0, cy = 0.0, cr = 0.0, he = 0.0, ka = 0.0, sa = 0.0, da = 0.0;
    double ri = 0.0; ///< inner radius, below cr
};

/// One segment of the writer's polyline buffer.
struct TJwwPLine {
    double x1 = 0.0, y1 = 0.0, x2 = 0.0, y2 = 0.0; ///< start and end point
};

/// Size and colour of one text kind ("hcw", "hch", "hcd", "hcc").
struct TJwwMojisyu {
    double mw = 0.0, mh = 0.0, md = 0.0; ///< character width, height, spacing
    int32_t mc = 0;                      ///< colour of the kind's texts
};

/// A read-only view of one of the model's arrays (Lines(), ..., Commands()), sized by the
/// array's count when the view was made. Each step of a loop looks its element up in the
/// array anew, so a loop stays valid while builders or commands add to the same array
/// (which may move it): it visits what was there when it began.
///   for (const auto& l : jg.Lines())           // the lines read, not the ones added
///       jg.A_Line(l.x1, l.y1 + 10, l.x2, l.y2 + 10);
/// A reference to an element is valid until the next one is added to its array: copy what
/// you need of it before you add more than one. A std::span of the view is valid only
/// until then too.
template <typename T>
class TView {
public:
    class iterator {
    public:
        using iterator_concept = std::random_access_iterator_tag;
        using iterator_category = std::random_access_iterator_tag;
        using value_type = T;
        using difference_type = std::ptrdiff_t;
        using pointer = const T*;
        using reference = const T&;

        iterator() = default;
        iterator(const std::vector<T>* array, size_t i) : array_(array), i_(i) {}
        const T& operator*() const { return (*array_)[i_]; }
        const T* operator->() const { return &(*array_)[i_]; }
        const T& operator[](difference_type n) const { return *(*this + n); }
        iterator& operator++() { ++i_; return *this; }
        iterator operator++(int) { iterator before = *this; ++i_; return before; }
        iterator& operator--() { --i_; return *this; }
        iterator operator--(int) { iterator before = *this; --i_; return before; }
        iterator& operator+=(difference_type n) { i_ = static_cast<size_t>(static_cast<difference_type>(i_) + n); return *this; }
        iterator& operator-=(difference_type n) { return *this += -n; }
        friend iterator operator+(iterator it, difference_type n) { return it += n; }
        friend iterator operator+(difference_type n, iterator it) { return it += n; }
        friend iterator operator-(iterator it, difference_type n) { return it -= n; }
        friend difference_type operator-(const iterator& a, const iterator& b)
        {
            return static_cast<difference_type>(a.i_) - static_cast<difference_type>(b.i_);
        }
        friend bool operator==(const iterator& a, const iterator& b) { return a.i_ == b.i_; }
        friend auto operator<=>(const iterator& a, const iterator& b) { return a.i_ <=> b.i_; }

    private:
        const std::vector<T>* array_ = nullptr;
        size_t i_ = 0;
    };

    TView(const std::vector<T>& array, int32_t count)
        : array_(&array), size_(std::min(count > 0 ? static_cast<size_t>(count) : 0, array.size()))
    {
    }
    size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    const T& operator[](size_t i) const { return (*array_)[i]; }
    const T& front() const { return (*array_)[0]; }
    const T& back() const { return (*array_)[size_ - 1]; }
    iterator begin() const { return {array_, 0}; }
    iterator end() const { return {array_, size_}; }
    /// The elements as they lie now; valid until the next one is added to the array.
    operator std::span<const T>() const { return {array_->data(), size_}; }

private:
    const std::vector<T>* array_;
    size_t size_;
};

/// The data of TJGdata, every field public: the settings and tables read from the exchange
/// file, one array per entity kind with the entity index, the command buffer. A struct of
/// its own so that TJGdata moves it in one step; use the fields through TJGdata.
struct TJGdataFields {
    bool MojiCode = false;          ///< the exchange file was read as UTF-8 (and is written so)
    double Jikukaku = 0.0;          ///< "hk", as the host wrote it
    std::u16string ZumenFile;       ///< "file="
    /// "hs" scale denominator by layer group, never applied: 1 when absent, not a number, 0,
    /// negative or infinite, so a length divided by it stays finite.
    std::array<double, 16> LGrpScale{};
    /// The same as the host wrote it (1 only when absent or not a number): to tell the user
    /// that a scale is unusable.
    std::array<double, 16> LGrpScaleWritten{};
    /// Whether the host wrote the scale as a text that is no number (read as 1).
    std::array<bool, 16> LGrpScaleNoNumber{};
    double ZumenXsize = 1189.0, ZumenYsize = 841.0; ///< "hzs" sheet size (default A0 in mm)
    std::array<TJwwMojisyu, 11> Mojisyu{}; ///< text kinds 1..10 (index 0 unused)
    std::array<int32_t, 357> RGB{};        ///< "hrgb" values 1..356 (index 0 unused); DataInit keeps them
    bool Zusun = false;                    ///< the file held "bz"
    double AreaX1 = 0.0, AreaY1 = 0.0, AreaX2 = 0.0, AreaY2 = 0.0; ///< "hn"
    int32_t CurLGrp = 0, CurLay = 0;       ///< the host's current settings,
    int32_t CurCol = 1, CurLtp = 1, CurWid = 0; ///< from the first record of each kind
    int32_t CurMjs = 1;                    ///< the host's text kind ("cn"), 0: free size
    double CurMjsW = 2.0, CurMjsH = 2.0, CurMjsD = 0.0; ///< its sizes when CurMjs is 0
    int32_t CurMjsC = 1;                   ///< its colour when CurMjs is 0
    std::u16string CurFont;                ///< the host's font (first "cn$" with a name)
    std::vector<TJwwIndPoint> IPoints; ///< slots 1..99 ("hp"); size 100
    int32_t IPointN = 0;               ///< "hp" records read (a slot given twice counts twice)
    bool WidF = false;                 ///< the file held "lw"; S_Wid sends only then
    std::vector<int32_t> LGrpStat;     ///< 16 group states
    std::vector<std::u16string> LGrpName; ///< 16 group names
    std::vector<int32_t> LayStat;      ///< 256 layer states, group * 16 + layer
    std::vector<std::u16string> LayName; ///< 256 layer names, group * 16 + layer

    int32_t EntN = 0;             ///< entries of EntNo in use; walk Index()
    std::vector<TJwwEntNo> EntNo; ///< entity index in file (or build) order
    int32_t EntLineN = 0; ///< elements in use
    std::vector<TJwwEntLine> EntLine; ///< longer than the count: walk Lines()
    TJwwEntLine EntSunLine; ///< the dimension line waiting for its "cs" text
    int32_t EntCircN = 0; ///< elements in use
    std::vector<TJwwEntCircle> EntCirc; ///< longer than the count: walk Circles()
    int32_t EntArcN = 0; ///< elements in use
    std::vector<TJwwEntArc> EntArc; ///< longer than the count: walk Arcs()
    int32_t EntTextN = 0; ///< elements in use
    std::vector<TJwwEntText> EntText; ///< longer than the count: walk Texts()
    int32_t EntPntN = 0; ///< elements in use
    std::vector<TJwwEntPnt> EntPnt; ///< longer than the count: walk Points()
    int32_t EntMarkN = 0; ///< elements in use
    std::vector<TJwwEntMark> EntMark; ///< longer than the count: walk Marks()
    int32_t EntDimN = 0; ///< elements in use
    std::vector<TJwwEntDim> EntDim; ///< longer than the count: walk Dims()
    int32_t EntBlkN = 0; ///< elements in use
    std::vector<TJwwEntBlk> EntBlk; ///< longer than the count: walk Blocks()
    int32_t EntSld2N = 0; ///< elements in use
    std::vector<TJwwEntSld2> EntSld2; ///< longer than the count: walk Solids2()
    int32_t EntSld3N = 0; ///< elements in use
    std::vector<TJwwEntSld3> EntSld3; ///< longer than the count: walk Solids3()
    int32_t EntSld4N = 0; ///< elements in use
    std::vector<TJwwEntSld4> EntSld4; ///< longer than the count: walk Solids4()
    int32_t EntSldCN = 0; ///< elements in use
    std::vector<TJwwEntSldC> EntSldC; ///< longer than the count: walk SolidsC()
    int32_t EntSldEN = 0; ///< elements in use
    std::vector<TJwwEntSldC> EntSldE; ///< longer than the count: walk SolidsE()
    int32_t EntSldON = 0; ///< elements in use
    std::vector<TJwwEntSldD> EntSldO; ///< longer than the count: walk SolidsO()
    int32_t EntSldGN = 0; ///< elements in use
    std::vector<TJwwEntSldD> EntSldG; ///< longer than the count: walk SolidsG()

    int32_t t_MemN = 0;                ///< lines in use; walk Commands()
    std::vector<std::u16string> t_Mem; ///< the command buffer; lines 0..t_MemN-1 in use
    int32_t t_PLineN = 0;              ///< segments collected by S_PLineSet
    std::vector<TJwwPLine> t_PLine;    ///< polyline segments, one element per segment

    int32_t aCol = 0;  ///< RGB of the colour last set by A_Col, A_Mjs, A_PCol
    int32_t aSCol = 0; ///< RGB of the solid colour last set by A_SCol, A_SColRGB
};

/// The whole state of one exchange with the host: settings and tables read from the
/// exchange file, one array per entity kind with the entity index, the attribute state
/// shared by reader, writer and builders, and the command buffer.
///
/// Arrays grow in blocks of 1000: when a count becomes 1, 1001, 2001, ... the array's
/// size() becomes count + 999. Elements beyond the count are zero records: walk the views
/// (Lines(), Circles(), ..., Commands()), which are sized by the counts.
class TJGdata : public TJGdataFields {
public:
    TJGdata();          ///< Create: runs DataInit
    virtual ~TJGdata(); ///< Destroy: runs DataFree

    TJGdata(const TJGdata&) = delete;
    TJGdata& operator=(const TJGdata&) = delete;
    /// Takes over other's whole state; other is left as a newly created object.
    TJGdata(TJGdata&& other);
    TJGdata& operator=(TJGdata&& other);

    /// Every field back to its default (RGB keeps its values); all arrays emptied.
    void DataInit();
    /// Releases every array and sets their counts to 0; DataInit, commands, builders,
    /// OpenTempFile and destruction may follow.
    void DataFree();
    /// Copies all seven attributes of a2 into a1 (a1 = a2).
    void CopyEntAttr(TJwwEntAttr& a1, const TJwwEntAttr& a2);

    // --- reading -------------------------------------------------------------------

    /// Loads the exchange file fn and reads every record. Returns whether a file was read;
    /// when not, FileError() says why (NotFound: there is none, the model stays empty).
    /// Arms the writer, as S_Init does: the next command of each attribute kind goes out
    /// whatever was read. The builders go on from the attributes the file left in force.
    /// Example: if (!jg.OpenTempFile(JwwGaibu::ExchangeFilePath())) return 1;
    [[nodiscard]] bool OpenTempFile(const std::u16string& fn);
    /// Reads a file of commands, as SaveTempFile writes it, into the model as the host
    /// reads it: each text's placement line and the text after it are joined into one
    /// record, so Texts() and Dims() hold what a command sent. For a command's tests: save
    /// its commands, read them back, compare the entities. Otherwise as OpenTempFile.
    /// Example: if (jg.SaveTempFile(fn) && back.OpenCommandFile(fn)) ... back.Texts()[0].st
    [[nodiscard]] bool OpenCommandFile(const std::u16string& fn);
    /// Why the last OpenTempFile or SaveTempFile returned false (None after success).
    /// Example: if (!jg.SaveTempFile(fn) && jg.FileError() == JwwGaibu::TFileError::DiskFull) ...
    TFileError FileError() const { return fileError_; }
    /// The system's own code for that failure (errno, or GetLastError's code on Windows),
    /// 0 when it had none: for a message that lets a user report what nobody foresaw.
    uint32_t FileErrorCode() const { return fileErrorCode_; }

    // --- read-only views, sized by the counts (the arrays themselves are longer) -------

    TView<TJwwEntNo> Index() const { return TView<TJwwEntNo>(EntNo, EntN); }       ///< EntNo
    TView<TJwwEntLine> Lines() const { return TView<TJwwEntLine>(EntLine, EntLineN); } ///< kind 1
    TView<TJwwEntCircle> Circles() const { return TView<TJwwEntCircle>(EntCirc, EntCircN); } ///< 2
    TView<TJwwEntArc> Arcs() const { return TView<TJwwEntArc>(EntArc, EntArcN); }     ///< 3
    TView<TJwwEntText> Texts() const { return TView<TJwwEntText>(EntText, EntTextN); } ///< 4
    TView<TJwwEntPnt> Points() const { return TView<TJwwEntPnt>(EntPnt, EntPntN); }   ///< 5
    TView<TJwwEntMark> Marks() const { return TView<TJwwEntMark>(EntMark, EntMarkN); } ///< 6
    TView<TJwwEntDim> Dims() const { return TView<TJwwEntDim>(EntDim, EntDimN); }     ///< 7
    TView<TJwwEntBlk> Blocks() const { return TView<TJwwEntBlk>(EntBlk, EntBlkN); }   ///< 8
    TView<TJwwEntSld2> Solids2() const { return TView<TJwwEntSld2>(EntSld2, EntSld2N); } ///< 9
    TView<TJwwEntSld3> Solids3() const { return TView<TJwwEntSld3>(EntSld3, EntSld3N); } ///< 10
    TView<TJwwEntSld4> Solids4() const { return TView<TJwwEntSld4>(EntSld4, EntSld4N); } ///< 11
    TView<TJwwEntSldC> SolidsC() const { return TView<TJwwEntSldC>(EntSldC, EntSldCN); } ///< 12 "sc"
    TView<TJwwEntSldC> SolidsE() const { return TView<TJwwEntSldC>(EntSldE, EntSldEN); } ///< 13 "se"
    TView<TJwwEntSldD> SolidsO() const { return TView<TJwwEntSldD>(EntSldO, EntSldON); } ///< 14 "so"
    TView<TJwwEntSldD> SolidsG() const { return TView<TJwwEntSldD>(EntSldG, EntSldGN); } ///< 15 "sg"
    /// The command buffer's lines, in the order SaveTempFile writes them.
    TView<std::u16string> Commands() const { return TView<std::u16string>(t_Mem, t_MemN); }

    // --- command buffer --------------------------------------------------------------

    /// Appends one raw line to the command buffer. Example: jg.SendMem(u"bz");
    void SendMem(const std::u16string& s);
    /// Arms the writer: the next command of each attribute kind is sent even when its
    /// value equals the default, and the attributes in force go back to the defaults.
    /// OpenTempFile arms the writer itself; call S_Init after building (A_...) and before
    /// sending, or to start the attributes over. Calling it again is harmless.
    void S_Init();
    /// Sends "h#" and the comment.
    void S_Comment(const std::u16string& s);
    /// Sends the area rectangle read from the "hn" record.
    void S_Area();

    // --- the host's write-back lines -------------------------------------------------
    // Without "hd" the host keeps the entities it wrote into the exchange file and draws
    // the output beside them.

    /// "hd" as the buffer's first line, wherever it is called (once): the host deletes
    /// every entity it wrote into the exchange file, then draws the output, so a command
    /// that replaces the selection sends all it keeps. Example: jg.S_DeleteSelection();
    void S_DeleteSelection();
    /// "he" and the message in place of the whole buffer: the host shows the message and
    /// draws nothing. Example: jg.S_ErrorMessage(u"円を選んでください") leaves "he円を選んでください".
    void S_ErrorMessage(const std::u16string& message);
    /// "h#" and the notice, shown by the host after drawing (only the last notice of the
    /// file is shown). Called between S_PLineStart and S_PLineEnd, it goes before the
    /// polyline's "pl": the host reads no notice between a polyline's coordinate lines.
    /// Example: jg.S_Notice(u"12 points") sends "h#12 points".
    void S_Notice(const std::u16string& notice);
    /// Discards every buffered line (the attribute state stays).
    void StopJwwGaibu();
    /// Writes the buffer over fn ("hq" when empty), as UTF-8 with BOM when the exchange
    /// file was UTF-8, else in the ANSI code page. The file is replaced in one step: after
    /// a failure (see FileError()) it is exactly as it was, never partly written.
    /// Returns whether the file was written.
    [[nodiscard]] bool SaveTempFile(const std::u16string& fn);
    /// As above; lostLines receives the positions in Commands() (0-based, ascending) of the
    /// lines the file's encoding could not hold unchanged (written with "?" in the ANSI
    /// code page, U+FFFD in UTF-8). Example: u"\u00e9" saved in CP932 is reported.
    [[nodiscard]] bool SaveTempFile(const std::u16string& fn, std::vector<int32_t>& lostLines);

    // --- attribute commands (sent only when the value changes or its flag is set) ---

    /// Layer group 0..15 in hexadecimal; a sent group makes the next S_Lay go out too.
    /// A group outside 0..15 is refused: nothing is sent, the group in force stays.
    /// Example: jg.S_LGrp(10) sends "lgA"; jg.S_LGrp(16) sends nothing.
    void S_LGrp(int32_t lgrp);
    /// Layer 0..15 in hexadecimal; outside that, refused as S_LGrp. Example: jg.S_Lay(15) sends "lyF".
    void S_Lay(int32_t lay);
    /// mode 1: col is a compact colour code converted by ConvCol; otherwise a host colour.
    /// Example: jg.S_Col(5, 0) sends "lc5", jg.S_Col(10, 1) sends "lc101".
    void S_Col(int32_t col, int32_t mode);
    void S_Col(int32_t col, Mode mode) { S_Col(col, Number(mode)); }
    void S_Col(Colour col, Mode mode) { S_Col(Number(col), Number(mode)); }
    /// Line type; mode 1 converts a compact code. Example: jg.S_Ltp(19, 1) sends "lt31".
    void S_Ltp(int32_t ltp, int32_t mode);
    void S_Ltp(int32_t ltp, Mode mode) { S_Ltp(ltp, Number(mode)); }
    void S_Ltp(LineType ltp, Mode mode) { S_Ltp(Number(ltp), Number(mode)); }
    /// Sent only when the exchange file held a width record; -1 means the host's width,
    /// values outside 0..30000 are 0. Example: jg.S_Wid(3) sends "lw3".
    void S_Wid(int32_t wid);
    /// Text kind 1..10, or kind 0 with explicit sizes and colour; other kinds mean the
    /// host's. Example: jg.S_Mjs(0, 2.5, 2.5, 0, 2, 0) sends "cn0 2.5 2.5 0 2".
    void S_Mjs(int32_t mjs, double mw, double mh, double md, int32_t col, int32_t mode);
    void S_Mjs(int32_t mjs, double mw, double mh, double md, int32_t col, Mode mode)
    {
        S_Mjs(mjs, mw, mh, md, col, Number(mode));
    }
    void S_Mjs(int32_t mjs, double mw, double mh, double md, Colour col, Mode mode)
    {
        S_Mjs(mjs, mw, mh, md, Number(col), Number(mode));
    }
    /// Text base point 0..8 (others are 0). Example: jg.S_Mbs(4) sends "cc4".
    void S_Mbs(int32_t mbs);
    /// Font; empty or "<>" is the host's. Example: jg.S_Font(u"MS Mincho") sends "cn\"$MS Mincho".
    void S_Font(const std::u16string& fnt);
    /// Point colour. Example: jg.S_PCol(3, 0) sends "pn3".
    void S_PCol(int32_t col, int32_t mode);
    void S_PCol(int32_t col, Mode mode) { S_PCol(col, Number(mode)); }
    void S_PCol(Colour col, Mode mode) { S_PCol(Number(col), Number(mode)); }
    /// Solid colour as packed RGB (outside 24 bits: 0); also makes 10 the line colour.
    /// Example: jg.S_SCol(255) sends "lc10 255".
    void S_SCol(int32_t col);
    /// S_SCol of r + g * 256 + b * 65536, each component outside 0..255 taken as 0.
    void S_SColRGB(int32_t r, int32_t g, int32_t b);
    /// Attribute bits for the next entity: "z1".."z5" (never "z4" together with "z5").
    void S_Attr(int32_t att);
    void S_Attr(bool at1, bool at2, bool at3, bool at4, bool at5); ///< the same as five switches
    void S_Attr(int32_t at1, int32_t at2, int32_t at3, int32_t at4, int32_t at5); ///< nonzero: on
    /// The host's current group, layer, colour, line type and width (CurLGrp, CurLay, CurCol,
    /// CurLtp, CurWid), for a command that draws as the user draws now: S_LGrp, S_Lay,
    /// S_Col and S_Ltp with mode Mode::Host, and S_Wid, each sent as those send it.
    /// Example: right after S_Init with the defaults it sends "lg0", "ly0", "lc1", "lt1".
    void S_CurAttr();

    // --- entity commands -------------------------------------------------------------

    /// A point: "pt x y". Example: jg.S_Ten(2.5, 0) sends "pt 2.5 0".
    void S_Ten(double x, double y);
    /// A mark: "pt x y bai ang cod"; cod outside -7..11 is replaced by -3, |bai| <= 1e-10 by 1.
    void S_Mark(double x, double y, double bai, double ang, int32_t cod);
    /// A line: its four numbers, no keyword; not sent when the points coincide (1e-10).
    /// Example: jg.S_Line(0, 0, 10, 0) sends "0 0 10 0".
    void S_Line(double x1, double y1, double x2, double y2);
    /// "pl" and "#": the lines sent between them form one polyline.
    void S_PLineStart();
    void S_PLineEnd(); ///< "#"
    /// Collects one segment for S_PLine; sends nothing.
    void S_PLineSet(double px1, double py1, double px2, double py2);
    /// Empties the collected segments.
    void S_PLineReset();
    /// Sends the collected segments: one as a plain line, more between "pl" and "#".
    void S_PLine();
    /// Example: jg.S_Circle(5, 5, 2.5) sends "ci 5 5 2.5"; radii of 1e-10 or less are not sent.
    void S_Circle(double x, double y, double r);
    /// An arc of an ellipse: h is the axis ratio (1: circular), ka the tilt, angles in degrees.
    /// Not sent for r <= 1e-10 or |h| <= 1e-10 (A_Arc stores the latter as circular).
    /// Example: jg.S_Arc(0, 0, 10, 0, 90, 1, 0) sends "ci 0 0 10 0 90 1 0".
    void S_Arc(double x, double y, double r, double sa, double ea, double h, double ka);
    /// A text: the placement line with keyword "ch", "cv", ... by no, then m as its own line
    /// (line breaks in m become spaces). Blank texts and a zero direction are not sent.
    /// Example: jg.S_Text(0, 1, 2, 1, 0, u"note") sends "ch 1 2 1 0 \"" and "note".
    void S_Text(int32_t no, double x1, double y1, double x2, double y2, const std::u16string& m);
    void S_Text(Keyword no, double x1, double y1, double x2, double y2, const std::u16string& m)
    {
        S_Text(Number(no), x1, y1, x2, y2, m);
    }
    /// A dimension: "msg", its line, its "cs" text placement and the text; a blank m is the
    /// line's length to ten decimals. Example: over (0, 0)-(3, 4) with m empty the text is "5".
    void S_Dim(double lx1, double ly1, double lx2, double ly2, double tx1, double ty1, double tx2,
               double ty2, const std::u16string& m);
    /// Solids with two, three or four corners ("sl"); coinciding corners are not sent, and
    /// a four-corner solid with one doubled corner goes out as a triangle.
    void S_Solid2(double x1, double y1, double x2, double y2);
    void S_Solid3(double x1, double y1, double x2, double y2, double x3, double y3); ///< triangle
    /// Corners 1-3 or 2-4 coinciding: nothing; another doubled corner: the triangle left.
    void S_Solid4(double x1, double y1, double x2, double y2, double x3, double y3, double x4,
                  double y4);
    /// Circular solids "sc" (codes 0, 5, 100, -1) and "se" (codes 0, 100); refused for
    /// r <= 1e-10, |h| <= 1e-10 or another code.
    void S_SolidC(double x, double y, double r, double h, double ka, double sa, double da, int32_t cod);
    /// "se": as S_SolidC with the codes 0 and 100.
    void S_SolidD(double x, double y, double r, double h, double ka, double sa, double da, int32_t cod);
    /// Ring solids "so" and "sg" with inner radius ri below r - 1e-10; refused otherwise and
    /// for r or ri <= 1e-10, |h| <= 1e-10.
    void S_SolidO(double x, double y, double r, double h, double ka, double sa, double da, double ri);
    /// "sg": as S_SolidO.
    void S_SolidG(double x, double y, double r, double h, double ka, double sa, double da, double ri);

    // --- re-emission of the stored drawing ---------------------------------------------

    /// Sends every stored entity (blocks excepted) in index order. a1/a2 in 0..15 replace
    /// group/layer; a3..a7 replace colour, line type, width, text colour, Mbs unless -1;
    /// a8 is the solid RGB colour when a3 is 10. Returns false when the user held Esc: the
    /// lines of this re-emission are taken back (the commands sent before it stay) and the
    /// attribute state is as before it.
    /// Example: if (!jg.S_EntAll(-1, -1, -1, -1, -1, -1, -1, -1)) return 1; // stopped
    bool S_EntAll(int32_t a1, int32_t a2, int32_t a3, int32_t a4, int32_t a5, int32_t a6,
                  int32_t a7, int32_t a8);
    /// As S_EntAll, with lines of one curve number sent again as a polyline group.
    bool S_EntAllp(int32_t a1, int32_t a2, int32_t a3, int32_t a4, int32_t a5, int32_t a6,
                   int32_t a7, int32_t a8);

    // --- builders: current attributes ------------------------------------------------------
    // They store what later builders use (the same state the commands compare with) and
    // send nothing. aCol / aSCol receive the RGB value of the colour set.
    // Example: jg.A_Col(5, 0); jg.A_Line(0, 0, 1, 0);  // a line of colour 5 in the model

    void A_LGrp(int32_t lgrp);   ///< group 0..15; outside that refused, the group stays
    void A_Lay(int32_t lay);     ///< layer 0..15; outside that refused, the layer stays
    void A_Col(int32_t col, int32_t mode); ///< line colour; mode 1 converted as by S_Col
    void A_Col(int32_t col, Mode mode) { A_Col(col, Number(mode)); }
    void A_Col(Colour col, Mode mode) { A_Col(Number(col), Number(mode)); }
    void A_Ltp(int32_t ltp, int32_t mode); ///< line type; mode 1 converted as by S_Ltp
    void A_Ltp(int32_t ltp, Mode mode) { A_Ltp(ltp, Number(mode)); }
    void A_Ltp(LineType ltp, Mode mode) { A_Ltp(Number(ltp), Number(mode)); }
    void A_Wid(int32_t wid);     ///< -1: CurWid; outside 0..30000 replaced by 0
    /// Text kind; outside 0..10 replaced by CurMjs (and the host's sizes when that is 0).
    void A_Mjs(int32_t mjs, double mw, double mh, double md, int32_t col, int32_t mode);
    void A_Mjs(int32_t mjs, double mw, double mh, double md, int32_t col, Mode mode)
    {
        A_Mjs(mjs, mw, mh, md, col, Number(mode));
    }
    void A_Mjs(int32_t mjs, double mw, double mh, double md, Colour col, Mode mode)
    {
        A_Mjs(mjs, mw, mh, md, Number(col), Number(mode));
    }
    void A_Mbs(int32_t mbs);     ///< base point; outside 0..8 replaced by 0
    void A_Font(const std::u16string& fnt); ///< empty or "<>" replaced by CurFont
    void A_PCol(int32_t col, int32_t mode); ///< point colour; mode 1 converted as by S_Col
    void A_PCol(int32_t col, Mode mode) { A_PCol(col, Number(mode)); }
    void A_PCol(Colour col, Mode mode) { A_PCol(Number(col), Number(mode)); }
    void A_SCol(int32_t col);    ///< solid RGB; outside 24 bits replaced by 0
    void A_SColRGB(int32_t r, int32_t g, int32_t b); ///< components outside 0..255 replaced by 0
    void A_Attr(int32_t att);    ///< bits for every following entity; 8 dropped with 16

    // --- builders: entities (degenerate geometry is not added) ----------------------------
    // Each appends one record with the current attributes and one entry to EntNo; the same
    // tolerance as the commands. S_EntAll sends them like entities read from the file.

    void A_Line(double ax1, double ay1, double ax2, double ay2); ///< refused as S_Line
    void A_Ten(double ax, double ay); ///< a point in the point colour
    void A_Mark(double ax, double ay, double abai, double aang, int32_t acod); ///< as S_Mark
    void A_Circle(double ax, double ay, double ar); ///< refused as S_Circle
    /// Refused for r <= 1e-10. Unlike S_Arc, a vanishing ratio (|h| <= 1e-10) is not refused
    /// but stored as 1, a circular arc: a ratio left at 0 reads as "no ellipse" in a record,
    /// while a command must never hand the host an ellipse without a second axis.
    /// Example: jg.A_Arc(0, 0, 5, 0, 90, 0, 0) stores he == 1.
    void A_Arc(double ax, double ay, double ar, double asa, double aea, double ah, double aka);
    /// Refused as S_Text; ano outside 0..9 replaced by 0.
    void A_Text(int32_t ano, double ax1, double ay1, double ax2, double ay2, const std::u16string& am);
    void A_Text(Keyword ano, double ax1, double ay1, double ax2, double ay2, const std::u16string& am)
    {
        A_Text(Number(ano), ax1, ay1, ax2, ay2, am);
    }
    /// Refused as S_Dim; a blank m becomes the line's length to ten decimals.
    void A_Dim(double lx1, double ly1, double lx2, double ly2, double tx1, double ty1, double tx2,
               double ty2, const std::u16string& m);
    void A_Solid2(double ax1, double ay1, double ax2, double ay2); ///< refused as S_Solid2
    void A_Solid3(double ax1, double ay1, double ax2, double ay2, double ax3, double ay3); ///< as S_Solid3
    /// Reduced or refused as S_Solid4.
    void A_Solid4(double ax1, double ay1, double ax2, double ay2, double ax3, double ay3,
                  double ax4, double ay4);
    /// Refused as S_SolidC.
    void A_SolidC(double ax, double ay, double ar, double ah, double aka, double asa, double ada,
                  int32_t acod);
    /// Refused as S_SolidD.
    void A_SolidD(double ax, double ay, double ar, double ah, double aka, double asa, double ada,
                  int32_t acod);
    /// Refused as S_SolidO.
    void A_SolidO(double ax, double ay, double ar, double ah, double aka, double asa, double ada,
                  double ari);
    /// Refused as S_SolidG.
    void A_SolidG(double ax, double ay, double ar, double ah, double aka, double asa, double ada,
                  double ari);

private:
    friend struct detail::RecordReader;
    friend struct detail::Access;

    /// Every attribute command's next value goes out, whatever was read or sent before.
    void ArmWriter();
    /// OpenTempFile, or OpenCommandFile when `commands` is true.
    bool Load(const std::u16string& fn, bool commands);
    void SizeTables();
    void SwapFields(TJGdata& other) noexcept;

    // The attribute state shared by reader, writer and builders: what the following
    // entities take while reading and building, what was sent last while writing. One
    // struct, so that a re-emission stopped by Esc puts it back as it was before.
    struct TState {
        // "Send the next value even if unchanged".
        bool FlgLGrp = true, FlgLay = true, FlgCol = true, FlgLtp = true, FlgWid = true;
        bool FlgMjs = true, FlgMbs = true, FlgFont = true, FlgPCol = true, FlgSCol = true;
        // The reader's: the next record of the kind is the first, the host's current setting.
        bool LearnLGrp = true, LearnLay = true, LearnCol = true, LearnLtp = true;
        bool LearnWid = true, LearnMjs = true;
        int32_t IPNo = 0;
        int32_t LGrp = 0;
        int32_t Lay = 0;
        int32_t Col = 1;
        int32_t Ltp = 1;
        int32_t Wid = 0;
        int32_t Mjs = 1;
        double MjsW = 2.0, MjsH = 2.0, MjsD = 0.0;
        int32_t MjsC = 1;
        int32_t Mbs = 0;
        std::u16string Font;
        int32_t Attr = 0;
        int32_t CrvNo = 0;
        bool CrvFl = false;
        bool DimFl = false;
        int32_t PtCol = 1;
        int32_t SlCol = 0;
    };
    TState w;


private:
    TFileError fileError_ = TFileError::None;
    uint32_t fileErrorCode_ = 0;

    void AddEntNo(int32_t yn, int32_t no);
    void GetCurAttr(TJwwEntAttr& att);
    /// Appends one record of kind yn to its array: index entry, growth, attributes in force.
    template <typename T>
    T& AppendEntity(int32_t yn, std::vector<T>& array, int32_t& count);
    /// Fills a text record (after its attributes) with keyword code no, placement and
    /// string, and the base point, kind, sizes, colour and font in force.
    void FillText(TJwwEntText& text, int32_t no, double x1, double y1, double x2, double y2,
                  std::u16string_view st) const;
    int32_t ConvCol(int32_t col);
    int32_t ConvLtp(int32_t ltp);
    /// The mode argument of the colour and line-type operations: 1 converts a compact code,
    /// any other mode takes a host number as it stands.
    int32_t ColourOfMode(int32_t col, int32_t mode) { return mode == 1 ? ConvCol(col) : col; }
    int32_t LineTypeOfMode(int32_t ltp, int32_t mode) { return mode == 1 ? ConvLtp(ltp) : ltp; }
    int32_t ColToRGB(int32_t col);

    void ParseLine(const std::u16string& s);

    void S_EntLine(int32_t no, int32_t a1, int32_t a2, int32_t a3, int32_t a4, int32_t a5);
    void S_EntLineP(int32_t no, int32_t p, int32_t& plState, int32_t a1, int32_t a2, int32_t a3,
                    int32_t a4, int32_t a5);
    void S_EntCircle(int32_t no, int32_t a1, int32_t a2, int32_t a3, int32_t a4, int32_t a5);
    void S_EntArc(int32_t no, int32_t a1, int32_t a2, int32_t a3, int32_t a4, int32_t a5);
    void S_EntText(int32_t no, int32_t a1, int32_t a2, int32_t a6, int32_t a7);
    void S_EntPnt(int32_t no, int32_t a1, int32_t a2, int32_t a3, int32_t a5);
    void S_EntMark(int32_t no, int32_t a1, int32_t a2, int32_t a3, int32_t a5);
    void S_EntDim(int32_t no, int32_t a1, int32_t a2, int32_t a3, int32_t a4, int32_t a5,
                  int32_t a6, int32_t a7);
    void S_EntSld2(int32_t no, int32_t a1, int32_t a2, int32_t a3, int32_t a8, int32_t a5);
    void S_EntSld3(int32_t no, int32_t a1, int32_t a2, int32_t a3, int32_t a8);
    void S_EntSld4(int32_t no, int32_t a1, int32_t a2, int32_t a3, int32_t a8);
    void S_EntSldC(int32_t no, int32_t a1, int32_t a2, int32_t a3, int32_t a8);
    void S_EntSldE(int32_t no, int32_t a1, int32_t a2, int32_t a3, int32_t a8, int32_t a5);
    void S_EntSldO(int32_t no, int32_t a1, int32_t a2, int32_t a3, int32_t a8);
    void S_EntSldG(int32_t no, int32_t a1, int32_t a2, int32_t a3, int32_t a8);
    // Esc during a re-emission: the buffer back to `lines` lines, the state to `state`.
    void TakeBack(int32_t lines, const TState& state);
    // The re-emitter of the entity at position i of the index (blocks send nothing).
    void S_EntByIndex(int32_t i, int32_t a1, int32_t a2, int32_t a3, int32_t a4, int32_t a5,
                      int32_t a6, int32_t a7, int32_t a8);
};

} // namespace JwwGaibu
