// A live game on a clock moved by hand, with the game's own text, for the
// tests that play it through a front end.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "play/live_game.h"
#include "render/text.h"
#include "support/hand_time.h"
#include "text/ttf_text.h"

class LiveFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    text_ = text::open_ttf_text(error);
    ASSERT_TRUE(text_) << error;
    live_.emplace(1, machine_);
  }

  HandTime machine_;
  std::unique_ptr<render::TextRasterizer> text_;
  std::optional<play::LiveGame> live_;
};
