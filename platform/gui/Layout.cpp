/*
 * PlaceControls copies the design's bounds, then visits the form and each control as a parent in
 * creation order. For each parent it moves or stretches the undocked children by the parent's
 * growth and carves the docked ones out of its area. Because parents come first, a parent's placed
 * size is final when its children use it. FocusOrder either resolves the design's named order or
 * walks the parent tree depth first.
 */
#include "platform/gui/Layout.h"

#include <algorithm>
#include <functional>

namespace gui {

std::vector<Bounds> PlaceControls(const FormDesign& design, Growth growth)
{
    const auto& controls = design.controls;
    std::vector<Bounds> placed(controls.size());
    for (size_t i = 0; i < controls.size(); ++i)
        placed[i] = controls[i].bounds;

    // Parents come before their children, so a parent's final size is known when its
    // children are placed.
    auto sizeOf = [&](std::string_view parent) -> Bounds {
        // Only the width grows here. For example, clientWidth 300 with growth 40 gives a 340-wide
        // area at the design's height.
        if (parent.empty())
            return {0, 0, design.clientWidth + growth.width, design.clientHeight};
        for (size_t i = 0; i < controls.size(); ++i)
            if (controls[i].name == parent)
                return {0, 0, placed[i].width, placed[i].height};
        // An unknown parent gives a zero-size area, so its docked children get zero width and
        // height.
        return {};
    };
    // How much the parent grew beyond its design.
    auto grownBy = [&](size_t p) -> Growth {
        if (p == 0)
            return growth;
        // A panel anchored left and right that grew by 40 passes 40 on to its own children.
        return {placed[p - 1].width - controls[p - 1].bounds.width,
                placed[p - 1].height - controls[p - 1].bounds.height};
    };

    // The form first, then every control as a possible parent, in creation order.
    for (size_t p = 0; p <= controls.size(); ++p) {
        std::string_view parent = p == 0 ? std::string_view{} : controls[p - 1].name;
        const Growth grown = grownBy(p);
        for (size_t i = 0; i < controls.size(); ++i) {
            if (controls[i].parent != parent || controls[i].dock != Dock::None)
                continue;
            const Anchors& a = controls[i].anchors;
            Bounds& b = placed[i];
            // With the left anchor too, the width grows; alone, the control moves. Grown by 40, a
            // right-anchored control at left 200 goes to 240.
            if (a.right)
                (a.left ? b.width : b.left) += grown.width;
            if (a.bottom)
                (a.top ? b.height : b.top) += grown.height;
        }
        Bounds left = sizeOf(parent); // the area not yet taken by docked siblings
        auto children = [&](auto&& visit) {
            for (size_t i = 0; i < controls.size(); ++i)
                if (controls[i].parent == parent)
                    visit(i);
        };
        children([&](size_t i) {
            Bounds& b = placed[i];
            if (controls[i].dock == Dock::Top) {
                // Clamped to what is left. With 100 left and 30 wanted, it sits at the top, and 70
                // remain below it.
                b = {left.left, left.top, left.width, std::min(b.height, left.height)};
                left.top += b.height;
                left.height -= b.height;
            } else if (controls[i].dock == Dock::Bottom) {
                int height = std::min(b.height, left.height);
                // It takes its height from the bottom of what is left; the top of the remaining
                // area stays where it was.
                b = {left.left, left.top + left.height - height, left.width, height};
                left.height -= height;
            }
        });
        // A separate pass gives Fill what all Top and Bottom docks left, wherever it comes in
        // creation order; several Fill controls all get the same rest.
        children([&](size_t i) {
            if (controls[i].dock == Dock::Fill)
                placed[i] = left;
        });
    }
    return placed;
}

std::vector<size_t> FocusOrder(const FormDesign& design)
{
    const auto& controls = design.controls;
    std::vector<size_t> order;
    if (!design.focusOrder.empty()) {
        // A name matching no control is skipped, and a name shared by several controls adds each
        // of them.
        for (std::string_view name : design.focusOrder)
            for (size_t i = 0; i < controls.size(); ++i)
                if (controls[i].name == name)
                    order.push_back(i);
        return order;
    }
    auto focusable = [](ControlKind kind) {
        return kind == ControlKind::Edit || kind == ControlKind::Button
               || kind == ControlKind::CheckBox || kind == ControlKind::RadioButton;
    };
    std::function<void(std::string_view)> visit = [&](std::string_view parent) {
        std::vector<size_t> children;
        for (size_t i = 0; i < controls.size(); ++i)
            if (controls[i].parent == parent)
                children.push_back(i);
        // A stable sort keeps creation order among siblings with equal tab orders.
        std::stable_sort(children.begin(), children.end(), [&](size_t a, size_t b) {
            return controls[a].tabOrder < controls[b].tabOrder;
        });
        for (size_t i : children) {
            if (focusable(controls[i].kind))
                order.push_back(i);
            // Every child is descended into, focusable or not, so the controls inside a panel
            // follow at the panel's place.
            visit(controls[i].name);
        }
    };
    visit({});
    return order;
}

} // namespace gui
