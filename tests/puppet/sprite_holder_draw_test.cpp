// The sprite holder's draws in the render passes on the null device: the states each draw is
// made in, and the states put back after.
#include "puppet_fixture.h"

#include "device/d3d/app/d3d_app.h"
#include "device/d3d/draw/screen_vertex.h"
#include "platform/d3d9/null_renderer.h"

#include <cstring>

namespace orvane::test {
namespace {

using platform::d3d9::draw_record_t;

// States the holder reads and puts back, set to values it never uses.
constexpr std::pair<D3DRENDERSTATETYPE, DWORD> before[] = {
    {D3DRS_FOGENABLE, TRUE},          {D3DRS_ALPHAREF, 5},         {D3DRS_ALPHAFUNC, D3DCMP_ALWAYS},
    {D3DRS_ALPHATESTENABLE, FALSE},   {D3DRS_ALPHABLENDENABLE, FALSE}, {D3DRS_ZWRITEENABLE, TRUE},
    {D3DRS_SRCBLEND, D3DBLEND_ONE},   {D3DRS_DESTBLEND, D3DBLEND_ZERO},
};

class PuppetSpriteDraw : public puppet_sprite_test {
protected:
    void SetUp() override
    {
        puppet_sprite_test::SetUp();
        recorder = platform::d3d9::null_renderer_of(device);
        ASSERT_NE(recorder, nullptr);
        for (const auto& [state, value] : before)
            device->SetRenderState(state, value);
        holder = sample_holder("rat");
        ASSERT_TRUE(holder->play("STAND", false));
        place(*holder);
    }
    void TearDown() override
    {
        holder.reset();
        puppet_sprite_test::TearDown();
    }

    std::vector<draw_record_t> render(std::int32_t pass_number, std::int32_t alpha, puppet::holder_t* drawn = nullptr)
    {
        recorder->draws.clear();
        (drawn ? *drawn : *holder).render(pass(pass_number), alpha, node);
        for (const auto& [state, value] : before) {
            DWORD now = 0;
            device->GetRenderState(state, &now);
            EXPECT_EQ(now, value) << "state " << state << " not put back";
        }
        EXPECT_EQ(holder->sprite()->flags & scene::ISprite::play_visible, 0u);
        return recorder->draws;
    }

    // The normal draw: opaque pixels first with depth, the soft edges after without.
    static void expect_normal_draw(const std::vector<draw_record_t>& draws, DWORD reference)
    {
        ASSERT_FALSE(draws.empty());
        ASSERT_EQ(draws.size() % 2, 0u);
        for (std::size_t i = 0; i < draws.size(); ++i) {
            const auto& r = draws[i].state.render;
            const bool first_half = i < draws.size() / 2;
            EXPECT_EQ(r[D3DRS_ALPHAFUNC], DWORD(first_half ? D3DCMP_GREATER : D3DCMP_LESSEQUAL)) << i;
            EXPECT_EQ(r[D3DRS_ZWRITEENABLE], DWORD(first_half ? TRUE : FALSE)) << i;
            EXPECT_EQ(r[D3DRS_ALPHAREF], reference) << i;
            EXPECT_EQ(r[D3DRS_ALPHATESTENABLE], DWORD(TRUE)) << i;
            EXPECT_EQ(r[D3DRS_ALPHABLENDENABLE], DWORD(TRUE)) << i;
            EXPECT_EQ(r[D3DRS_FOGENABLE], DWORD(FALSE)) << i;
        }
    }

    platform::d3d9::null_renderer_t* recorder = nullptr;
    std::unique_ptr<puppet::sprite_t> holder;
};

TEST_F(PuppetSpriteDraw, AlphaReferenceOfOpaqueAndTranslucentPuppets)
{
    expect_normal_draw(render(1, 255), 128);
    expect_normal_draw(render(1, 200), 247);
    EXPECT_TRUE(render(1, 0).empty());
    // The sample's cells are all normally blended: nothing of them in the other passes.
    for (const int other : {0, 2, 3, 4, 5, 6, 7})
        EXPECT_TRUE(render(other, 255).empty()) << "pass " << other;
}

TEST_F(PuppetSpriteDraw, ADrawnLatePuppetIsDrawnInPassFiveWithTheNormalBlend)
{
    holder->set_drawn_late(true);
    EXPECT_TRUE(render(1, 255).empty());
    const auto late = render(5, 255);
    expect_normal_draw(late, 128);
    for (const draw_record_t& draw : late) {
        EXPECT_EQ(draw.state.render[D3DRS_SRCBLEND], DWORD(D3DBLEND_SRCALPHA));
        EXPECT_EQ(draw.state.render[D3DRS_DESTBLEND], DWORD(D3DBLEND_INVSRCALPHA));
    }
}

TEST_F(PuppetSpriteDraw, InvertedColoursForTheNormalDraw)
{
    DWORD stage_before = 0;
    device->GetTextureStageState(0, D3DTSS_COLOROP, &stage_before);
    node.inverted = true;
    const auto draws = render(1, 255);
    ASSERT_FALSE(draws.empty());
    for (const draw_record_t& draw : draws)
        EXPECT_EQ(draw.state.stage[0][D3DTSS_COLOROP], DWORD(D3DTOP_SUBTRACT));
    DWORD stage_after = 0;
    device->GetTextureStageState(0, D3DTSS_COLOROP, &stage_after);
    EXPECT_EQ(stage_after, stage_before);
}

TEST_F(PuppetSpriteDraw, PassFiveDrawsTheAddedCellsAtThePublishedPlacement)
{
    sprite_file_builder file;
    file.textures = {{"glow.png", 2}};
    file.cells = {{0, 1, 0, 0, 16, 16, -8, -16}};
    file.animes = {{"SHOW", "p1"}};
    auto glow = built_sprite(file);
    glow->flags &= ~scene::ISprite::play_visible;
    puppet::sprite_t glowing(0, std::move(glow));
    ASSERT_TRUE(glowing.play("SHOW", false));
    place(glowing);

    const auto first_x = [](const std::vector<draw_record_t>& draws) {
        TVertex v{};
        std::memcpy(&v, draws.front().vertices.data(), sizeof v);
        return v.x;
    };
    const auto here = render(5, 255, &glowing);
    ASSERT_EQ(here.size(), 1u);
    EXPECT_EQ(here.front().state.render[D3DRS_FOGENABLE], DWORD(FALSE));
    EXPECT_TRUE(render(1, 255, &glowing).empty());

    node.published = true;
    node.placement.position[0] = 2;
    node.placement.width = node.placement.height = 1;
    const auto moved = render(5, 255, &glowing);
    ASSERT_EQ(moved.size(), 1u);
    EXPECT_GT(first_x(moved), first_x(here) + 10);
    EXPECT_EQ(glowing.sprite()->offset3d[0], 0);
    EXPECT_EQ(glowing.sprite()->flags & scene::ISprite::play_visible, 0u);
}

} // namespace
} // namespace orvane::test
