// Lightning bolts, the thunder ball and the beam on the null device: the automatic jitter and
// segment count, the clamped counts, the visible piece of a run, a volt's fading and freezing, the
// strips cut at the camera plane, the ball's ticks, and the beam's points, texture coordinates,
// ending, widths and alphas.
#include "effect/lightning/beam.h"
#include "effect/lightning/thunder.h"
#include "effect/lightning/thunder_ball.h"
#include "foundation/runtime/random.h"
#include "probe_particle.h"

#include <cmath>

namespace orvane::test {
namespace {

using platform::d3d9::draw_kind_t;

class LightningTest : public ParticleTest {
protected:
    void SetUp() override
    {
        ParticleTest::SetUp();
        seed_effect_random();
        look({0, 0, 0}, {0, 0, 1});
    }
    std::vector<platform::d3d9::draw_record_t> strips() const
    {
        std::vector<platform::d3d9::draw_record_t> found;
        for (const auto& draw : renderer().draws)
            if (draw.kind == draw_kind_t::primitive_up && draw.type == D3DPT_TRIANGLESTRIP)
                found.push_back(draw);
        return found;
    }
    static const BillboardVertex* vertices_of(const platform::d3d9::draw_record_t& draw)
    {
        return reinterpret_cast<const BillboardVertex*>(draw.vertices.data());
    }
};

TEST_F(LightningTest, a_volt_chooses_its_jitter_and_segments_from_its_length)
{
    CLightningVolt volt({0, 0, 10}, {5, 0, 10}, {10, 0, 10}, 0.5f, 1.0, 0, 0);
    EXPECT_FLOAT_EQ(volt.jitter, 0.5f) << "a tenth of length x width";
    EXPECT_EQ(volt.segmentCount, 4) << "10 / 0.5 / 5";
    EXPECT_EQ(volt.lastPoint, 4);
    EXPECT_EQ(volt.builtCount, 4);
    EXPECT_EQ(volt.group, 5);
    EXPECT_EQ(volt.interval, 0.03);
    EXPECT_EQ(volt.boltPoints[0], D3DXVECTOR3(0, 0, 10));
    EXPECT_EQ(volt.boltPoints[4], D3DXVECTOR3(10, 0, 10));
    for (int i = 1; i < 4; ++i) {
        const D3DXVECTOR3 moved = volt.boltPoints[std::size_t(i)] - volt.basePoints[std::size_t(i)];
        EXPECT_LE(D3DXVec3Length(&moved), 0.5f + 1e-5f) << i;
    }
    // The base curve of a straight bolt is the straight line, points evenly spaced.
    EXPECT_NEAR(volt.basePoints[1].x, 2.5f, 1e-5f);
    EXPECT_NEAR(volt.basePoints[3].x, 7.5f, 1e-5f);
}

TEST_F(LightningTest, segment_counts_are_limited_to_one_to_thirty_two)
{
    struct case_t {
        float length, width;
        int count;
    };
    const case_t automatic[] = {{10, 0.5f, 4}, {1, 1, 1}, {1000, 0.5f, 32}, {10, 0, 32}, {0, 0, 32}};
    for (const case_t& c : automatic)
        EXPECT_EQ(AutomaticSegmentCount(c.length, c.width), c.count) << c.length << " / " << c.width;
    CLightningVolt volt({0, 0, 10}, {5, 0, 10}, {10, 0, 10}, 0.5f, 1.0, 0.1f, 3);
    for (const auto& [given, built] : {std::pair{40, 32}, std::pair{0, 1}, std::pair{-3, 1}, std::pair{7, 7}}) {
        volt.segmentCount = given;
        EXPECT_TRUE(volt.BuildBolt());
        EXPECT_EQ(volt.segmentCount, built) << given;
        EXPECT_EQ(volt.builtCount, built) << given;
    }
    CLightningVolt thin({0, 0, 10}, {5, 0, 10}, {10, 0, 10}, 0, 1.0, 0, 0);
    EXPECT_EQ(thin.segmentCount, 32) << "width 0: clamped, not undefined";
}

TEST_F(LightningTest, the_visible_piece_of_a_run_slides_along_the_bolt)
{
    CLightningRun* run = SpawnLightningRun("fx_none", {0, 0, 10}, {5, 0, 10}, {10, 0, 10}, 0.4f, 0.5f, 0.1f, 10, 1.0);
    EXPECT_TRUE(run->taperEnds);
    for (double time : {0.0, 0.1, 0.45, 0.7, 0.9, 0.95}) {
        run->time = time;
        ASSERT_TRUE(run->Update(0)) << time;
        const double head = time * 1.4;
        const auto expected = [](double share) { return std::clamp(int(share * 10), 0, 10); };
        EXPECT_EQ(run->firstPoint, expected(head - 0.4)) << time;
        EXPECT_EQ(run->lastPoint, expected(head)) << time;
    }
    run->time = 0.9;
    run->Update(0);
    EXPECT_EQ(run->firstPoint, 8) << "(1.26 - 0.4) x 10";
    EXPECT_EQ(run->lastPoint, 10);
    run->time = 0;
    run->Update(0);
    EXPECT_TRUE(run->Draw());
    EXPECT_TRUE(strips().empty()) << "range 0 to 0 draws nothing";
    run->time = 1.01;
    EXPECT_FALSE(run->Update(0));
    delete run;
}

TEST_F(LightningTest, a_volt_fades_and_keeps_its_shape_in_its_last_fifth)
{
    CLightningVolt volt({0, 0, 10}, {5, 0, 10}, {10, 0, 10}, 0.5f, 1.0, 0.5f, 6);
    volt.time = 0.5;
    ASSERT_TRUE(volt.Update(0));
    EXPECT_EQ(volt.colour >> 24, 127u);
    EXPECT_EQ(volt.interval, 0.03);
    volt.time = 0.9;
    ASSERT_TRUE(volt.Update(0));
    EXPECT_EQ(volt.colour >> 24, 25u) << "(int)(0.1 x 255)";
    EXPECT_EQ(volt.capColour >> 24, 25u);
    EXPECT_EQ(volt.interval, 0.0);
    const auto shape = volt.boltPoints;
    volt.time = 0.95;
    ASSERT_TRUE(volt.Update(0.05));
    EXPECT_EQ(volt.boltPoints, shape) << "frozen";
    volt.time = 1.01;
    EXPECT_FALSE(volt.Update(0.06));
}

TEST_F(LightningTest, a_bolt_rebuilds_whenever_its_time_crosses_its_interval)
{
    CEffectThunder bolt({0, 0, 10}, {5, 0, 10}, {10, 0, 10}, 0.5f, 0.5f, 0.1);
    bolt.segmentCount = 4;
    bolt.BuildBolt();
    const float v_top = bolt.uvRect.y;
    bolt.time = 0.15;
    bolt.Update(0.02);
    EXPECT_EQ(bolt.uvRect.y, v_top) << "no multiple of 0.1 between 0.13 and 0.15";
    bolt.time = 0.21;
    bolt.Update(0.06);
    EXPECT_NE(bolt.uvRect.y, v_top) << "0.2 crossed: the texture slid";
    EXPECT_FLOAT_EQ(bolt.uvRect.w - bolt.uvRect.y, 0.25f) << "the step between points kept";
}

TEST_F(LightningTest, a_bolt_across_the_camera_plane_draws_a_strip_on_each_side)
{
    // Jitter 0: points 0, 1 and 7, 8 in front of the camera, the middle ones behind it.
    CEffectThunder bolt({-3, 0, 10}, {0, 0, -3}, {3, 0, 10}, 0.2f, 0, 0);
    bolt.segmentCount = 8;
    bolt.BuildBolt();
    bolt.lastPoint = 8;
    ASSERT_TRUE(bolt.Draw());
    const auto drawn = strips();
    ASSERT_EQ(drawn.size(), 2u);
    for (const auto& draw : drawn) {
        EXPECT_EQ(draw.primitive_count, 2u) << "two points: two triangles";
        EXPECT_EQ(draw.state.fvf, DWORD(0x1C4));
    }
    bolt.start = {-3, 0, -10};
    bolt.end = {3, 0, -10};
    bolt.builtCount = -1;
    bolt.BuildBolt();
    renderer().draws.clear();
    ASSERT_TRUE(bolt.Draw());
    EXPECT_TRUE(strips().empty()) << "all behind the camera";
}

TEST_F(LightningTest, tapered_ends_meet_on_the_point_in_the_cap_colour)
{
    CEffectThunder bolt({-2, 0, 10}, {0, 0, 10}, {2, 0, 10}, 0.5f, 0, 0);
    bolt.segmentCount = 4;
    bolt.BuildBolt();
    bolt.lastPoint = 4;
    bolt.taperEnds = true;
    ASSERT_TRUE(bolt.Draw());
    const auto drawn = strips();
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_EQ(drawn[0].primitive_count, 8u);
    const BillboardVertex* v = vertices_of(drawn[0]);
    for (int end : {0, 8}) {
        EXPECT_EQ(v[end].x, v[end + 1].x);
        EXPECT_EQ(v[end].y, v[end + 1].y);
        EXPECT_EQ(v[end].diffuse, 0xFF603EFAu);
        EXPECT_FLOAT_EQ(v[end].u, 0.125f);
    }
    // A middle point: half width rhw x width x the pixel scale on either side, across the bolt.
    const float h = v[4].rhw * 0.5f * GetEffectView().pixelScale;
    EXPECT_NEAR(std::fabs(v[5].y - v[4].y), 2 * h, 1e-3f);
    EXPECT_NEAR(v[4].x, v[5].x, 1e-3f);
    EXPECT_EQ(v[4].diffuse, 0xFFFFA0FFu);
}

TEST_F(LightningTest, the_thunder_ball_fires_a_bolt_a_tick_until_its_duration_in_ticks)
{
    struct case_t {
        double duration;
        std::uint32_t ticks;
    };
    for (const case_t c : {case_t{0.5, 17}, case_t{0.1, 3}, case_t{0, 1}}) {
        reset_effect_engine();
        CThunderBall* ball = SpawnThunderBall({0, 0, 10}, 1.1f * 1 + 7, 0.7f, true, c.duration);
        EXPECT_EQ(ball->group, 16);
        EXPECT_FLOAT_EQ(ball->unit, (1.1f + 7) / 18);
        bool alive = true;
        for (int frame = 0; alive && frame < 200; ++frame) {
            ball->time += 0.01;
            alive = ball->Update(0.01);
        }
        EXPECT_FALSE(alive) << c.duration;
        EXPECT_EQ(ball->tickCount, c.ticks) << "duration " << c.duration;
        delete ball;
        // The bolts are effects of group 5 beside the particle batch of that group.
        const int batches = VertexMgrTable[5] ? 1 : 0;
        EXPECT_EQ(effect_group_live(5) - batches, int(c.ticks)) << "one bolt a tick";
        const auto& sparks = VertexMgrTable[5]->particles;
        EXPECT_EQ(std::count_if(sparks.begin(), sparks.end(), [](CBillboard* p) { return p != nullptr; }),
                  2 * std::ptrdiff_t(c.ticks))
            << "two sparks a tick";
    }
}

TEST_F(LightningTest, a_full_beam_drops_its_oldest_point_and_the_texture_follows_the_distance)
{
    CEffectBeam beam(0xFFFFFFFF, true, 0.5f, 0, 1.0);
    EXPECT_EQ(beam.lastIndex, -1);
    for (int i = 0; i < 130; ++i)
        beam.AddPoint({float(i), 0, 0});
    EXPECT_EQ(beam.lastIndex, 128);
    EXPECT_EQ(beam.points[0].x, 1.0f) << "the first point pushed out";
    EXPECT_EQ(beam.points[128].x, 129.0f);
    EXPECT_FLOAT_EQ(beam.texV[128] - beam.texV[127], 1.0f) << "distance x (1 - 0) / (2 x 0.5)";
    beam.MoveLastPoint({131, 0, 0});
    EXPECT_FLOAT_EQ(beam.texV[128] - beam.texV[127], 3.0f);

    CEffectBeam thin(0xFFFFFFFF, true, 0, 0, 1.0);
    for (int i = 0; i < 3; ++i)
        thin.AddPoint({float(i), 0, 0});
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(thin.texV[std::size_t(i)], 0.0f) << "width 0: no division reaches the coordinates";
    CEffectBeam empty(0xFFFFFFFF, true, 1, 0, 1.0);
    empty.MoveLastPoint({1, 1, 1});
    EXPECT_EQ(empty.lastIndex, -1);
}

TEST_F(LightningTest, a_spent_beam_ends_unless_a_child_lives_on)
{
    auto* beam = new CEffectBeam(0xFFFFFFFF, true, 0.5f, 2, 0.1);
    beam->AddPoint({0, 0, 10});
    EXPECT_TRUE(beam->Update(0.2));
    EXPECT_FLOAT_EQ(beam->texV[0], 0.4f) << "scrolled by speed x dt";
    EXPECT_FALSE(beam->Update(0.2)) << "every point spent, no child";
    delete beam;

    auto* carrier = new CEffectBeam(0xFFFFFFFF, true, 0.5f, 0, 0.1);
    carrier->AddPoint({0, 0, 10});
    auto* child = new CBillboard(SBillboardDesc({0, 0, 0}, 1, 1, 0, 0xFFFFFFFF, {0, 0, 1, 1}), 0.5, 5);
    carrier->AddChild(child);
    carrier->Update(0.2);
    carrier->time = 0.3;
    EXPECT_TRUE(carrier->Update(0.1)) << "a live child keeps it";
    EXPECT_EQ(child->age, 0.3) << "on the beam's clock";
    carrier->time = 0.6;
    EXPECT_TRUE(carrier->Update(0.3)) << "the child ends in this pass";
    EXPECT_EQ(carrier->children, std::vector<CBillboard*>{nullptr});
    EXPECT_FALSE(carrier->Update(0.1)) << "then the list is emptied and the beam is over";
    EXPECT_TRUE(carrier->children.empty());
    delete carrier;
}

TEST_F(LightningTest, the_drawn_beam_narrows_or_fades_by_the_age_of_its_points)
{
    for (const bool fade : {false, true}) {
        SCOPED_TRACE(fade);
        renderer().draws.clear();
        CEffectBeam beam(0xC8FFFFFF, fade, 0.5f, 0, 1.0);
        beam.AddPoint({-1, 0, 10});
        beam.Update(0.4);
        beam.time = 0.4;
        beam.AddPoint({1, 0, 10});
        beam.Update(0.2);
        beam.time = 0.6;
        // Ages 0.6 and 0.2.
        ASSERT_TRUE(beam.Draw());
        const auto drawn = strips();
        ASSERT_EQ(drawn.size(), 1u);
        const BillboardVertex* v = vertices_of(drawn[0]);
        const double ages[2] = {0.6, 0.2};
        for (int i = 0; i < 2; ++i) {
            const BillboardVertex& left = v[2 * i];
            const BillboardVertex& right = v[2 * i + 1];
            const float full = left.rhw * GetEffectView().pixelScale * 0.5f;
            const float h = fade ? full : full * float(1 - ages[i]);
            EXPECT_NEAR(std::fabs(right.y - left.y), 2 * h, 1e-3f) << "point " << i;
            // Fading: alpha x min(1, 2a), a = (time - age) / lifetime while the beam is young.
            const double a = 0.6 - ages[i];
            const std::uint32_t alpha = fade ? std::uint32_t(200 * std::min(1.0, 2 * a)) : 200u;
            EXPECT_EQ(left.diffuse >> 24, alpha) << "point " << i;
            EXPECT_EQ(left.u, 0.0f);
            EXPECT_EQ(right.u, 1.0f);
        }
    }
}

} // namespace
} // namespace orvane::test
