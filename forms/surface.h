// What handlers drew on a screen's surface since it was loaded: boxes in
// twips, over the windowless controls and under the buttons.
#pragma once

#include <cstdint>
#include <vector>

namespace forms {

struct Box {
  float x1, y1, x2, y2;  // two absolute corners, twips
  int32_t colour;
};

struct Surface {
  std::vector<Box> boxes;
  // Line (x1, y1)-(x2, y2), colour, BF: a filled box.
  void draw_box(float x1, float y1, float x2, float y2, int32_t colour) {
    boxes.push_back(Box{x1, y1, x2, y2, colour});
  }
};

}  // namespace forms
