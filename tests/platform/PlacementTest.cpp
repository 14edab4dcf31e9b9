// Where a dialog saved on a monitor that has gone comes up: on a current work area.
#include "platform/gui/Placement.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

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

// A dialog enlarged at 100 % and opened at 150 %: larger than the work area, and below it.
TEST(Placement, AGrownWindowIsFittedIntoTheWorkArea)
{
    const ScreenRect work{0, 0, 1280, 984}; // 1280 x 1024 without the task bar
    struct Case {
        const char* name;
        ScreenRect window, fitted;
    } cases[] = {
        {"inside: unchanged", {50, 50, 816, 900}, {50, 50, 816, 900}},
        {"the bottom below it: moved up", {50, 100, 816, 1050}, {50, 34, 816, 984}},
        {"766 x 1027 at 50, 50: as high as it, at its top", {50, 50, 816, 1077}, {50, 0, 816, 984}},
        {"wider and higher: the whole work area", {-30, 300, 1500, 1400}, {0, 0, 1280, 984}},
        {"the right beyond it: moved left", {1000, 100, 1766, 500}, {1280 - 766, 100, 1280, 500}},
        {"above and left of it: moved down and right", {-100, -40, 400, 300}, {0, 0, 500, 340}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ScreenRect fitted = gui::FitIntoWorkArea(c.window, work);
        EXPECT_EQ(fitted.left, c.fitted.left);
        EXPECT_EQ(fitted.top, c.fitted.top);
        EXPECT_EQ(fitted.right, c.fitted.right);
        EXPECT_EQ(fitted.bottom, c.fitted.bottom);
    }
    // On a second monitor, and with edges at the ends of int.
    const ScreenRect second{1280, -200, 2560, 824};
    const ScreenRect there = gui::FitIntoWorkArea({2000, 500, 2766, 1527}, second);
    EXPECT_EQ(there.left, 2560 - 766);
    EXPECT_EQ(there.top, -200);
    EXPECT_EQ(there.bottom, 824);
    constexpr int kMax = std::numeric_limits<int>::max(), kMin = std::numeric_limits<int>::min();
    const ScreenRect huge = gui::FitIntoWorkArea({kMin, kMin, kMax, kMax}, work);
    EXPECT_EQ(huge.left, 0);
    EXPECT_EQ(huge.right, 1280);
    EXPECT_EQ(huge.bottom, 984);
}

} // namespace

namespace placement_extremes {

using gui::FitOnWorkArea;
using gui::PlaceWindow;
using gui::ScreenPoint;
using gui::WorkArea;

constexpr int kMax = std::numeric_limits<int>::max();
constexpr int kMin = std::numeric_limits<int>::min();

// Whatever the settings file holds, the window comes up mostly visible on the work area
// (its caption row on it, at least half of it shown): the position is clamped before any
// sum (the sanitizer build stops on an overflow).
TEST(Placement, AnyNumberFromTheSettingsFileComesUpOnTheWorkArea)
{
    const WorkArea work[] = {{{0, 0, 1280, 984}, true}};
    const int values[] = {kMin, kMin + 1, -2147483629, -1000000, -1, 0, 1, 1042, 1043, 1280, 2147483629, kMax - 1, kMax};
    for (const int left : values)
        for (const int top : values) {
            SCOPED_TRACE(std::to_string(left) + ", " + std::to_string(top));
            const ScreenPoint placed = PlaceWindow({left, top}, 238, 83, work);
            EXPECT_GE(placed.top, 0);
            EXPECT_LE(placed.top + 20, 984);
            const int shownWidth = std::min(placed.left + 238, 1280) - std::max(placed.left, 0);
            const int shownHeight = std::min(placed.top + 83, 984) - placed.top;
            EXPECT_GE(2 * shownWidth * shownHeight, 238 * 83);
        }
}

// Every edge of the work area, one pixel in and one out, on both axes; and sizes at the
// ends of int.
TEST(Placement, EdgesOfTheWorkArea)
{
    const WorkArea work[] = {{{-1920, -200, 0, 880}, true}}; // left of and above the origin
    const struct {
        const char* name;
        ScreenPoint wanted;
        ScreenPoint placed;
    } cases[] = {
        {"at the top-left corner", {-1920, -200}, {-1920, -200}},
        {"one pixel left of it, still mostly on it", {-1921, -200}, {-1921, -200}},
        {"one pixel above it: the caption off", {-1920, -201}, {-1920, -200}},
        {"half off the right edge", {-119, 300}, {-119, 300}},
        {"one pixel more than half off the right edge", {-118, 300}, {-238, 300}},
        {"half off the left edge", {-1920 - 119, 300}, {-1920 - 119, 300}},
        {"one pixel more than half off the left edge", {-1920 - 120, 300}, {-1920, 300}},
        {"half below the bottom", {-1000, 838}, {-1000, 838}},
        {"one row more than half below the bottom", {-1000, 839}, {-1000, 880 - 83}},
        {"the caption one row below the bottom", {-1000, 861}, {-1000, 880 - 83}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(PlaceWindow(c.wanted, 238, 83, work), c.placed);
    }
    for (const int size : {kMin, -1, 0, kMax}) {
        SCOPED_TRACE(size);
        const ScreenPoint placed = PlaceWindow({kMax, kMin}, size, size, work);
        EXPECT_TRUE(placed.left >= -1920 && placed.left <= 0 && placed.top == -200) << placed.left << " " << placed.top;
    }
    // FitOnWorkArea itself takes any rectangle.
    EXPECT_EQ(FitOnWorkArea({kMax - 10, kMax - 10, kMax, kMax}, {0, 0, 1280, 984}), (ScreenPoint{1270, 974}));
    EXPECT_EQ(FitOnWorkArea({kMin, kMin, kMax, kMax}, {0, 0, 1280, 984}), (ScreenPoint{0, 0}));
}

// Saved on a monitor that has gone: on the primary monitor, not on whichever is nearest;
// where another monitor shows most of it, there.
TEST(Placement, OffEveryMonitorItGoesToThePrimaryOne)
{
    const WorkArea monitors[] = {{{-1280, 0, 0, 1024}, false}, {{0, 0, 1920, 1040}, true}, {{1920, 0, 3200, 1024}, false}};
    EXPECT_EQ(PlaceWindow({-5000, 300}, 238, 83, monitors), (ScreenPoint{0, 300}));
    EXPECT_EQ(PlaceWindow({9000, 300}, 238, 83, monitors), (ScreenPoint{1920 - 238, 300}));
    EXPECT_EQ(PlaceWindow({-400, 300}, 238, 83, monitors), (ScreenPoint{-400, 300}));
    EXPECT_EQ(PlaceWindow({3000, 300}, 238, 83, monitors), (ScreenPoint{3000, 300}));
    // Mostly on the right monitor: shifted onto that one.
    EXPECT_EQ(PlaceWindow({3100, 300}, 238, 83, monitors), (ScreenPoint{3200 - 238, 300}));
    const WorkArea unmarked[] = {{{0, 0, 800, 600}, false}, {{800, 0, 1600, 600}, false}};
    EXPECT_EQ(PlaceWindow({kMax, kMax}, 238, 83, unmarked), (ScreenPoint{800 - 238, 600 - 83}));
    EXPECT_EQ(PlaceWindow({kMax, kMax}, 238, 83, {}), (ScreenPoint{gui::kFarthestPosition, gui::kFarthestPosition}));
}

} // namespace placement_extremes
