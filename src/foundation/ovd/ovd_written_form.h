#pragma once
#include <cstdint>

// What the writer writes exactly as a document may already hold it, so re-encoding can copy
// such bytes instead of writing them value by value.
namespace orvane::ovd {

bool is_whole_int32(float value);
bool is_whole_int64(double value);
// Reals that are not whole numbers are written as four bytes when that loses nothing.
bool fits_single(double value);

// Where the scalar at `at` ends when the writer writes it exactly as the document holds it,
// or null: numbers and lengths in their smallest width, reals that do not narrow, never key
// references (they become text).
const std::uint8_t* held_end(const std::uint8_t* at, const std::uint8_t* end);

// For a root container starting at `first`: the position of its closing end mark (or `end`
// when the data ends with the root open) when the writer writes the whole container as it
// stands, member keys as text included; null otherwise.
const std::uint8_t* written_root_end(const std::uint8_t* first, const std::uint8_t* end);

} // namespace orvane::ovd
