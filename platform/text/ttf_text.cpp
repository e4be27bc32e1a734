/*
 * Provides no rasterizer: the caller gets nullptr and a reason in `error`.
 */
#include "platform/text/ttf_text.h"

namespace text {

std::unique_ptr<render::TextRasterizer> open_ttf_text(std::string& error) {
  error = "text not available yet";
  return nullptr;
}

}  // namespace text
