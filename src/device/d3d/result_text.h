#pragma once
#include "platform/sys/hresult.h"

#include <string>

namespace orvane::d3d {

// The logged text of a result code.
std::string result_text(HRESULT result);

} // namespace orvane::d3d
