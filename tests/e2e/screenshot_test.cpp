// A screenshot of the running program, taken through its own screenshot key, against what it
// should show and against its golden image. An entry script that draws nothing leaves the
// program's own picture: the black picture of the running scenario and the status overlay,
// switched on by a recorded Shift+I.
#include "e2e/golden_check.h"
#include "e2e/run_expectations.h"

#include <gtest/gtest.h>

using namespace orvane;

namespace {

// The overlay's four green lines at the top left of the picture, their shadow included.
constexpr int overlay_right = 128;
constexpr int overlay_bottom = 64;

struct pixel_counts_t {
    long green_in_overlay = 0; // the overlay's text colour
    long lit_outside = 0;      // anything but black outside the overlay
};

pixel_counts_t count_pixels(const tools::rgba_image_t& image)
{
    pixel_counts_t counts;
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            const std::uint32_t rgba = image.pixel(x, y);
            const int red = rgba >> 24, green = (rgba >> 16) & 0xFF, blue = (rgba >> 8) & 0xFF;
            if (x < overlay_right && y < overlay_bottom)
                counts.green_in_overlay += green > 200 && red < 64 && blue < 64;
            else
                counts.lit_outside += red + green + blue != 0;
        }
    }
    return counts;
}

// The expected colours where the overlay draws and where nothing does, then the golden.
void expect_overlay_shown(const std::filesystem::path& screenshot)
{
    try {
        const auto image = e2e::read_screenshot(screenshot);
        EXPECT_EQ(image.width, 1280);
        EXPECT_EQ(image.height, 720);
        const auto counts = count_pixels(image);
        EXPECT_GT(counts.green_in_overlay, 200) << "no status overlay at the top left";
        EXPECT_EQ(counts.lit_outside, 0) << "the picture outside the overlay is not black";
        e2e::expect_matches_golden(image, "status_overlay");
    } catch (const std::exception& error) {
        ADD_FAILURE() << error.what();
    }
}

TEST(Screenshot, StatusOverlayOnTheRunningGameMatchesItsGolden)
{
    e2e::sample_install_t install;
    install.add_test_archive("idle");
    const auto run = e2e::run_replay(install, "ticks 100\n"
                                              "10 move 640 360\n"
                                              "20 key Left Shift down\n"
                                              "21 key I down\n"
                                              "22 key I up\n"
                                              "23 key Left Shift up\n"
                                              "90 key PrintScreen down\n"
                                              "91 key PrintScreen up\n");
    e2e::expect_normal_run(install, run);
    const auto shots = install.screenshots();
    EXPECT_EQ(shots.size(), 1u);
    if (!shots.empty()) {
        // Named from the recording's calendar, 91 frames after its start.
        EXPECT_EQ(shots[0].filename().string(), "260101_000001.png");
        expect_overlay_shown(shots[0]);
    }
    install.keep_output_of_failure();
}

} // namespace
