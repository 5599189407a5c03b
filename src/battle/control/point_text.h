#pragma once
// Points in the debug lines of the floor controller: "(x,y,z)", "(x,y)", as the stream writes
// each number (NaN as the stream writes it, an unset cell as -2147483648).
#include <cstdint>
#include <ostream>

namespace orvane::battle {

void print_point(std::ostream& out, float x, float y, float z);
void print_point(std::ostream& out, float x, float y);
void print_point(std::ostream& out, std::int32_t x, std::int32_t y);

} // namespace orvane::battle
