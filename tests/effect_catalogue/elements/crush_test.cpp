// The crush: its opening ring and funnels, the model's rise, the two showers of debris with their
// sounds, the animation clock after the second, the fade and the render states it puts back, and
// its end at 2.45 s whether it is drawn or not; id 409 with and without its mesh file.
#include "kit/catalogue_kit.h"
#include "kit/written_model.h"

#include "device/d3d/mesh/d3dobject.h"
#include "effect/catalogue/elements/crush.h"
#include "effect/factory/play_effect.h"
#include "effect/registry/frame_loops.h"
#include "effect/toolkit/effect_assets.h"
#include "effect/toolkit/effect_model.h"
#include "hits/laid_particles.h"

#include <cmath>
#include <memory>

namespace orvane::test {
namespace {

const D3DXVECTOR3 crush_point(1, -2, 3);
const D3DXVECTOR3 crush_size(2, 4, 2);
const D3DXVECTOR3 crush_foot = crush_point + D3DXVECTOR3(0, 1, 0);

// A block on a frame that the set SINK lowers by 3 units over one second.
constexpr const char* crush_mesh_source = R"(frame Block
mesh BlockMesh
material rock 0.5 0.5 0.5 1
vertex -1 0 -1
vertex -1 2 -1
vertex 1 2 -1
vertex 1 0 -1
vertex -1 0 1
vertex -1 2 1
vertex 1 2 1
vertex 1 0 1
face 0 0 1 2 3
face 0 7 6 5 4
face 0 4 5 1 0
face 0 3 2 6 7
face 0 1 5 6 2
face 0 4 0 3 7
ticks 30
set SINK
key Block position 0 0 0 0
key Block position 30 0 -3 0
)";

// Thrown and pulled down by 30 (the sparks of 409's nova fall by 10).
bool crush_is_debris(const CBillboard* p)
{
    return p->positionTween.interpolator == &TweenBallistic && p->positionTween.b.y == -30.0f;
}

std::vector<const CBillboard*> crush_debris()
{
    std::vector<const CBillboard*> found;
    for (const CBillboard* particle : laid_in(5))
        if (crush_is_debris(particle))
            found.push_back(particle);
    return found;
}

std::vector<const CBillboard*> crush_rings()
{
    std::vector<const CBillboard*> found;
    for (const CBillboard* particle : laid_in(5))
        if (dynamic_cast<const CPrimitive*>(particle) && particle->initial.colour == 0xF0C86432u)
            found.push_back(particle);
    return found;
}

int crush_alpha(const D3DObject& model)
{
    return static_cast<const D3DMesh*>(model.root->pMeshContainer)->alpha;
}

class CrushTest : public CatalogueKitTest {
protected:
    void SetUp() override
    {
        CatalogueKitTest::SetUp();
        written = std::make_unique<written_mesh_model_t>("mesh/obj/crush_break.x", crush_mesh_source);
    }
    // A crush still running gives its reference back when it is deleted.
    void TearDown() override
    {
        ClearEffects();
        if (model) {
            EXPECT_EQ(model->refcount, 1) << "the crush let its reference go";
            model->Release();
        }
        written.reset();
        CatalogueKitTest::TearDown();
    }

    // A crush holding the written model; the test keeps a reference of its own to look at it.
    catalogue_start_t crush(D3DXVECTOR3 size = crush_size)
    {
        return [this, size] {
            D3DObject* loaded = nullptr;
            EXPECT_TRUE(LoadEffectXObject(loaded, "crush_break", "crush_break"));
            model = loaded;
            model->AddRef();
            auto* made = new efEffect::CCrush(crush_point, size);
            made->hold_model(loaded);
            return static_cast<CEffect*>(made);
        };
    }

