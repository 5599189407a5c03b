#pragma once
#include "platform/d3d9/device.h"

#include <cstdint>
#include <ctime>
#include <filesystem>
#include <string>

namespace orvane::app {

// The file extension of a `CaptureFormat` value (".png" for 3, ...); "." for an unknown one.
const char* capture_extension(std::uint32_t capture_format);

// A free name for a screenshot taken at that local time in the folder: "yymmdd_hhmmss.ext",
// then "yymmdd_hhmmss(1).ext", "(2)" and on while the name is taken.
std::filesystem::path screenshot_file(const std::filesystem::path& folder, const std::tm& local_time,
                                      const char* extension);

// Saves the letterboxed picture (`screen_rect` of render target 0) in the capture format.
// With a path in the buffer that path is the file (the extension added when it has none);
// with an empty buffer the file goes to the write folder's "ss" folder, named by the local
// time, and its path is written into the buffer. False when anything fails.
bool make_screenshot(std::u16string& path, IDirect3DDevice9* device, std::uint32_t capture_format,
                     const RECT& screen_rect);

} // namespace orvane::app
