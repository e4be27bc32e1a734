// The catalogue lines of `--assets`: one JSON line per picture.
#pragma once

namespace sim {

void print_assets();

}  // namespace sim
