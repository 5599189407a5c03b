#pragma once
// The categories of the resource path table the scenario finds its files in.
namespace orvane::adv {

inline constexpr int picture_category = 18; // "bmp\\%s", .png then .jpg

} // namespace orvane::adv
