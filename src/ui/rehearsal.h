#pragma once

#include <cstdint>

namespace velmar::ui {

// Runs the first steps of the longest search on a board nobody sees. A
// runtime that compiles code for speed only once it has run a while (a
// browser's WebAssembly) then has the search compiled before a player's
// first one, which would otherwise run at its first, slow tier throughout.
void RehearseTheSearch(std::int64_t steps);

}  // namespace velmar::ui
