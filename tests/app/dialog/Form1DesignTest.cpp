// The toolkit-free layout: docking as PlaceControls applies it, and the rules every state of
// the division dialog's design keeps (folded and, where it has details, unfolded): each
// control inside its parent, no two siblings on top of each other, every control that takes
// the focus on the Tab round once, one Default and one Cancel button, mnemonics unique.
#include "app/dialog/Form1Design.h"
#include "platform/gui/Layout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <set>
#include <span>
#include <string>
#include <vector>

namespace {

using gui::Bounds;
using gui::ControlDesign;
using gui::ControlKind;
using gui::Dock;

bool SameBounds(const Bounds& a, const Bounds& b)
{
    return a.left == b.left && a.top == b.top && a.width == b.width && a.height == b.height;
}

std::string Text(const Bounds& b)
{
    return "{" + std::to_string(b.left) + ", " + std::to_string(b.top) + ", " +
           std::to_string(b.width) + ", " + std::to_string(b.height) + "}";
}

bool Inside(const Bounds& inner, int width, int height)
{
    return inner.left >= 0 && inner.top >= 0 && inner.width > 0 && inner.height > 0 &&
           inner.left + inner.width <= width && inner.top + inner.height <= height;
}

ControlDesign Control(std::string_view name, std::string_view parent, Bounds bounds, Dock dock)
{
    ControlDesign control;
    control.name = name;
    control.parent = parent;
    control.bounds = bounds;
    control.dock = dock;
    return control;
}

gui::FormDesign Form(int width, int height, std::span<const ControlDesign> controls)
{
    gui::FormDesign design;
    design.clientWidth = width;
    design.clientHeight = height;
    design.controls = controls;
    return design;
}

bool Overlap(const Bounds& a, const Bounds& b)
{
    return a.left < b.left + b.width && b.left < a.left + a.width && a.top < b.top + b.height &&
           b.top < a.top + a.height;
}

TEST(PlaceControls, DocksTakeTheFullWidthInCreationOrderAndFillTakesTheRest)
{
    // A 200 x 100 form: a bar on top, two at the bottom, a filled middle with a child docked
    // in it, and a control that keeps its own place.
    const std::array<ControlDesign, 6> controls{{
        Control("Top", "", {5, 5, 10, 20}, Dock::Top),
        Control("Bottom1", "", {0, 0, 50, 15}, Dock::Bottom),
        Control("Middle", "", {0, 0, 1, 1}, Dock::Fill),
        Control("Bottom2", "", {0, 0, 50, 10}, Dock::Bottom),
        Control("InMiddle", "Middle", {0, 0, 0, 30}, Dock::Bottom),
        Control("Free", "Middle", {3, 4, 20, 10}, Dock::None),
    }};
    const gui::FormDesign design = Form(200, 100, controls);
    const std::vector<Bounds> placed = gui::PlaceControls(design);
    const Bounds expected[] = {
        {0, 0, 200, 20},  // Top
        {0, 85, 200, 15}, // Bottom1, at the very bottom
        {0, 20, 200, 55}, // Middle: what the three bars leave
        {0, 75, 200, 10}, // Bottom2, above Bottom1
        {0, 25, 200, 30}, // InMiddle, docked inside the filled middle's final size
        {3, 4, 20, 10},   // Free
    };
    ASSERT_EQ(placed.size(), controls.size());
    for (size_t i = 0; i < controls.size(); ++i)
        EXPECT_TRUE(SameBounds(placed[i], expected[i]))
            << controls[i].name << " at " << Text(placed[i]) << ", not " << Text(expected[i]);
}

TEST(PlaceControls, ADockNeverReachesBeyondWhatIsLeft)
{
    const std::array<ControlDesign, 3> controls{{
        Control("Top", "", {0, 0, 0, 70}, Dock::Top),
        Control("Bottom", "", {0, 0, 0, 70}, Dock::Bottom),
        Control("Fill", "", {}, Dock::Fill),
    }};
    const gui::FormDesign design = Form(50, 100, controls);
    const std::vector<Bounds> placed = gui::PlaceControls(design);
    EXPECT_TRUE(SameBounds(placed[0], {0, 0, 50, 70})) << Text(placed[0]);
    EXPECT_TRUE(SameBounds(placed[1], {0, 70, 50, 30})) << Text(placed[1]);
    EXPECT_TRUE(SameBounds(placed[2], {0, 70, 50, 0})) << Text(placed[2]);
}

// The unfolded dialog made larger: docks take the new width, every other control follows its
// anchors as its own parent grows.
TEST(PlaceControls, AGrownFormMovesAndStretchesByTheAnchors)
{
    auto anchored = [](std::string_view name, std::string_view parent, Bounds bounds, gui::Anchors a) {
        ControlDesign c = Control(name, parent, bounds, Dock::None);
        c.anchors = a;
        return c;
    };
    const std::array<ControlDesign, 6> controls{{
        Control("Bar", "", {0, 0, 0, 20}, Dock::Top),
        anchored("Area", "", {0, 20, 200, 80}, {.right = true, .bottom = true}),
        anchored("Stays", "Area", {5, 5, 30, 10}, {}),
        anchored("Picture", "Area", {5, 20, 190, 40}, {.right = true, .bottom = true}),
        anchored("Status", "Area", {5, 62, 190, 12}, {.top = false, .right = true, .bottom = true}),
        anchored("Corner", "Area", {170, 2, 25, 10}, {.left = false, .right = true}),
    }};
    const gui::FormDesign design = Form(200, 20, controls);
    const std::vector<Bounds> placed = gui::PlaceControls(design, {100, 50});
    const Bounds expected[] = {
        {0, 0, 300, 20},   // Bar: the grown width
        {0, 20, 300, 130}, // Area: both ways
        {5, 5, 30, 10},    // Stays where it was
        {5, 20, 290, 90},  // Picture: grows with Area
        {5, 112, 290, 12}, // Status: wider, and down with the bottom
        {270, 2, 25, 10},  // Corner: moves with the right edge
    };
    for (size_t i = 0; i < controls.size(); ++i)
        EXPECT_TRUE(SameBounds(placed[i], expected[i]))
            << controls[i].name << " at " << Text(placed[i]) << ", not " << Text(expected[i]);
    // Not grown: the design.
    const std::vector<Bounds> same = gui::PlaceControls(design, {});
    for (size_t i = 1; i < controls.size(); ++i)
        EXPECT_TRUE(SameBounds(same[i], controls[i].bounds)) << controls[i].name;
}

// What the user sees in one state of the dialog: the controls shown and the client area.
struct State {
    const char* name;
    bool unfolded;
};

class Form1DesignRules : public testing::TestWithParam<State> {
protected:
    const gui::FormDesign& design = app::Form1Design();
    const std::vector<Bounds> placed = gui::PlaceControls(design);

