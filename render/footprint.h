// Where on the frame a control or a box can leave pixels: what the renderer
// skips when it lies outside the region being redrawn, and what the damage
// tracker marks when the control changes.
#pragma once

#include "forms/controls.h"
#include "forms/surface.h"
#include "render/frame.h"

namespace render {

// The pixels the control may touch at scale S in a frame `frame_height`
// pixels tall; empty for a hidden control or a timer.
Rect footprint(const forms::ControlRef& control, int scale, int frame_height);

// A box runs from the pixel one corner lands on to the pixel the other lands
// on, and is at least one pixel of the design (S of the frame) across: a bar
// thinner than a pixel shows as a one-pixel line at every scale.
Rect box_rect(const forms::Box& box, int scale);

}  // namespace render
