#pragma once
#include <cstddef>
#include <string>

namespace orvane {

// Standard base64 with "=" completion and a CR LF after every 76 characters written. With
// `escape_for_url`, the digits "+" and "/" are written as "%2b" and "%2f".
std::string base64_encode(const void* data, std::size_t size, bool escape_for_url);

} // namespace orvane