    std::unique_ptr<written_mesh_model_t> written;
    D3DObject* model = nullptr;
};

TEST_F(CrushTest, without_a_model_it_makes_its_opening_set_and_ends_at_its_first_update)
{
    const catalogue_run_t run =
        this->run([] { return static_cast<CEffect*>(new efEffect::CCrush(crush_point, crush_size)); }, drawn_frames(3));
    EXPECT_EQ(run.last_listed_frame(), -1);
    EXPECT_TRUE(run.sounds.empty()) << "its sounds come at 0.01 s";
    const auto rings = crush_rings();
    ASSERT_EQ(rings.size(), 1u);
    EXPECT_EQ(rings[0]->initial.position, crush_foot);
    EXPECT_NEAR(rings[0]->sizeTween.a.x, 10, 1e-5f);
    EXPECT_EQ(rings[0]->initial.colour, 0xF0C86432u);
    EXPECT_EQ(rings[0]->lifetime, 1.5);
    const auto funnels = registered_models();
    ASSERT_EQ(funnels.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        const CEffectModel& funnel = *funnels[i];
        const float w = 9 * 2 * float(5 - i) / 5;
        EXPECT_EQ(funnel.group, 5);
        EXPECT_EQ(funnel.start.scale, D3DXVECTOR3(0, w, 0)) << i;
        EXPECT_EQ(funnel.scaleTween.a, D3DXVECTOR3(6, 0.5f * w, 6)) << i;
        EXPECT_EQ(funnel.scaleTween.ease, &EaseQuarterRoot);
        EXPECT_EQ(funnel.start.topColour, 0x00C85032u);
        EXPECT_EQ(funnel.start.bottomColour, 0x64C85032u);
        EXPECT_TRUE(funnel.depthTest);
        EXPECT_FALSE(funnel.cull);
        EXPECT_EQ(funnel.lifetime, 1.5);
    }
}

TEST_F(CrushTest, rises_from_two_heights_down_to_rest_below_its_point_turned_by_its_yaw)
{
    catalogue_run_t run = this->run(crush(), drawn_frames(1));
    // Drawn at 0: sunk 2 heights more than its rest 0.6 heights below the point.
    EXPECT_NEAR(model->position.y, crush_point.y - 8 - 2.4f, 1e-5f);
    EXPECT_EQ(model->scale, D3DXVECTOR3(2.4f, 4.8f, 2.4f));
    EXPECT_GE(model->rotation.y, 0);
    EXPECT_LT(model->rotation.y, 6.2831855f);
    run_more(run, drawn_frames(1, 0.075));
    EXPECT_NEAR(model->position.y, crush_point.y - 0.75f * 8 - 2.4f, 1e-5f);
    EXPECT_NEAR(model->position.x, crush_point.x, 1e-6f);
    EXPECT_NEAR(model->position.z, crush_point.z, 1e-6f);
    run_more(run, drawn_frames(1, 0.1));
    EXPECT_NEAR(model->position.y, crush_point.y - 2.4f, 1e-5f) << "up at 0.15 s";
    EXPECT_EQ(crush_debris().size(), 24u) << "the first shower once it is up";
    EXPECT_EQ(run.sounds, (std::vector<std::string>{"ef073", "ef060"}));
}

TEST_F(CrushTest, one_frame_past_both_showers_throws_both_in_order_with_their_sounds)
{
    const catalogue_run_t run = this->run(crush(), drawn_frames(2, 1.0));
    EXPECT_EQ(run.sounds, (std::vector<std::string>{"ef073", "ef060", "ef060", "ef061"}));
    const std::vector<const CBillboard*> laid = laid_in(5);
    // The opening ring, 24 pieces, the second ring, 12 pieces.
    ASSERT_EQ(laid.size(), 38u);
    for (std::size_t i = 1; i <= 37; ++i)
        EXPECT_EQ(crush_is_debris(laid[i]), i != 25) << i;
    EXPECT_NEAR(laid[25]->sizeTween.a.x, 16, 1e-5f);
    EXPECT_EQ(laid[25]->initial.colour, 0xC8C86432u);
    for (std::size_t i = 1; i <= 37; ++i) {
        if (i == 25)
            continue;
        const CBillboard& piece = *laid[i];
        const D3DXVECTOR3 off = piece.initial.position - crush_foot;
        const float out = std::hypot(off.x, off.z);
        EXPECT_FLOAT_EQ(off.y, 0);
        if (i < 25)
            EXPECT_LT(out, 2 + 3.2f + 1e-4f) << "pushed up to 1.6 sizes further: " << i;
        else
            EXPECT_LT(out, 2 + 1e-4f) << "within a size: " << i;
        EXPECT_EQ(piece.initial.colour & 0xFFFFFF, 0xC86432u);
        EXPECT_GE(piece.initial.colour >> 24, 140u);
        EXPECT_LT(piece.initial.colour >> 24, 255u);
        EXPECT_GE(piece.lifetime, 0.8);
        EXPECT_LT(piece.lifetime, 1.2);
        EXPECT_EQ(piece.positionTween.b, D3DXVECTOR3(0, -30, 0));
        // Thrown up 6 to 12 sizes (8 to 16 in the second shower), less the drop of a 1.8 speed.
        const float up = piece.positionTween.a.y / 2;
        EXPECT_GT(up, (i < 25 ? 6 : 8) - 1.8f) << i;
        EXPECT_LT(up, (i < 25 ? 12 : 16) + 1.8f) << i;
    }
}

TEST_F(CrushTest, its_animation_runs_only_after_the_second_shower)
{
    catalogue_run_t run = this->run(crush(), drawn_frames(1));
    run_more(run, drawn_frames(1, 0.9));
    const orvane::d3d::frame_t* block = D3D_FindFrameBySuffix(model->root, "Block");
    ASSERT_NE(block, nullptr);
    const float rest = model->world._42;
    EXPECT_NEAR(block->combined._42, rest, 1e-4f) << "held at its first pose";
    run_more(run, drawn_frames(1, 0.1));
    EXPECT_NEAR(block->combined._42, rest, 1e-4f) << "the clock starts after the shower at 1.0 s";
    run_more(run, drawn_frames(1, 0.5));
    // Half a second of SINK: 1.5 units down, in the model's 1.2 heights.
    EXPECT_NEAR(block->combined._42, rest - 1.5f * 4.8f, 1e-3f);
}

TEST_F(CrushTest, its_vertex_alpha_is_full_until_1_95_s_then_fades_to_nothing_by_2_45_s)
{
    catalogue_run_t run = this->run(crush(), drawn_frames(1));
    run_more(run, drawn_frames(1, 1.9));
    EXPECT_EQ(crush_alpha(*model), 255);
    // The effect's time adds the same steps in the same order.
    const auto faded = [](double t) { return int(255.0 * (1.0 - 2.0 * (t - 1.95))); };
    run_more(run, drawn_frames(1, 0.15));
    EXPECT_EQ(crush_alpha(*model), faded(1.9 + 0.15));
    run_more(run, drawn_frames(1, 0.2));
    EXPECT_EQ(crush_alpha(*model), faded(1.9 + 0.15 + 0.2));
    EXPECT_NEAR(crush_alpha(*model), 102, 1);
}

TEST_F(CrushTest, a_fading_draw_puts_each_of_its_five_states_back_and_leaves_an_unreadable_one_alone)
{
    catalogue_run_t run = this->run(crush(), drawn_frames(1));
    run_more(run, steady_frames(1, 2.0));
    const D3DRENDERSTATETYPE states[] = {D3DRS_ALPHABLENDENABLE, D3DRS_SRCBLEND, D3DRS_DESTBLEND,
                                         D3DRS_ALPHATESTENABLE, D3DRS_ZWRITEENABLE};
    const DWORD before[] = {FALSE, D3DBLEND_ONE, D3DBLEND_ZERO, TRUE, TRUE};
    for (int frame = 0; frame < 4; ++frame) {
        for (std::size_t i = 0; i < 5; ++i)
            device->SetRenderState(states[i], before[i]);
        renderer().refused_render_state_reads = {};
        if (frame == 3)
            renderer().refused_render_state_reads.insert(D3DRS_ZWRITEENABLE);
        renderer().draws.clear();
        run_more(run, drawn_frames(1, 0.05));
        for (std::size_t i = 0; i < 5; ++i) {
            DWORD now = 0;
            renderer().refused_render_state_reads = {};
            device->GetRenderState(states[i], &now);
            EXPECT_EQ(now, before[i]) << "frame " << frame << ", state " << i;
        }
        ASSERT_FALSE(renderer().draws.empty());
        const auto& drawn = renderer().draws.front().state;
        EXPECT_EQ(drawn.render[D3DRS_ALPHABLENDENABLE], DWORD(TRUE));
        EXPECT_EQ(drawn.render[D3DRS_SRCBLEND], DWORD(D3DBLEND_SRCALPHA));
        EXPECT_EQ(drawn.render[D3DRS_DESTBLEND], DWORD(D3DBLEND_INVSRCALPHA));
        EXPECT_EQ(drawn.render[D3DRS_ALPHATESTENABLE], DWORD(FALSE));
        EXPECT_EQ(drawn.render[D3DRS_ZWRITEENABLE], DWORD(frame == 3 ? TRUE : FALSE))
            << "a state that cannot be read is left alone";
    }
}

struct crush_end_t {
    const char* name;
    dt_schedule_t schedule;
    int lastListed;
};

void PrintTo(const crush_end_t& item, std::ostream* out)
{
    *out << item.name;
}

class CrushEnds : public CrushTest, public testing::WithParamInterface<crush_end_t> {};

// The update reaching 2.45 s lets the model go and ends it, drawn or not (a pass that skips its
// group): the frame at 157/64 s.
TEST_P(CrushEnds, at_2_45_s_whether_drawn_or_not_letting_its_model_go)
{
    const catalogue_run_t run = this->run(crush(), GetParam().schedule);
    EXPECT_EQ(run.last_listed_frame(), GetParam().lastListed);
    EXPECT_EQ(model->refcount, 1);
}

INSTANTIATE_TEST_SUITE_P(Catalogue, CrushEnds,
                         testing::Values(crush_end_t{"drawn", drawn_frames(200, 1.0 / 64), 156},
                                         crush_end_t{"not_drawn", steady_frames(200, 1.0 / 64), 156}),
                         [](const testing::TestParamInfo<crush_end_t>& info) { return std::string(info.param.name); });

TEST_F(CrushTest, size_0_throws_zero_sized_pieces_and_plays_every_sound)
{
    const catalogue_run_t run = this->run(crush(D3DXVECTOR3(0, 0, 0)), drawn_frames(2, 1.0));
    EXPECT_EQ(run.sounds, (std::vector<std::string>{"ef073", "ef060", "ef060", "ef061"}));
    const auto debris = crush_debris();
    ASSERT_EQ(debris.size(), 36u);
    for (const CBillboard* piece : debris) {
        EXPECT_EQ(piece->initial.size, D3DXVECTOR2(0, 0));
        EXPECT_EQ(piece->initial.position, crush_foot);
    }
    for (const CEffectModel* funnel : registered_models())
        EXPECT_EQ(funnel->scaleTween.a, D3DXVECTOR3(0, 0, 0));
}

// Id 409: a crush 1.25 x scale / 12 below the position, sized 2, 4 and 2 of that, holding the
// sample's "crush_break"; without the file the crush gets no model and ends at once.
TEST_F(CrushTest, id_409_holds_its_mesh_below_the_position)
{
    SEffectRequest request = plain_request(409);
    request.position = crush_point;
    request.scale = 12;
    catalogue_run_t run = this->run(by_request(request), drawn_frames(2, 0.2));
    EXPECT_EQ(run.sounds, (std::vector<std::string>{"ef060", "ef061", "ef073", "ef060"}));
    const D3DObject* held = D3D_FindObject("crush_break");
    ASSERT_NE(held, nullptr);
    EXPECT_NEAR(held->position.y, crush_point.y - 1.25f - 0.6f * 5, 1e-4f);
    EXPECT_EQ(held->scale, D3DXVECTOR3(3, 6, 3));
    EXPECT_EQ(crush_debris().size(), 24u);
    run_more(run, drawn_frames(20, 0.2));
    EXPECT_EQ(D3D_FindObject("crush_break"), nullptr) << "let go at 2.45 s";
}

class CrushWithoutMesh : public CrushTest, public testing::WithParamInterface<const char*> {};

// A missing file, or one that is no model: the factory gets no mesh, the crush makes its opening
// set and ends in its first update.
TEST_P(CrushWithoutMesh, id_409_makes_the_opening_set_and_ends)
{
    written.reset();
    std::unique_ptr<written_model_t> damaged;
    if (std::string(GetParam()) == "damaged")
        damaged = std::make_unique<written_model_t>("mesh/obj/crush_break.x", "xof 0303txt 0032\nMesh {\n 3;\n");
    SEffectRequest request = plain_request(409);
    request.scale = 12;
    const catalogue_run_t run = this->run(by_request(request), drawn_frames(3));
    EXPECT_EQ(run.sounds, (std::vector<std::string>{"ef060", "ef061"}));
    EXPECT_EQ(run.last().effects, run.last().models) << "nothing but the funnels is left";
    EXPECT_EQ(run.last().models, 3);
    EXPECT_EQ(crush_rings().size(), 1u);
    EXPECT_EQ(D3D_FindObject("crush_break"), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Catalogue, CrushWithoutMesh, testing::Values("missing", "damaged"),
                         [](const testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

} // namespace
} // namespace orvane::test
