#pragma once
#include <cstddef>
#include <cstdint>

namespace orvane {

// The machine's physical memory in bytes; 0 when it cannot be read.
std::uint64_t total_physical_memory();

// The value in the largest of "byte", "KB", "MB", "GB", "TB", "PB", "EB" that keeps it below
// 1024, with two truncated decimals from "MB" on: "1023byte", "1KB", "1.50MB". Answers what
// snprintf answers.
int format_byte_size(char* buffer, std::size_t buffer_size, std::uint64_t value);

// The same for a signed value ("-2KB"), in the next of four buffers of the calling thread, so
// up to four results may be used at once.
const char* format_byte_size_ring(std::int64_t value);

} // namespace orvane
