#include "camp_effects_fixture.h"

#include "app/frame/toplevel_draw.h"
#include "camp/system/solid_flash.h"

namespace orvane::camp::test {
namespace {

using SolidFlash = CampEffects;

TEST_F(SolidFlash, FadesOverHalfASecondOfRunningTimeAndStandsWhileTimeStands)
{
    system_t& camp = open(false);
    std::weak_ptr<solid_flash_t> weak = pre_shared::make_pre_shared<solid_flash_t>(camp);
    std::shared_ptr<solid_flash_t> flash = weak.lock();
    ASSERT_TRUE(flash) << "the camp's core keeps the flash";
    EXPECT_EQ(flash->current_colour(), 0xFFFFFFFFu) << "opaque at first";

    flash->advance(step(0.2, false));
    EXPECT_EQ(flash->current_colour(), 0xFFFFFFFFu) << "no fading while time stands";
    flash->advance(step(0.25));
    EXPECT_EQ(flash->current_colour(), 0x7FFFFFFFu) << "half-way: 255 x 0.5 cut to 127";
    flash->advance(step(0.2));
    EXPECT_EQ(flash->current_colour() >> 24, 25u);

    flash.reset();
    weak.lock()->advance(step(0.05));
    EXPECT_TRUE(weak.expired()) << "gone after 0.5 s of running time";
}

TEST_F(SolidFlash, CoversTheGamePictureAsTheLetterboxShowsIt)
{
    core::view_rect() = {0, 60, 640, 420};
    core::view_scale() = 0.5;
    system_t& camp = open(false);
    const std::shared_ptr<solid_flash_t> flash = pre_shared::make_pre_shared<solid_flash_t>(camp);
    flash->advance(step(0.25));
    const std::size_t before = draws().size();
    app::draw_toplevel_list();
    ASSERT_EQ(draws().size(), before + 1);
    const platform::d3d9::draw_record_t& draw = draws().back();
    EXPECT_EQ(draw.type, D3DPT_TRIANGLEFAN);
    EXPECT_EQ(draw.primitive_count, 2u);
    EXPECT_EQ(draw.stride, 20u);
    const std::vector<vertex_t> corners = vertices_of(draw);
    ASSERT_EQ(corners.size(), 4u);
    const float expected[4][2] = {{0, 60}, {640, 60}, {640, 420}, {0, 420}};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(corners[i].x, expected[i][0]) << i;
        EXPECT_EQ(corners[i].y, expected[i][1]) << i;
        EXPECT_EQ(corners[i].z, 1.0f);
        EXPECT_EQ(corners[i].rhw, 1.0f);
        EXPECT_EQ(corners[i].colour, 0x7FFFFFFFu);
    }
    EXPECT_EQ(draw.state.fvf, DWORD(D3DFVF_XYZRHW | D3DFVF_DIFFUSE));
}

TEST_F(SolidFlash, TwoFlashesOfOneFrameDrawInTheOrderTheyStarted)
{
    system_t& camp = open(false);
    const std::shared_ptr<solid_flash_t> first = pre_shared::make_pre_shared<solid_flash_t>(camp);
    const std::shared_ptr<solid_flash_t> second = pre_shared::make_pre_shared<solid_flash_t>(camp);
    second->colour = 0xFF00FF00;
    const std::size_t before = draws().size();
    app::draw_toplevel_list();
    ASSERT_EQ(draws().size(), before + 2);
    EXPECT_EQ(vertices_of(draws()[before])[0].colour, 0xFFFFFFFFu);
    EXPECT_EQ(vertices_of(draws()[before + 1])[0].colour, 0xFF00FF00u);
}

TEST_F(SolidFlash, AFlashStillRunningEndsWithTheCamp)
{
    system_t& camp = open(false);
    const std::weak_ptr<solid_flash_t> flash = pre_shared::make_pre_shared<solid_flash_t>(camp);
    app::draw_toplevel_list();
    const std::size_t entries = app::toplevel_draw_entry_count();
    camp_holder().body->Release();
    EXPECT_TRUE(flash.expired());
    const std::size_t before = draws().size();
    app::draw_toplevel_list();
    EXPECT_EQ(draws().size(), before) << "its entry left the list";
    EXPECT_EQ(app::toplevel_draw_entry_count(), entries - 1);
}

} // namespace
} // namespace orvane::camp::test