    int ClientHeight() const
    {
        return GetParam().unfolded && !design.details.empty() ? design.unfoldedClientHeight
                                                             : design.clientHeight;
    }

    int IndexOf(std::string_view name) const
    {
        for (size_t i = 0; i < design.controls.size(); ++i)
            if (design.controls[i].name == name)
                return static_cast<int>(i);
        return -1;
    }

    // Hidden while folded: the details panel and everything in it.
    bool Shown(size_t i) const
    {
        if (GetParam().unfolded || design.details.empty())
            return true;
        for (std::string_view name = design.controls[i].name; !name.empty();) {
            if (name == design.details)
                return false;
            const int at = IndexOf(name);
            name = at < 0 ? std::string_view{} : design.controls[static_cast<size_t>(at)].parent;
        }
        return true;
    }
};

TEST_P(Form1DesignRules, EveryControlLiesInsideItsParent)
{
    for (size_t i = 0; i < design.controls.size(); ++i) {
        if (!Shown(i))
            continue;
        const ControlDesign& control = design.controls[i];
        SCOPED_TRACE(std::string(control.name) + " at " + Text(placed[i]));
        if (control.parent.empty()) {
            EXPECT_TRUE(Inside(placed[i], design.clientWidth, ClientHeight()));
            continue;
        }
        const int parent = IndexOf(control.parent);
        ASSERT_GE(parent, 0) << "unknown parent";
        EXPECT_LT(parent, static_cast<int>(i)) << "a parent comes before its children";
        const Bounds& p = placed[static_cast<size_t>(parent)];
        EXPECT_TRUE(Inside(placed[i], p.width, p.height));
    }
}

TEST_P(Form1DesignRules, NoTwoSiblingsOverlap)
{
    for (size_t i = 0; i < design.controls.size(); ++i)
        for (size_t j = i + 1; j < design.controls.size(); ++j)
            if (Shown(i) && Shown(j) && design.controls[i].parent == design.controls[j].parent) {
                EXPECT_FALSE(Overlap(placed[i], placed[j]))
                    << design.controls[i].name << " " << Text(placed[i]) << " and "
                    << design.controls[j].name << " " << Text(placed[j]);
            }
}

TEST_P(Form1DesignRules, TabVisitsEveryShownControlThatTakesTheFocusOnce)
{
    std::multiset<size_t> visited;
    for (size_t i : gui::FocusOrder(design))
        if (Shown(i))
            visited.insert(i);
    for (size_t i = 0; i < design.controls.size(); ++i) {
        const ControlKind kind = design.controls[i].kind;
        const bool takesFocus = kind == ControlKind::Edit || kind == ControlKind::Button ||
                                kind == ControlKind::CheckBox || kind == ControlKind::RadioButton;
        EXPECT_EQ(visited.count(i), takesFocus && Shown(i) ? 1u : 0u) << design.controls[i].name;
    }
    // The classic round comes first: box, OK, Cancel.
    const std::vector<size_t> order = gui::FocusOrder(design);
    ASSERT_GE(order.size(), 3u);
    EXPECT_EQ(design.controls[order[0]].name, app::kEdit1);
    EXPECT_EQ(design.controls[order[1]].name, app::kButton1);
    EXPECT_EQ(design.controls[order[2]].name, app::kButton2);
}

TEST_P(Form1DesignRules, OneDefaultOneCancelAndNoMnemonicTwice)
{
    int defaults = 0, cancels = 0;
    std::set<char16_t> mnemonics;
    for (size_t i = 0; i < design.controls.size(); ++i) {
        if (!Shown(i))
            continue;
        const ControlDesign& control = design.controls[i];
        defaults += control.role == gui::ButtonRole::Default;
        cancels += control.role == gui::ButtonRole::Cancel;
        const size_t amp = control.caption.find(u'&');
        if (amp != std::u16string_view::npos && amp + 1 < control.caption.size()) {
            EXPECT_TRUE(mnemonics.insert(control.caption[amp + 1]).second)
                << control.name << " repeats a mnemonic";
        }
    }
    EXPECT_EQ(defaults, 1);
    EXPECT_EQ(cancels, 1);
}

TEST(Form1Design, NamesAreUniqueAndTheLogicsControlsExist)
{
    const gui::FormDesign& design = app::Form1Design();
    std::set<std::string_view> names;
    for (const ControlDesign& control : design.controls)
        EXPECT_TRUE(names.insert(control.name).second) << control.name << " twice";
    for (std::string_view name : {app::kEdit1, app::kButton1, app::kButton2, app::kLabel1})
        EXPECT_EQ(names.count(name), 1u) << name;
    if (!design.details.empty()) {
        EXPECT_EQ(names.count(design.details), 1u);
        EXPECT_GT(design.unfoldedClientHeight, design.clientHeight);
    }
}

INSTANTIATE_TEST_SUITE_P(States, Form1DesignRules,
                         testing::Values(State{"Folded", false}, State{"Unfolded", true}),
                         [](const testing::TestParamInfo<State>& info) { return info.param.name; });

} // namespace
