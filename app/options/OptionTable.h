// Every division option described once: its name on the command line, its lines in the
// settings file, where it lives in DivisionOptions, its control in the dialog and its
// Japanese words. Both programs' command line, the usage texts, the settings file and the
// dialog (its controls and its one handler for them) all read this table, so an option is
// a row here and its meaning in the division.
#pragma once

#include "app/division/DivisionOptions.h"

#include <cstddef>
#include <iterator>
#include <optional>
#include <span>
#include <string_view>
#include <type_traits>

namespace app {

enum class OptionKind {
    Flag,   // on or off: --ends
    Count,  // a number from kMinCount to kMaxCount, whole unless the row has a fraction: --count N
    Length, // a finite length greater than 0: --pitch L
    Word,   // one of the row's words: --from W
    Words,  // any of the row's words but none, joined by commas: --kinds lines,arcs
};

// Where the option's value lives in DivisionOptions: the member of its kind. A word is kept
// as its enumeration's number, through the accessors that WordMember makes.
struct OptionField {
    bool DivisionOptions::*flag = nullptr;
    int32_t DivisionOptions::*count = nullptr;
    double DivisionOptions::*fraction = nullptr; // a count's, when it may be no whole number
    double DivisionOptions::*length = nullptr;
    int (*word)(const DivisionOptions&) = nullptr;
    void (*setWord)(DivisionOptions&, int) = nullptr;
    uint32_t DivisionOptions::*set = nullptr; // Words: each word's value is a bit of it
};

template <auto Member>
constexpr OptionField WordMember()
{
    using Enum = std::remove_cvref_t<decltype(std::declval<DivisionOptions&>().*Member)>;
    return {.word = [](const DivisionOptions& o) { return static_cast<int>(o.*Member); },
            .setWord = [](DivisionOptions& o, int value) { o.*Member = static_cast<Enum>(value); }};
}

// One of a word option's words; the first is the default (of a set of words, the member's
// default says which are in it).
struct OptionWord {
    std::u16string_view word = {};    // on the command line and in the settings file
    std::u16string_view alias = {};   // also read for it (never written)
    int value = 0;                    // the member's value (of a set: its bit)
    std::string_view control = {};    // its radio button in the dialog (of a set: its check box)
    std::u16string_view caption = {}; // the button's caption, "&" before the mnemonic
};

struct OptionRow {
    // The command line: "--name" (also "/name" on Windows), "--name VALUE" or "--name=VALUE".
    std::u16string_view name = {};
    OptionKind kind = OptionKind::Flag;
    std::u16string_view placeholder = {}; // the value in the usage: "N"
    std::u16string_view help = {};        // the usage's line; "\n" goes on in the same column
    std::u16string_view title = {};       // what the messages call the value: "ピッチ"

    // The division.
    OptionField field = {};
    std::optional<DivisionMode> mode = {};  // it chooses how to divide: one such option only
    std::u16string_view onlyWith = {};      // the mode option it belongs to, if only to one (greyed out under another)
    std::span<const OptionWord> words = {}; // a word option's words

    // The settings file: "key=value" lines after the first three. The count's text is the
    // classic third line and a mode is the "mode" line, with the mode option's name.
    std::u16string_view key = {};     // the flag, the check box or the word
    std::u16string_view textKey = {}; // the text typed for it
    bool classic = false;             // among the lines every version writes; else only when used

