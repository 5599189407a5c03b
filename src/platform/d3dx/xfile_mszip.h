#pragma once
// The compressed X-file forms ("tzip", "bzip"): after the 16-byte header, the size of the whole
// uncompressed file, then blocks of at most 32 KiB, each a raw deflate stream ("CK" first) that
// may refer back into the block before it.
#include "platform/sys/hresult.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace orvane::platform::d3dx::xfile {

// "xof ", the version, the format and the float size.
inline constexpr std::size_t header_size = 16;

// The uncompressed bytes after the header, or a failure with `reason` set.
HRESULT inflate_mszip(std::span<const std::uint8_t> body, std::vector<std::uint8_t>& out, std::string& reason);

} // namespace orvane::platform::d3dx::xfile
