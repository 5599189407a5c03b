// The cut-in pictures: the factory's ids against their table, the names pictures load by, the
// animated sweep's places, alphas and flash, the after-images, the still form and its failures.
#include "core/view_rect.h"
#include "cut_in_pictures.h"
#include "effect/catalogue/popups/cut_in.h"
#include "effect/toolkit/effect_view.h"
#include "kit/catalogue_kit.h"

#include <algorithm>
#include <cmath>

namespace orvane::test {
namespace {

using efEffect::CCutIn;
using cut_in_strings = std::vector<std::string>;

// The null device's 640 x 480 viewport.
constexpr float cut_in_test_diagonal = 800.0f;
constexpr float cut_in_centre_x = 320.0f, cut_in_centre_y = 240.0f;
const D3DXVECTOR3 cut_in_entry_10(-0.70710677f, -0.70710677f, 0.0f);
const D3DXVECTOR3 cut_in_exit_10(0.0f, -1.0f, 0.0f);

CCutIn* live_cut_in()
{
    for (CEffect* effect : EffectSlots)
        if (auto* cut_in = dynamic_cast<CCutIn*>(effect))
            return cut_in;
    return nullptr;
}

// The path a picture was loaded from, from the image folder on, with forward slashes.
std::string cut_in_loaded_name(const CCutIn& cut_in, int which)
{
    const D3DTexture* texture = cut_in.picture(which);
    if (!texture)
        return "none";
    std::string path = texture->path;
    std::replace(path.begin(), path.end(), '\\', '/');
    const std::size_t folder = path.rfind("bmp/");
    return folder == std::string::npos ? path : path.substr(folder);
}

// The quads drawn with a picture's texture, in drawing order.
std::vector<cut_in_quad_t> cut_in_picture_quads(CCutIn& cut_in, int which)
{
    std::vector<cut_in_quad_t> quads;
    for (const cut_in_quad_t& quad : cut_in_drawn_quads(cut_in))
        if (cut_in.picture(which) && quad.texture == cut_in.picture(which)->texture)
            quads.push_back(quad);
    return quads;
}

void expect_near_screen_point(const D3DXVECTOR3& actual, const D3DXVECTOR3& expected, const char* what)
{
    EXPECT_NEAR(actual.x, expected.x, 0.01f) << what;
    EXPECT_NEAR(actual.y, expected.y, 0.01f) << what;
}

catalogue_start_t constructed(std::int32_t picture, std::int32_t letter, std::int32_t second = 0, float opacity = 1.0f,
                              const D3DXVECTOR3& position = {0, 0, 0}, const D3DXVECTOR2& scale = {1, 1},
                              bool mirrored = false)
{
    return [=] {
        return static_cast<CEffect*>(new CCutIn(picture, letter, second, opacity, position, scale, mirrored, false));
    };
}

SEffectRequest cut_in_request(std::int32_t id, float value1, float value2, float direction, float scale = 1.0f)
{
    SEffectRequest request = plain_request(id);
    request.param1.f = value1;
    request.param2.f = value2;
    request.direction.x = direction;
    request.scale = scale;
    return request;
}

// Two frames: the first update (dt 0), then one step to t.
dt_schedule_t at_time(double t)
{
    return steady_frames(2, t);
}

// What an id made: the picture names, the second picture, mirror, update class and sounds.
struct cut_in_made_t {
    const char* first;
    const char* second;
    bool mirrored;
    std::int32_t updateMask;
    cut_in_strings sounds;
};

std::function<void(const catalogue_run_t&)> made(cut_in_made_t expected)
{
    return [expected](const catalogue_run_t& run) {
        CCutIn* cut_in = live_cut_in();
        ASSERT_NE(cut_in, nullptr);
        EXPECT_EQ(cut_in_loaded_name(*cut_in, 0), expected.first);
        EXPECT_EQ(cut_in_loaded_name(*cut_in, 1), expected.second);
        EXPECT_EQ(cut_in->updateMask, expected.updateMask);
        EXPECT_FALSE(EffectOverlay);
        EXPECT_EQ(run.sounds, expected.sounds);
        const std::vector<cut_in_quad_t> quads = cut_in_picture_quads(*cut_in, 0);
        ASSERT_FALSE(quads.empty());
        EXPECT_EQ(quads.back().u0 > quads.back().u1, expected.mirrored);
    };
}

std::vector<catalogue_case_t> cut_in_cases()
{
    const cut_in_strings plain_sound{"ef720"};
    return {
        // The factory's ids.
        {"id555_plain_picture_10", by_request(plain_request(555)), at_time(0.5),
         made({"bmp/effect/cut010.png", "none", false, 1, plain_sound})},
        {"id556_plain_picture_20", by_request(plain_request(556)), at_time(0.5),
         made({"bmp/effect/cut020.png", "none", false, 1, plain_sound})},
        {"id557_picture_of_the_whole_number",
         by_request([] {
             SEffectRequest request = plain_request(557);
             request.param1.i = 5;
             return request;
         }()),
         at_time(0.5), made({"bmp/effect/cut005.png", "none", false, 1, plain_sound})},
        {"id406_facing_minus_half_is_not_mirrored", by_request(cut_in_request(406, 10.7f, -1.5f, -0.5f)),
         at_time(0.5), made({"bmp/effect/cut010.png", "none", false, 2, plain_sound})},
        {"id406_facing_minus_one_is_mirrored", by_request(cut_in_request(406, 10.7f, -1.5f, -1.0f)), at_time(0.5),
         made({"bmp/effect/cut010.png", "none", true, 2, plain_sound})},
        {"id590_sounds_the_voice_pair_later", by_request(cut_in_request(590, 10.2f, 0.9f, 1.0f)), at_time(0.5),
         made({"bmp/effect/cutin10a.png", "none", false, 2, {"ef70z2", "ef906 after 0.9 at 100", "ef907 after 0.9 at 100"}})},
        {"id657_lettered_pair_mirrored", by_request(cut_in_request(657, 20.9f, 20.2f, -1.0f, 0.5f)), at_time(0.5),
         made({"bmp/effect/cutin20a.png", "bmp/effect/cutin20a.png", true, 2, plain_sound})},

        // Names.
        {"plain_picture_12", constructed(12, -1), zero_frames(1),
         [](const catalogue_run_t&) { EXPECT_EQ(cut_in_loaded_name(*live_cut_in(), 0), "bmp/effect/cut012.png"); }},
        {"picture_3_letter_b", constructed(3, 1), zero_frames(1),
         [](const catalogue_run_t&) { EXPECT_EQ(cut_in_loaded_name(*live_cut_in(), 0), "bmp/effect/cutin03b.png"); }},
        {"picture_1234_letter_a", constructed(1234, 0), zero_frames(1),
         [](const catalogue_run_t&) { EXPECT_EQ(cut_in_loaded_name(*live_cut_in(), 0), "bmp/effect/cutin1234a.png"); }},
        {"pictures_150_and_151_letter_b", constructed(150, 1, 151), zero_frames(1),
         [](const catalogue_run_t&) {
             EXPECT_EQ(cut_in_loaded_name(*live_cut_in(), 0), "bmp/effect/cutin150b.png");
             EXPECT_EQ(cut_in_loaded_name(*live_cut_in(), 1), "bmp/effect/cutin151b.png");
         }},

        // The sweep of picture 10 at view scale 1.
        {"starts_two_diagonals_out", constructed(10, -1), zero_frames(1),
         [](const catalogue_run_t&) {
             expect_near_screen_point(live_cut_in()->trail_position(0, 0), cut_in_entry_10 * (-2 * cut_in_test_diagonal), "t 0");
             for (int entry = 1; entry < CCutIn::trailLength; ++entry)
                 EXPECT_EQ(live_cut_in()->trail_position(0, entry), live_cut_in()->trail_position(0, 0)) << entry;
         }},
        {"entered_at_four_fifteenths", constructed(10, -1), at_time(4.0 / 15.0),
         [](const catalogue_run_t&) { expect_near_screen_point(live_cut_in()->trail_position(0, 0), cut_in_entry_10 * -40.0f, "4/15"); }},
        {"drifted_with_full_alpha_at_thirteen_fifteenths", constructed(10, -1), at_time(13.0 / 15.0),
         [](const catalogue_run_t&) {
             CCutIn& cut_in = *live_cut_in();
             expect_near_screen_point(cut_in.trail_position(0, 0), cut_in_entry_10 * 40.0f, "13/15");
             const std::vector<cut_in_quad_t> quads = cut_in_picture_quads(cut_in, 0);
             ASSERT_FALSE(quads.empty());
             EXPECT_EQ(quads.back().colour, 0xFFFFFFFFu);
         }},
        {"half_flash_at_one_second", constructed(10, -1), at_time(1.0),
         [](const catalogue_run_t&) {
             CCutIn& cut_in = *live_cut_in();
             EXPECT_NEAR(cut_in.flash_value(), 0.5f, 1e-5f);
             const std::vector<cut_in_quad_t> quads = cut_in_picture_quads(cut_in, 0);
             ASSERT_GE(quads.size(), 2u);
             const cut_in_quad_t& picture = quads[quads.size() - 2];
             const cut_in_quad_t& flash = quads.back();
             EXPECT_EQ(picture.colour >> 24, 0xFFu);
             EXPECT_EQ(flash.colour, 0xFF7F7F7Fu);
             EXPECT_EQ(picture.colour_op, DWORD(D3DTOP_MODULATE));
             EXPECT_EQ(picture.source_blend, DWORD(D3DBLEND_SRCALPHA));
             EXPECT_EQ(picture.destination_blend, DWORD(D3DBLEND_INVSRCALPHA));
             EXPECT_EQ(picture.depth_test, DWORD(FALSE));
             EXPECT_EQ(picture.depth_writes, DWORD(FALSE));
             EXPECT_EQ(flash.colour_op, DWORD(D3DTOP_MODULATE4X));
             EXPECT_EQ(flash.destination_blend, DWORD(D3DBLEND_ONE));
             EXPECT_EQ(flash.left, picture.left);
             EXPECT_EQ(flash.bottom, picture.bottom);
         }},
        {"invisible_at_seventeen_fifteenths", constructed(10, -1), at_time(17.0 / 15.0),
         [](const catalogue_run_t&) {
             CCutIn& cut_in = *live_cut_in();
             expect_near_screen_point(cut_in.trail_position(0, 0), cut_in_exit_10 * (2 * cut_in_test_diagonal), "17/15");
             EXPECT_TRUE(cut_in_picture_quads(cut_in, 0).empty());
         }},
        {"ends_at_one_point_eight", constructed(10, -1), steady_frames(40, 0.05),
         [](const catalogue_run_t& run) {
             EXPECT_TRUE(run.frames[35].started_listed) << "t 1.75";
             EXPECT_FALSE(run.frames[37].started_listed) << "t 1.85";
             EXPECT_EQ(run.last().group_live[8], 0);
         }},
        {"backdrops_and_glow_live_as_long_as_the_pictures_move", constructed(10, -1), at_time(0.5),
         [](const catalogue_run_t& run) {
             EXPECT_EQ(run.last().particles[5], 1) << "the glow in group 5's batch";
             std::vector<cut_in_quad_t> backdrops;
             for (const cut_in_quad_t& quad : cut_in_drawn_quads(*live_cut_in()))
                 if (quad.texture != live_cut_in()->picture(0)->texture)
                     backdrops.push_back(quad);
             ASSERT_EQ(backdrops.size(), 2u);
             for (const cut_in_quad_t& backdrop : backdrops) {
                 EXPECT_EQ(backdrop.destination_blend, DWORD(D3DBLEND_ONE));
                 EXPECT_EQ(backdrop.address_u, DWORD(D3DTADDRESS_WRAP));
                 EXPECT_EQ(backdrop.address_v, DWORD(D3DTADDRESS_WRAP));
             }
         }},
        {"backdrops_gone_after_the_leave", constructed(10, -1), at_time(1.2),
         [](const catalogue_run_t& run) {
             EXPECT_EQ(run.last().particles[5], 0);
             EXPECT_EQ(cut_in_drawn_quads(*live_cut_in()).size(), 0u) << "no backdrop, pictures faded";
         }},

        {"draws_at_the_depth_five_units_ahead_and_puts_every_state_back", constructed(10, -1), at_time(1.0),
         [](const catalogue_run_t&) {
             IDirect3DDevice9* device = D3D_GetDevice();
             const float rest = D3D_Depth2D();
             DWORD before[3];
             device->GetRenderState(D3DRS_DESTBLEND, &before[0]);
             device->GetRenderState(D3DRS_ZENABLE, &before[1]);
             device->GetTextureStageState(0, D3DTSS_COLOROP, &before[2]);
             const std::vector<cut_in_quad_t> quads = cut_in_picture_quads(*live_cut_in(), 0);
             const D3DApp& app = *D3D_GetApp();
             const D3DXVECTOR3 ahead(app.look_at.x, app.look_at.y, 5.0f);
             D3DXVECTOR3 projected;
             D3DXVec3TransformCoord(&projected, &ahead, &app.projection);
             ASSERT_FALSE(quads.empty());
             EXPECT_FLOAT_EQ(quads.back().z, projected.z);
             EXPECT_NE(projected.z, rest);
             EXPECT_EQ(D3D_Depth2D(), rest);
             DWORD after[3];
             device->GetRenderState(D3DRS_DESTBLEND, &after[0]);
             device->GetRenderState(D3DRS_ZENABLE, &after[1]);
             device->GetTextureStageState(0, D3DTSS_COLOROP, &after[2]);
             EXPECT_EQ(std::vector<DWORD>(after, after + 3), std::vector<DWORD>(before, before + 3));
         }},
        {"appended_after_a_freed_slot_in_group_8",
         [] {
             // A freed slot at the front that a first-free registration would take.
             delete new efEffect::CCutIn(5, -1, 0, 1.0f, {0, 0, 0}, {1, 1}, false, false);
             return static_cast<CEffect*>(new CCutIn(5, -1, 0, 1.0f, {0, 0, 0}, {1, 1}, false, false));
         },
         zero_frames(1),
         [](const catalogue_run_t& run) {
             EXPECT_EQ(live_cut_in()->slot, std::int32_t(EffectSlots.size()) - 1);
             EXPECT_NE(live_cut_in()->slot, 0);
             EXPECT_EQ(EffectSlots[0], nullptr);
             EXPECT_EQ(run.last().group_live[8], 1);
         }},

        // Layout.
        {"picture_10_alone_sits_at_30_150", constructed(10, -1), at_time(4.0 / 15.0),
         [](const catalogue_run_t&) {
             const cut_in_quad_t quad = cut_in_picture_quads(*live_cut_in(), 0).back();
             const D3DXVECTOR3 at = cut_in_entry_10 * -40.0f;
             EXPECT_NEAR(quad.centre_x(), cut_in_centre_x + 30 + at.x, 1.0f);
             EXPECT_NEAR(quad.centre_y(), cut_in_centre_y + 150 + at.y, 1.0f);
             EXPECT_NEAR(quad.right - quad.left, 2 * 1024, 2.0f) << "half width 512 x the aspect 2";
             EXPECT_NEAR(quad.bottom - quad.top, 2 * 512, 2.0f);
         }},
        {"picture_10_with_a_second_sits_at_minus_170_150_and_310_140", constructed(10, 0, 20), at_time(4.0 / 15.0),
         [](const catalogue_run_t&) {
             CCutIn& cut_in = *live_cut_in();
             const cut_in_quad_t first = cut_in_picture_quads(cut_in, 0).back();
             const cut_in_quad_t second = cut_in_picture_quads(cut_in, 1).back();
             const D3DXVECTOR3 at = cut_in_entry_10 * -40.0f;
             EXPECT_NEAR(first.centre_x(), cut_in_centre_x - 170 + at.x, 1.0f);
             EXPECT_NEAR(first.centre_y(), cut_in_centre_y + 150 + at.y, 1.0f);
             EXPECT_NEAR(second.centre_x(), cut_in_centre_x + 310 - at.x, 1.0f);
             EXPECT_NEAR(second.centre_y(), cut_in_centre_y + 140 - at.y, 1.0f);
             EXPECT_NEAR(second.right - second.left, first.right - first.left, 1.0f) << "picture 1's aspect for both";
         }},

        // After-images.
        {"a_frame_over_three_intervals_shifts_three_times", constructed(10, -1), at_time(0.21),
         [](const catalogue_run_t&) {
             CCutIn& cut_in = *live_cut_in();
             for (int entry = 1; entry <= 3; ++entry)
                 EXPECT_EQ(cut_in.trail_position(0, entry), cut_in.trail_position(0, 0)) << entry;
             expect_near_screen_point(cut_in.trail_position(0, 4), cut_in_entry_10 * (-2 * cut_in_test_diagonal), "entry 4");
         }},

        // The still form.
        {"still_picture_stays_and_never_ends", constructed(5, -1, 0, 1.0f, {100, -50, 0}, {0.5f, 0.5f}), long_frames(40),
         [](const catalogue_run_t& run) {
             EXPECT_TRUE(run.last().started_listed);
             const std::vector<cut_in_quad_t> quads = cut_in_picture_quads(*live_cut_in(), 0);
             ASSERT_EQ(quads.size(), std::size_t(CCutIn::trailLength));
             for (std::size_t i = 0; i < quads.size(); ++i) {
                 EXPECT_EQ(quads[i].left, quads.back().left) << i;
                 EXPECT_EQ(quads[i].top, quads.back().top) << i;
                 // Oldest first: entry 9 first, at a tenth of 0.4.
                 const int entry = CCutIn::trailLength - 1 - int(i);
                 const float share = float(CCutIn::trailLength - entry) / CCutIn::trailLength;
                 EXPECT_EQ(quads[i].colour >> 24, std::uint32_t(255 * share * (entry ? 0.4f : 1.0f))) << i;
             }
             EXPECT_NEAR(quads.back().centre_x(), cut_in_centre_x + 100, 1.0f);
             EXPECT_NEAR(quads.back().centre_y(), cut_in_centre_y - 50, 1.0f);
             EXPECT_NEAR(quads.back().right - quads.back().left, 512, 1.0f);
         }},
        {"still_picture_mirrored_reads_its_image_backwards", constructed(5, -1, 0, 1.0f, {0, 0, 0}, {1, 1}, true),
         zero_frames(1),
         [](const catalogue_run_t&) {
             const cut_in_quad_t quad = cut_in_picture_quads(*live_cut_in(), 0).back();
             EXPECT_GT(quad.u0, quad.u1);
             EXPECT_LT(quad.left, quad.right) << "the rectangle stays as it is";
         }},

        {"deleting_gives_back_every_picture_reference", constructed(10, 0, 20), at_time(0.5),
         [](const catalogue_run_t&) {
             CCutIn& cut_in = *live_cut_in();
             const std::string first = cut_in.picture(0)->path, second = cut_in.picture(1)->path;
             EXPECT_EQ(cut_in.picture(0)->refcount, 2) << "the asset list's and the slot's own";
             ClearEffects();
             EXPECT_EQ(D3D_FindTexture(first.c_str(), false, D3DFMT_UNKNOWN), nullptr);
             EXPECT_EQ(D3D_FindTexture(second.c_str(), false, D3DFMT_UNKNOWN), nullptr);
         }},

        // Failures and opacity 0.
        {"opacity_zero_draws_nothing_while_the_timing_runs", constructed(10, -1, 0, 0.0f), steady_frames(40, 0.05),
         [](const catalogue_run_t& run) {
             EXPECT_TRUE(run.frames[35].started_listed);
             EXPECT_FALSE(run.last().started_listed);
         }},
        {"opacity_zero_draws_nothing", constructed(10, -1, 0, 0.0f), at_time(0.5),
         [](const catalogue_run_t&) { EXPECT_TRUE(cut_in_drawn_quads(*live_cut_in()).empty()); }},
        {"missing_picture_runs_and_sounds_without_drawing", by_request(cut_in_request(406, 10.0f, 9.0f, 1.0f)),
         steady_frames(40, 0.05),
         [](const catalogue_run_t& run) {
             EXPECT_EQ(run.sounds, cut_in_strings{"ef720"});
             EXPECT_EQ(run.frames[35].group_live[8], 1);
             EXPECT_EQ(run.last().group_live[8], 0);
         }},
        {"missing_picture_draws_nothing", by_request(cut_in_request(406, 10.0f, 9.0f, 1.0f)), at_time(0.5),
         [](const catalogue_run_t&) {
             EXPECT_EQ(live_cut_in()->picture(0), nullptr);
             EXPECT_TRUE(cut_in_drawn_quads(*live_cut_in()).empty());
         }},
        {"damaged_picture_counts_as_missing", constructed(13, -1), zero_frames(1),
         [](const catalogue_run_t&) { EXPECT_EQ(live_cut_in()->picture(0), nullptr); }},
        {"missing_second_picture_draws_the_first_alone", constructed(10, 0, 99), at_time(0.5),
         [](const catalogue_run_t&) {
             EXPECT_EQ(live_cut_in()->picture(1), nullptr);
             EXPECT_FALSE(cut_in_picture_quads(*live_cut_in(), 0).empty());
         }},
    };
}

class CutInCases : public CatalogueCaseTest {
protected:
    void SetUp() override
    {
        CatalogueCaseTest::SetUp();
        static const bool written = (write_cut_in_pictures(), true);
        (void)written;
        saved_scale = core::view_scale();
        core::view_scale() = 1.0;
        const D3DVIEWPORT9 viewport{0, 0, 640, 480, 0, 1};
        D3D_SetViewport(&viewport);
        D3D_SetPerspective(0.8f, 4.0f / 3.0f, 1, 1000);
        D3D_SetCamera({0, 10, -30}, {0, 0, 0}, {0, 1, 0});
        RefreshEffectView();
    }
    void TearDown() override
    {
        core::view_scale() = saved_scale;
        CatalogueCaseTest::TearDown();
    }

    double saved_scale = 1.0;
};

TEST_P(CutInCases, Run) { run_case(); }
INSTANTIATE_TEST_SUITE_P(Catalogue, CutInCases, testing::ValuesIn(cut_in_cases()), case_name);

// Names by the picture number's width, the letter and the plain form; no width overruns.
TEST(CutInNames, FollowTheNumbersWidthAndTheLetter)
{
    const struct {
        std::int32_t picture, letter;
        const char* name;
    } rows[] = {
        {12, -1, "effect\\cut012"},         {1234, -1, "effect\\cut1234"},    {3, 1, "effect\\cutin03b"},
        {7, 2, "effect\\cutin07c"},         {150, 1, "effect\\cutin150b"},    {1234, 0, "effect\\cutin1234a"},
        {2147483647, 0, "effect\\cutin2147483647a"}, {-2147483647 - 1, -1, "effect\\cut-2147483648"},
    };
    for (const auto& row : rows)
        EXPECT_EQ(efEffect::cut_in_picture_name(row.picture, row.letter), row.name) << row.picture << " " << row.letter;
    EXPECT_EQ(efEffect::cut_in_lettered_name(151, 1), "effect\\cutin151b");
}

} // namespace
} // namespace orvane::test
