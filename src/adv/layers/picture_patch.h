#pragma once
// `_patch`: a difference picture pasted into part of a layer's texture.
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>

class D3DTexture;

namespace orvane::adv {

// The marker that stands in the write folder while a paste runs; found at the next start, it
// tells that pasting ended the program.
inline constexpr const char* patch_marker_name = "LimitDifferenceCGCheck.dat";
std::filesystem::path PatchMarkerPath();

// Marks the picture seen in the gallery, then pastes "visual\<file>" at (x, y) of the texture
// of the layer `layer` (empty: the last layer). With `LimitDifferenceCG` on, x or y from 512 on
// pastes nothing. The part of the picture outside the texture is cut off; a picture that misses
// the texture, or is missing or damaged, is refused with one log line and the texture stays.
void PatchPicture(const std::string& file, const std::string& layer, int x, int y);

// Pastes an image file held in memory at (x, y) of level 0 of the texture, cut to the texture;
// false, with one log line naming `name`, for a damaged picture or one that misses the texture.
// Nothing is ever written outside the texture.
bool PastePicture(std::span<const std::uint8_t> image, const std::string& name, std::int64_t x, std::int64_t y,
                  D3DTexture& texture);

} // namespace orvane::adv
