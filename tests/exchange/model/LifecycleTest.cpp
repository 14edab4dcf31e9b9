// The traps of the object's life cycle: S_Init after loading, views sized by the counts,
// DataFree followed by more work, and moving a whole exchange.
#include "CallersView.h"
#include "JwwGaibu.h"
#include "SentLines.h"
#include "TestFiles.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

using JwwGaibu::TJGdata;
using vemo_test::ScratchDir;
using vemo_test::ToProgramPath;

namespace {

// Settings and one entity of most kinds; colour 5 is the host's current colour.
const std::string kDrawing = "\xEF\xBB\xBF"
                             "hzs 420 297\r\nlg2\r\nly3\r\nlc5\r\nlt1\r\n"
                             "0 0 10 0\r\npl\r\n1 1 2 2\r\n2 2 3 1\r\n#\r\n"
                             "ci 5 5 2.5\r\nci 0 0 4 0 90 0.5 30\r\ncn2\r\nch 1 1 1 0 \"\xE9\x95\xB7\xE3\x81\x95\r\n"
                             "pn3\r\npt 1 2\r\npt 1 2 2 45 -3\r\nmsg\r\n0 0 3 4\r\ncs 0 0 1 0 \"5\r\n"
                             "lc10 255\r\nsl 0 0 5 5\r\nsl 0 0 1 0 0 1\r\nsc 1 2 3 1 0 0 360 0\r\n";

using vemo_test::Lines;
using vemo_test::SentLines;

// Everything a caller can observe of a loaded model: its re-emission and its settings.
Lines Observe(TJGdata& jg)
{
    jg.S_Init();
    jg.S_EntAllp(-1, -1, -1, -1, -1, -1, -1, -1);
    Lines seen = SentLines(jg);
    seen.push_back(jg.ZumenFile + u"|" + MyFunc::DToStr(jg.ZumenXsize) + u"|" +
                   MyFunc::IToStr(jg.CurCol) + u"|" + MyFunc::IToStr(jg.EntN) + u"|" +
                   (jg.MojiCode ? u"utf8" : u"ansi"));
    return seen;
}

class Lifecycle : public testing::Test {
protected:
    void SetUp() override { vemo_test::WriteBytes(dir_ / "JWC_TEMP.TXT", kDrawing); }
    std::u16string File() const { return ToProgramPath(dir_ / "JWC_TEMP.TXT"); }
    ScratchDir dir_;
};

TEST_F(Lifecycle, ViewsAreSizedByTheCountsNotTheArrays)
{
    TJGdata jg;
    ASSERT_TRUE(jg.OpenTempFile(File()));
    jg.S_Init();
    EXPECT_EQ(jg.EntLine.size(), 1000u); // the growth block
    EXPECT_EQ(jg.Lines().size(), 3u);
    EXPECT_EQ(jg.Circles().size(), 1u);
    EXPECT_EQ(jg.Arcs().size(), 1u);
    EXPECT_EQ(jg.Texts().size(), 1u);
    EXPECT_EQ(jg.Points().size(), 1u);
    EXPECT_EQ(jg.Marks().size(), 1u);
    EXPECT_EQ(jg.Dims().size(), 1u);
    EXPECT_EQ(jg.Solids2().size(), 1u);
    EXPECT_EQ(jg.Solids3().size(), 1u);
    EXPECT_EQ(jg.SolidsC().size(), 1u);
    EXPECT_TRUE(jg.Solids4().empty());
    EXPECT_TRUE(jg.Blocks().empty());
    EXPECT_EQ(jg.Index().size(), static_cast<size_t>(jg.EntN));

    // A range-for visits what was read, not the spare elements of the block.
    int visited = 0;
    for (const JwwGaibu::TJwwEntLine& line : jg.Lines()) {
        EXPECT_GT(MyFunc::GetLength(line.x1, line.y1, line.x2, line.y2), 0.0);
        ++visited;
    }
    EXPECT_EQ(visited, 3);
    EXPECT_EQ(jg.Texts()[0].st, u"\u9577\u3055");

    EXPECT_TRUE(jg.Commands().empty());
    jg.SendMem(u"bz");
    jg.S_Ten(1, 2);
    EXPECT_EQ(SentLines(jg), (Lines{u"bz", u"pt 1 2"}));
    EXPECT_EQ(jg.t_Mem.size(), 1000u);
}

// A load arms the writer, in every build: the reader's last colour (10) and the host's
// current one (5) go out, and re-emission sends what it sends after S_Init, which is
// harmless once more.
TEST_F(Lifecycle, ALoadArmsTheWriter)
{
    const auto load = [this] {
        TJGdata jg;
        EXPECT_TRUE(jg.OpenTempFile(File()));
        return jg;
    };
    TJGdata jg = load();
    EXPECT_EQ(jg.CurCol, 5);
    EXPECT_EQ(jg.CurLGrp, 2);
    jg.S_Col(10, 0);
    jg.S_Col(5, 0);
    EXPECT_EQ(SentLines(jg), (Lines{u"lc10", u"lc5"}));

    TJGdata unarmed = load();
    EXPECT_TRUE(unarmed.S_EntAll(-1, -1, -1, -1, -1, -1, -1, -1));
    TJGdata armed = load();
    armed.S_Init();
    armed.S_Init();
    EXPECT_TRUE(armed.S_EntAll(-1, -1, -1, -1, -1, -1, -1, -1));
    EXPECT_EQ(SentLines(unarmed), SentLines(armed));
    EXPECT_GT(SentLines(armed).size(), 20u);

    // A missing file arms the writer too.
    TJGdata fresh;
    EXPECT_FALSE(fresh.OpenTempFile(File() + u".missing"));
    fresh.S_Col(1, 0);
    EXPECT_EQ(SentLines(fresh), Lines{u"lc1"});
}

TEST_F(Lifecycle, DataFreeLeavesAnObjectThatTakesMoreWork)
{
    TJGdata jg;
    ASSERT_TRUE(jg.OpenTempFile(File()));
    jg.S_Init();
    jg.S_Ten(1, 1);
    jg.DataFree();
    EXPECT_TRUE(jg.Lines().empty());
    EXPECT_TRUE(jg.Commands().empty());
    // The memory goes back: a caller frees a large drawing to use the memory elsewhere.
    EXPECT_EQ(jg.EntNo.capacity(), 0u);
    EXPECT_EQ(jg.EntLine.capacity(), 0u);
    EXPECT_EQ(jg.EntSldC.capacity(), 0u);
    EXPECT_EQ(jg.t_Mem.capacity(), 0u);
    EXPECT_EQ(jg.LayName.capacity(), 0u);
    EXPECT_EQ(jg.IPoints.capacity(), 0u);

    // Builders and commands start on empty arrays again.
    jg.A_Line(0, 0, 1, 0);
    jg.A_Circle(0, 0, 1);
    jg.S_Ten(2, 2);
    ASSERT_EQ(jg.Lines().size(), 1u);
    EXPECT_EQ(jg.Lines()[0].x2, 1.0);
    EXPECT_EQ(jg.EntN, 2);
    EXPECT_EQ(jg.EntLine.size(), 1000u);
    EXPECT_EQ(SentLines(jg), Lines{u"pt 2 2"});

    // A file read after DataFree fills the tables again.
    jg.DataFree();
    ASSERT_TRUE(jg.OpenTempFile(File()));
    EXPECT_EQ(jg.Lines().size(), 3u);
    EXPECT_EQ(jg.IPoints.size(), 100u);

    jg.DataFree();
    jg.DataInit();
    EXPECT_EQ(jg.EntN, 0);
    EXPECT_EQ(jg.LayName.size(), 256u);
}

TEST_F(Lifecycle, MovingTakesTheWholeExchangeAndLeavesANewObject)
{
    TJGdata reference;
    ASSERT_TRUE(reference.OpenTempFile(File()));
    const Lines expected = Observe(reference);

    TJGdata loaded;
    ASSERT_TRUE(loaded.OpenTempFile(File()));
    TJGdata moved(std::move(loaded));
    EXPECT_EQ(Observe(moved), expected);
    // The source is as new: empty, with the defaults and the armed writer of a new object.
    TJGdata fresh;
    const model_test::CallersView asNew(fresh);
    EXPECT_TRUE(loaded.Lines().empty());
    model_test::ExpectSameView(model_test::CallersView(loaded), asNew);

    TJGdata assigned;
    assigned.A_Circle(0, 0, 9);
    TJGdata source;
    ASSERT_TRUE(source.OpenTempFile(File()));
    assigned = std::move(source);
    EXPECT_EQ(Observe(assigned), expected);
    EXPECT_TRUE(source.Circles().empty());
    model_test::ExpectSameView(model_test::CallersView(source), asNew);

    // Models can live in containers.
    std::vector<TJGdata> many;
    many.emplace_back();
    many.back().A_Line(0, 0, 2, 0);
    many.emplace_back();
    many.emplace_back();
    EXPECT_EQ(many[0].Lines().size(), 1u);
}

} // namespace
