#pragma once
#include "images/golden_image.h"
#include "images/image_source.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace orvane::e2e {

// A screenshot the program saved, as pixels; throws naming the file when it is no PNG.
tools::rgba_image_t read_screenshot(const std::filesystem::path& file);

// Compares a screenshot with its golden, <goldens>/<name>.golden (images/golden_image.h; the
// goldens folder of the test program, tests/e2e/goldens for the end-to-end tests), at the
// default cell size and tolerance, as `orvane-data compare-golden` does. With
// ORVANE_REGENERATE_GOLDENS=1 in the environment the golden is written from the screenshot
// instead, on purpose; the same as
//   orvane-data write-golden <screenshot.png> <goldens>/<name>.golden
void expect_matches_golden(const tools::rgba_image_t& screenshot, std::string_view name);

// Compares the screenshots of one run, in the order taken, with their goldens one for one. A
// screenshot too many or too few fails the test, and the ones present are still compared; a
// screenshot that cannot be read fails the test naming it.
void expect_shots_match_goldens(const std::vector<std::filesystem::path>& shots,
                                const std::vector<std::string_view>& goldens);

// Compares a screenshot taken at another window size with the upper `rows` rows of cells of a
// golden taken at another size of the same shape: the screenshot is cut into as many cells as
// the golden has (a part row at the bottom left out, as a golden leaves it), each as much smaller
// or larger as the window, so a picture that scales with the window matches.
// With `merge` above 1 blocks of merge x merge cells are compared by their means, at `tolerance`:
// text drawn at another size keeps its ink but not its shapes, and a sharp edge may fall a pixel
// apart, while a panel out of its place still moves whole blocks.
void expect_scales_to_golden(const tools::rgba_image_t& screenshot, std::string_view name, int rows, int merge = 1,
                             int tolerance = tools::default_golden_tolerance);

// Compares lines of text with their golden, tests/e2e/goldens/<name>.golden, one line each; with
// ORVANE_REGENERATE_GOLDENS=1 the golden is written from the lines instead, on purpose.
void expect_matches_text_golden(const std::vector<std::string>& lines, std::string_view name);

// Compares two screenshots of one run cell by cell as a golden is compared.
void expect_same_picture(const tools::rgba_image_t& actual, const tools::rgba_image_t& expected, std::string_view what);

} // namespace orvane::e2e
