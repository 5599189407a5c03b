// Cut-in pictures drawn onto the GL device's 640 x 360 screen (view scale 0.5): the sweeping
// picture's rectangle, its white flash as it leaves, and a still picture mirrored and not.
#include "../effect_catalogue/popups/cut_in_picture_files.h"
#include "core/view_rect.h"
#include "effect/catalogue/popups/cut_in.h"
#include "effect_gl_fixture.h"

#include <algorithm>

namespace orvane::test {
namespace {

constexpr D3DCOLOR cut_in_background = 0xFF000000;
constexpr D3DCOLOR cut_in_blue = 0xFF3366CC;
constexpr D3DCOLOR cut_in_left = 0xFFE02020, cut_in_right = 0xFF2020E0;

class CutInPixels : public effect_gl_test {
protected:
    void SetUp() override
    {
        effect_gl_test::SetUp();
        static const bool written = [] {
            // A narrow picture (a quarter as wide as high) so that the screen shows its edges,
            // a still picture red on the left and blue on the right, and black backdrops, which
            // add nothing.
            write_cut_in_picture("cut010", 16, 64, [](int, int) { return cut_in_blue; });
            write_cut_in_picture("cut005", 32, 32, [](int x, int) { return x < 16 ? cut_in_left : cut_in_right; });
            write_cut_in_picture("cutin", 8, 8, [](int, int) { return 0xFF000000u; });
            return true;
        }();
        (void)written;
        saved_scale = core::view_scale();
        core::view_scale() = 0.5;
        look({0, 10, -30}, {0, 0, 0});
        RefreshEffectView();
    }
    void TearDown() override
    {
        core::view_scale() = saved_scale;
        effect_gl_test::TearDown();
    }

    // The first update, then one step to t, then the cut-in's group drawn.
    void show_at(double t)
    {
        UpdateEffects(0);
        UpdateEffects(t);
        begin_scene(cut_in_background);
        DrawEffectLayer(8, -1);
        end_scene();
    }

    double saved_scale = 1.0;
};

TEST_F(CutInPixels, the_drifting_picture_covers_its_rectangle)
{
    new efEffect::CCutIn(10, -1, 0, 1.0f, {0, 0, 0}, {1, 1}, false, false);
    show_at(0.6);
    // At 0.6 s the picture is 4.44 px along the entry direction (-1, -1)/sqrt 2 from the centre
    // line, offset by (30, 150) x 0.5 from the screen centre: centre (331, 251); half extents
    // 512 x 0.5 x 0.25 = 64 and 256.
    expect_colour(at(331, 200), cut_in_blue, 2, "inside");
    expect_colour(at(270, 20), cut_in_blue, 2, "inside the left edge");
    expect_colour(at(392, 340), cut_in_blue, 2, "inside the right edge");
    expect_colour(at(262, 200), 0x000000, 0, "left of it");
    expect_colour(at(400, 200), 0x000000, 0, "right of it");
}

TEST_F(CutInPixels, the_leaving_picture_flashes_white)
{
    new efEffect::CCutIn(10, -1, 0, 1.0f, {0, 0, 0}, {1, 1}, false, false);
    show_at(1.0);
    // Half-way through the leave (flash 0.5): a quarter of the way up the screen on the square
    // curve, centre (313, -133), bottom edge at 123. The flash adds the picture four times over at
    // half strength.
    const auto flashed = [](D3DCOLOR colour, int shift) {
        const int c = int(colour >> shift & 0xFF);
        return std::min(255, c + std::min(255, 4 * c * 127 / 255)) << shift;
    };
    const D3DCOLOR expected = D3DCOLOR(flashed(cut_in_blue, 16) | flashed(cut_in_blue, 8) | flashed(cut_in_blue, 0));
    expect_colour(at(313, 60), expected, 3, "inside, flashed");
    expect_colour(at(313, 140), 0x000000, 0, "below it");
    expect_colour(at(240, 60), 0x000000, 0, "left of it");
}

TEST_F(CutInPixels, a_still_picture_mirrored_reads_right_to_left)
{
    for (const bool mirrored : {false, true}) {
        ClearEffects();
        new efEffect::CCutIn(5, -1, 0, 1.0f, {0, 0, 0}, {1, 1}, mirrored, false);
        show_at(0.1);
        // Centred on the screen, half extents 512 x 0.5 = 256 both ways.
        expect_colour(at(150, 180), mirrored ? cut_in_right : cut_in_left, 2, mirrored ? "mirrored left" : "left");
        expect_colour(at(490, 180), mirrored ? cut_in_left : cut_in_right, 2, mirrored ? "mirrored right" : "right");
        expect_colour(at(40, 180), 0x000000, 0, "beside it");
    }
}

} // namespace
} // namespace orvane::test
