#pragma once

#include "core/forms/screen.h"

struct Game;

struct Form3Controls {
  template <typename V>
  void visit(V&&) {}
};

class Form3 final : public forms::DesignedScreen<Form3Controls> {
 public:
  explicit Form3(Game& game);
  const forms::ScreenDesign& design() const override;
  std::span<const forms::ControlId> stacking() const override { return {}; }

 private:
  Game& g_;
};
