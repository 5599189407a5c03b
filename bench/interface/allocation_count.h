#pragma once
// What the program has allocated, counted by its own allocation functions: the number of
// allocations so far and the heap bytes in use.
#include <cstdint>

std::int64_t allocation_count();
std::int64_t heap_bytes_in_use();