    // The dialog: a check box, a mode's radio button (its value goes into the top box, kEdit1)
    // or a word option's panel of radio buttons; an edit box of its own and its label. A set
    // of words is its words' check boxes in a row under the label `boxLabel` (`boxCaption`).
    std::string_view control = {};
    std::u16string_view caption = {};    // the control's caption, "&" before the mnemonic
    std::string_view box = {};           // greyed out, with its label, while the check box is off
    std::string_view boxLabel = {};
    std::u16string_view boxCaption = {}; // what the box's label says (a mode: the top box's label)
};

inline constexpr OptionWord kPlacementWords[] = {
    {.word = u"start", .value = static_cast<int>(PitchFrom::Start), .control = "RadioButton4",
     .caption = u"始点から (&S)"},
    {.word = u"end", .value = static_cast<int>(PitchFrom::End), .control = "RadioButton5",
     .caption = u"終点から (&F)"},
    {.word = u"centre", .alias = u"center", // the American spelling is as clear
     .value = static_cast<int>(PitchFrom::Centre), .control = "RadioButton6", .caption = u"中央振り分け (&R)"},
    {.word = u"nearest", .value = static_cast<int>(PitchFrom::Nearest), .control = "RadioButton7",
     .caption = u"基準点に近い端から (&G)"},
};

inline constexpr OptionWord kKindWords[] = {
    {.word = u"lines", .value = kLines, .control = "CheckBox14", .caption = u"線 (&L)"},
    {.word = u"circles", .value = kCircles, .control = "CheckBox15", .caption = u"円 (&I)"},
    {.word = u"arcs", .value = kArcs, .control = "CheckBox16", .caption = u"弧 (&O)"},
};

// In the order of the usage text and of the settings file's lines.
inline constexpr OptionRow kOptionRows[] = {
    {.name = u"count", .kind = OptionKind::Count, .placeholder = u"N", .help = u"各図形を N 等分します。4.5 のような小数なら、始点から\n"
                                                                               u"長さ÷N ごとに点を打ち、余りは終点側",
     .title = u"分割数",
     .field = {.count = &DivisionOptions::count, .fraction = &DivisionOptions::fraction}, .mode = DivisionMode::EqualParts,
     .control = "RadioButton1", .caption = u"分割数 (&C)", .boxCaption = u"分割数"},
    {.name = u"pitch", .kind = OptionKind::Length, .placeholder = u"L",
     .help = u"始点から距離 L ごとに点を打ちます (L > 0、実寸 mm)", .title = u"ピッチ",
     .field = {.length = &DivisionOptions::pitch}, .mode = DivisionMode::Pitch, .textKey = u"pitch",
     .classic = true, .control = "RadioButton2", .caption = u"ピッチ (&P)", .boxCaption = u"ピッチ（実寸）"},
    {.name = u"from", .kind = OptionKind::Word, .placeholder = u"W",
     .help = u"ピッチの点の位置: start 始点から (既定)、end 終点から、\n"
             u"centre 中央振り分け (両端の余りを等しく)、nearest 指示した基準点に\n"
             u"近い端から。始点は線なら左端 (垂直なら下端)、円弧は始まりの角度の端。\n"
             u"円など閉じた図形は始点から",
     .field = WordMember<&DivisionOptions::from>(), .onlyWith = u"pitch", .words = kPlacementWords,
     .key = u"from", .control = "Panel4"},
    {.name = u"max-pitch", .kind = OptionKind::Length, .placeholder = u"L",
     .help = u"間隔が L 以下になる最少の数で各図形を等分します (L > 0、実寸 mm)", .title = u"最大間隔",
     .field = {.length = &DivisionOptions::maxSpacing}, .mode = DivisionMode::MaxSpacing,
     .textKey = u"max-pitch", .control = "RadioButton3", .caption = u"最大間隔 (&M)", .boxCaption = u"最大間隔（実寸）"},
    {.name = u"arc-length", .help = u"楕円・楕円弧を弧長で等分します",
     .field = {.flag = &DivisionOptions::arcLength}, .key = u"arc-length", .classic = true,
     .control = "CheckBox1", .caption = u"楕円は弧長で等分 (&E)"},
    {.name = u"equal-angle", .help = u"楕円・楕円弧を中心から見た角度で等分します (分割数のみ、\n"
                                     u"--arc-length より優先)",
     .field = {.flag = &DivisionOptions::equalAngle}, .key = u"equal-angle", .control = "CheckBox9",
     .caption = u"楕円は中心角で等分 (&A)"},
    {.name = u"ends", .help = u"線と円弧の始点と終点にも点を打ちます", .field = {.flag = &DivisionOptions::ends},
     .key = u"ends", .classic = true, .control = "CheckBox2", .caption = u"端点にも点を置く (&T)"},
    {.name = u"chains", .help = u"つながった線と円弧を 1 本の経路として分割します",
     .field = {.flag = &DivisionOptions::chains}, .key = u"chains", .classic = true, .control = "CheckBox3",
     .caption = u"つながった線を一本として扱う (&J)"},
    {.name = u"curves", .help = u"ホストの曲線 (同じ曲線の、つながった線) を 1 本の経路として分割します",
     .field = {.flag = &DivisionOptions::curves}, .key = u"curves", .control = "CheckBox13",
     .caption = u"曲線は一本として扱う (&V)"},
    {.name = u"ticks", .kind = OptionKind::Length, .placeholder = u"LEN",
     .help = u"点の代わりに、曲線に直交する長さ LEN (実寸 mm) の短い線 (目盛り) を引きます", .title = u"目盛りの長さ",
     .field = {.length = &DivisionOptions::tick}, .key = u"ticks", .textKey = u"tick", .control = "CheckBox4",
     .caption = u"点の代わりに目盛り線を引く (&K)", .box = "Edit2", .boxLabel = "Label3",
     .boxCaption = u"目盛り線の長さ"},
    {.name = u"unique", .help = u"すでに書いた点と同じ位置 (差 1e-10 以内) の点や目盛りを書きません",
     .field = {.flag = &DivisionOptions::unique}, .key = u"unique", .control = "CheckBox5",
     .caption = u"同じ位置には 1 つだけ (&U)"},
    {.name = u"split", .help = u"点を打つ代わりに、線・円・円弧を分割点で切断して書き直します\n"
                              u"(選んだほかの図形はそのまま書き戻します。目盛り・端点とは併用できません)",
     .field = {.flag = &DivisionOptions::split}, .key = u"split", .control = "CheckBox6",
     .caption = u"線・円・弧を点で切断する (&X)"},
    {.name = u"between",
     .help = u"2 本の線か 2 つの円・円弧の間を分け、間に線・円・円弧を書きます\n"
             u"(指示した 2 つ、なければ選んだ 2 つ。--count か --max-pitch で)",
     .field = {.flag = &DivisionOptions::between}, .key = u"between", .control = "CheckBox7",
     .caption = u"2 つの間を分割 (&B)"},
    {.name = u"two-points", .help = u"指示した 1 点目と 2 点目を結ぶ線分を分割します (図形は要りません)",
     .field = {.flag = &DivisionOptions::twoPoints}, .key = u"two-points", .control = "CheckBox8",
     .caption = u"指示した 2 点の間を分割 (&W)"},
    {.name = u"kinds", .kind = OptionKind::Words, .placeholder = u"W,...",
     .help = u"分割する図形: lines 線、circles 円、arcs 円弧・楕円を , で区切って\n"
             u"(既定: すべて)。ほかの図形はそのまま",
     .title = u"図形の種類", .field = {.set = &DivisionOptions::kinds}, .words = kKindWords, .key = u"kinds",
     .boxLabel = "Label4", .boxCaption = u"分割する図形"},
};

inline constexpr size_t kOptionCount = std::size(kOptionRows);

// The row of that name; kOptionCount for none.
constexpr size_t OptionIndex(std::u16string_view name)
{
    size_t i = 0;
    while (i < kOptionCount && kOptionRows[i].name != name)
        ++i;
    return i;
}

// The row of that name, which must exist (a name that is not there does not compile where
// it is a constant).
constexpr const OptionRow& OptionNamed(std::u16string_view name)
{
    return kOptionRows[OptionIndex(name)];
}

namespace detail {

// What the readers rely on: names and keys given once, the division's default mode is a
// mode option's, a partner is a mode option, each row has what its kind needs.
constexpr bool OptionTableHolds()
{
    bool defaultMode = false;
    for (size_t i = 0; i < kOptionCount; ++i) {
        const OptionRow& row = kOptionRows[i];
        for (size_t j = 0; j < i; ++j) {
            const OptionRow& other = kOptionRows[j];
            if (other.name == row.name || (!row.key.empty() && (other.key == row.key || other.textKey == row.key))
                || (!row.textKey.empty() && (other.key == row.textKey || other.textKey == row.textKey))
                || (!row.control.empty() && other.control == row.control))
                return false;
        }
        defaultMode = defaultMode || row.mode == DivisionOptions{}.mode;
        if (row.key == u"mode" || row.textKey == u"mode")
            return false;
        if (!row.onlyWith.empty() && (OptionIndex(row.onlyWith) == kOptionCount || !OptionNamed(row.onlyWith).mode))
            return false;
        const OptionField& f = row.field;
        // A word's accessors come from WordMember; testing their pointers here is no
        // constant expression under the undefined-behaviour sanitizer.
        const bool fits = row.kind == OptionKind::Flag     ? f.flag != nullptr
                          : row.kind == OptionKind::Count  ? f.count != nullptr && row.mode
                          : row.kind == OptionKind::Length ? f.length != nullptr
                          : row.kind == OptionKind::Words  ? f.set != nullptr && !row.words.empty()
                                                           : !row.words.empty();
        if (!fits || (row.mode && row.control.empty()))
            return false;
    }
    return defaultMode;
}

} // namespace detail

static_assert(detail::OptionTableHolds(), "the option table names something twice or misses a part");

} // namespace app
