// Design colours as frame pixels, system colours included.
#pragma once

#include <cstdint>

namespace render {

// A design colour (R + 256 G + 65536 B), or a system colour (high bit set,
// the low byte its index) in the classic desktop scheme, as an opaque pixel.
uint32_t colour_pixel(int32_t colour);

// The few system colours the widgets are drawn in.
namespace sys {
inline constexpr int32_t window_text = static_cast<int32_t>(0x80000008u);
inline constexpr int32_t app_workspace = static_cast<int32_t>(0x8000000Cu);
inline constexpr int32_t button_face = static_cast<int32_t>(0x8000000Fu);
inline constexpr int32_t button_shadow = static_cast<int32_t>(0x80000010u);
inline constexpr int32_t button_text = static_cast<int32_t>(0x80000012u);
inline constexpr int32_t button_highlight = static_cast<int32_t>(0x80000014u);
inline constexpr int32_t window_frame = static_cast<int32_t>(0x80000006u);
inline constexpr int32_t window = static_cast<int32_t>(0x80000005u);
inline constexpr int32_t gray_text = static_cast<int32_t>(0x80000011u);
}  // namespace sys

}  // namespace render
