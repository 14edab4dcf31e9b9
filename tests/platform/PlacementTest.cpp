// Where a dialog saved on a monitor that has gone comes up: on a current work area.
#include "platform/gui/Placement.h"

#include <gtest/gtest.h>

namespace {

using gui::FitOnWorkArea;
using gui::ScreenPoint;
using gui::ScreenRect;

TEST(Placement, SavedPositionOnlyWhereTheDialogIsMostlyVisible)
{
    const ScreenRect work{0, 0, 1280, 984}; // a task bar of 40 pixels below
    const struct {
        const char* name;
        ScreenPoint wanted;
        ScreenPoint placed;
    } cases[] = {
        {"inside", {300, 200}, {300, 200}},
        {"a third off the right edge", {1120, 200}, {1120, 200}},
        {"most of it off the right edge", {1200, 200}, {1280 - 238, 200}},
        {"on a monitor right of it that has gone", {5000, 200}, {1280 - 238, 200}},
        {"on a monitor left of it that has gone", {-1500, -300}, {0, 0}},
        {"caption above the top", {300, -10}, {300, 0}},
        {"caption under the task bar", {300, 970}, {300, 984 - 83}},
        {"far below", {300, 3000}, {300, 984 - 83}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const ScreenRect window{c.wanted.left, c.wanted.top, c.wanted.left + 238, c.wanted.top + 83};
        EXPECT_EQ(FitOnWorkArea(window, work), c.placed);
    }
}

TEST(Placement, AWindowLargerThanTheWorkAreaKeepsItsCaptionOnIt)
{
    const ScreenRect work{1280, 0, 1680, 300}; // a small second monitor
    EXPECT_EQ(FitOnWorkArea({5000, 5000, 5600, 5400}, work), (ScreenPoint{1280, 0}));
}

} // namespace
