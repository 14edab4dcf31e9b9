// Where each control of a design sits inside its parent once docking is applied.
#pragma once

#include "platform/gui/FormDesign.h"

#include <vector>

namespace gui {

// One entry per control of design.controls, same order. Top and Bottom docks take the full
// width of what is left of the parent, in creation order; Fill takes the rest. With a growth
// (the unfolded dialog made larger), docking is laid out in the folded client area made
// wider by it, and every other control follows its anchors as its parent grows.
std::vector<Bounds> PlaceControls(const FormDesign& design, Growth growth = {});

// Indices into design.controls of the controls that take the focus, in the order Tab visits
// them: the design's focus order, or depth first through each parent's tab orders.
std::vector<size_t> FocusOrder(const FormDesign& design);

} // namespace gui
