// The story screen: the scripted cartoon before the first stage.
#pragma once

#include "core/forms/screen.h"

struct Game;

struct Form1Controls {
  template <typename V>
  void visit(V&&) {}
};

class Form1 final : public forms::DesignedScreen<Form1Controls> {
 public:
  explicit Form1(Game& game);
  const forms::ScreenDesign& design() const override;
  std::span<const forms::ControlId> stacking() const override { return {}; }

 protected:
  void on_load() override;

 private:
  Game& g_;
};
