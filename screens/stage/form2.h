/*
 * Declares a stage screen with no controls: visit calls nothing, and stacking returns an empty
 * span.
 */
#pragma once

#include "core/forms/screen.h"

struct Game;

struct Form2Controls {
  template <typename V>
  void visit(V&&) {}
};

class Form2 final : public forms::DesignedScreen<Form2Controls> {
 public:
  explicit Form2(Game& game);
  const forms::ScreenDesign& design() const override;
  std::span<const forms::ControlId> stacking() const override { return {}; }

 private:
  Game& g_;
};
