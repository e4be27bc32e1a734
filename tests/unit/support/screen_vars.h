// A screen's variables by design name, read the way the state dump reads them.
#pragma once

#include <map>
#include <string>

#include "forms/screen.h"

class ScreenVars final : public forms::VarSink {
 public:
  explicit ScreenVars(const forms::Screen& screen) { screen.dump_vars(*this); }
  // Throws for a name the screen does not list.
  long long operator[](const std::string& name) const { return scalars_.at(name); }
  bool has(const std::string& name) const { return scalars_.count(name) != 0; }
  size_t size() const { return scalars_.size(); }

  void var(std::string_view name, long long value) override { scalars_[std::string(name)] = value; }
  void var(std::string_view, std::span<const int16_t>) override {}

 private:
  std::map<std::string, long long> scalars_;
};
