#pragma once
#include "images/image_source.h"

namespace orvane::e2e {

// How many pixels of the sample scene's first line are lit, nearly white, where the message
// window shows it at 1280 x 720: the same count on two screenshots means the same line shows.
int first_line_pixels(const tools::rgba_image_t& shot);

} // namespace orvane::e2e
