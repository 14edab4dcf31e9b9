#include "app/dialog/Form1Design.h"
#include "app/dialog/Form1Caption.h"
#include "app/dialog/preview/StatusText.h"

#include <algorithm>
#include <array>
#include <vector>

namespace app {

namespace {

using gui::ButtonRole;
using gui::ControlDesign;
using gui::ControlKind;
using gui::Dock;

// Laid out at 96 dpi; backends scale it to the screen. Parents come before their children.
// The classic dialog: the box and its label, OK and Cancel, and the toggle of the details.
constexpr std::array<ControlDesign, 8> kClassicControls{{
    {.name = "Panel2", .kind = ControlKind::Panel, .parent = "", .bounds = {0, 42, 238, 41},
     .caption = u"", .tabOrder = 1, .dock = Dock::Bottom, .raised = true},
    {.name = "Button1", .kind = ControlKind::Button, .parent = "Panel2", .bounds = {4, 4, 85, 35},
     .caption = u"ＯＫ (&Y)", .role = ButtonRole::Default, .tabOrder = 0},
    {.name = "Button2", .kind = ControlKind::Button, .parent = "Panel2", .bounds = {100, 4, 130, 35},
     .caption = u"キャンセル (&N)", .role = ButtonRole::Cancel, .tabOrder = 1},
    {.name = "Panel1", .kind = ControlKind::Panel, .parent = "", .bounds = {0, 0, 238, 42},
     .caption = u"", .tabOrder = 0, .dock = Dock::Fill, .raised = true},
    // Two lines from the top, beside the box: a length's label says it is typed in real size.
    {.name = "Label1", .kind = ControlKind::Label, .parent = "Panel1", .bounds = {4, 4, 58, 36},
     .caption = kOptionRows[OptionIndex(u"count")].boxCaption},
    {.name = "Edit1", .kind = ControlKind::Edit, .parent = "Panel1", .bounds = {64, 8, 73, 24},
     .caption = u"", .tabOrder = 0, .inputMethodOff = true},
    // The one addition to the classic dialog: the toggle in the free space beside the box.
    // The toggle and the mode hand the focus back to the box: "Alt+D 5 Enter" divides by 5.
    {.name = "Button3", .kind = ControlKind::Button, .parent = "Panel1", .bounds = {146, 8, 86, 24},
     .caption = kDetailsFolded, .tabOrder = 1, .handsFocusTo = "Edit1"},
    // The details, below the classic panels while unfolded; their height follows the options.
    {.name = "Panel3", .kind = ControlKind::Panel, .parent = "", .bounds = {0, 83, 238, 0},
     .caption = u"", .tabOrder = 2, .raised = true,
     .anchors = {.right = true, .bottom = true}},
}};

// Tab keeps the classic order (box, OK, Cancel); the toggle and the details come after.
constexpr std::array<std::string_view, 4> kClassicFocusOrder{"Edit1", "Button1", "Button2", "Button3"};

constexpr int kChoiceHeight = 20; // a check box or a radio button
constexpr int kBoxRowHeight = 28; // an option's own box and its label, under its check box
constexpr int kPictureHeight = 144;
constexpr int kTextLineHeight = 18; // a line of the 13-pixel font, Japanese fonts included

struct Design {
    std::vector<ControlDesign> controls;
    std::vector<std::string_view> focusOrder;
    gui::FormDesign form;
};

// The details from the option table: each group of choices in a panel of its own, side by
// side (the modes, and beside them where a pitch's points lie), so that a toolkit that
// groups radio buttons by parent keeps them apart; under them a row for each other option,
// its check box and, where it has one, its own box; then the preview and the status line.
void LayOut(Design& d)
{
    d.controls.assign(kClassicControls.begin(), kClassicControls.end());
    d.focusOrder.assign(kClassicFocusOrder.begin(), kClassicFocusOrder.end());
    int panels = 0;
    int panelLeft = 4, panelsBottom = 4;
    const auto group = [&](std::string_view panel, int width, auto&& choices) {
        const size_t at = d.controls.size();
        d.controls.push_back({.name = panel, .kind = ControlKind::Panel, .parent = "Panel3",
                              .bounds = {panelLeft, 4, width, 4}, .caption = u"", .tabOrder = panels++});
        int top = 2, tab = 0;
        choices([&](std::string_view name, std::u16string_view caption) {
            d.controls.push_back({.name = name, .kind = ControlKind::RadioButton, .parent = panel,
                                  .bounds = {4, top, width - 6, kChoiceHeight}, .caption = caption,
                                  .tabOrder = tab++, .handsFocusTo = kEdit1});
            d.focusOrder.push_back(name);
            top += kChoiceHeight;
        });
        d.controls[at].bounds.height = top + 2;
        panelLeft += width + 2;
        panelsBottom = std::max(panelsBottom, 4 + top + 2);
    };
    group("Panel5", 104, [](auto&& choice) {
        for (const OptionRow& row : kOptionRows)
            if (row.mode)
                choice(row.control, row.caption);
    });
    for (const OptionRow& row : kOptionRows)
        if (row.kind == OptionKind::Word)
            group(row.control, 126, [&](auto&& choice) {
                for (const OptionWord& word : row.words)
                    choice(word.control, word.caption);
            });

    int top = panelsBottom + 4;
    int tab = panels + 2;
    for (const OptionRow& row : kOptionRows) {
        if (row.mode || row.kind == OptionKind::Word)
            continue;
        if (row.kind == OptionKind::Words) {
            // Its label, then its words' check boxes side by side below it.
            d.controls.push_back({.name = row.boxLabel, .kind = ControlKind::Label, .parent = "Panel3",
                                  .bounds = {8, top + 3, 218, 16}, .caption = row.boxCaption});
            top += kChoiceHeight;
            int left = 26;
            for (const OptionWord& word : row.words) {
                d.controls.push_back({.name = word.control, .kind = ControlKind::CheckBox, .parent = "Panel3",
                                      .bounds = {left, top, 68, kChoiceHeight}, .caption = word.caption,
                                      .tabOrder = tab++});
                d.focusOrder.push_back(word.control);
                left += 68;
            }
            top += kChoiceHeight;
            continue;
        }
        d.controls.push_back({.name = row.control, .kind = ControlKind::CheckBox, .parent = "Panel3",
                              .bounds = {8, top, 226, kChoiceHeight}, .caption = row.caption, .tabOrder = tab++,
                              .handsFocusTo = row.box});
        d.focusOrder.push_back(row.control);
        top += kChoiceHeight;
        if (row.box.empty())
            continue;
        d.controls.push_back({.name = row.boxLabel, .kind = ControlKind::Label, .parent = "Panel3",
                              .bounds = {26, top + 5, 104, 16}, .caption = row.boxCaption});
        d.controls.push_back({.name = row.box, .kind = ControlKind::Edit, .parent = "Panel3",
                              .bounds = {132, top + 1, 73, 24}, .caption = u"", .tabOrder = tab++,
                              .inputMethodOff = true});
        d.focusOrder.push_back(row.box);
        top += kBoxRowHeight;
    }
    top += 4;
    d.controls.push_back({.name = kPreview, .kind = ControlKind::Picture, .parent = "Panel3",
                          .bounds = {6, top, 226, kPictureHeight}, .caption = u"", .tabOrder = tab,
                          .anchors = {.right = true, .bottom = true}});
    top += kPictureHeight + 6;
    // Lines enough for the longest message whole; a longer one is shortened (StatusText).
    d.controls.push_back({.name = kStatus, .kind = ControlKind::Label, .parent = "Panel3",
                          .bounds = {8, top, 224, kStatusLines * kTextLineHeight}, .caption = u"",
                          .anchors = {.top = false, .right = true, .bottom = true}});
    const int detailsHeight = top + kStatusLines * kTextLineHeight + 4;
    for (ControlDesign& control : d.controls)
        if (control.name == "Panel3")
            control.bounds.height = detailsHeight;

    d.form = {
        .caption = u"" VEMO_FORM1_CAPTION, // shared with the version resource
        .clientWidth = 238,
        .clientHeight = 83,
        .background = 0x00C0DCC0, // money green, RGB(192, 220, 192)
        .text = 0x00000000,       // black on it, in every colour scheme
        .fontName = u"Tahoma",
        .fontHeightPx = 13,
        .minimizeBox = true,
        .maximizeBox = false,
        .controls = d.controls,
        .details = "Panel3",
        .unfoldedClientHeight = 83 + detailsHeight,
        // Unfolded, the dialog grows at the user's wish, and the preview and the status line
        // with it.
        .resizableUnfolded = true,
        .focusOrder = d.focusOrder,
    };
}

} // namespace

const gui::FormDesign& Form1Design()
{
    static Design design;
    static const bool laidOut = (LayOut(design), true);
    (void)laidOut;
    return design.form;
}

} // namespace app
