// The shared effect shapes on the null device: the widening ring, the ray burst, the streak, the
// sparks, the smoke trio and mesh shards, with the effects' generator seeded.
#include "effect/toolkit/concentrate.h"
#include "effect/toolkit/effect_shapes.h"
#include "foundation/runtime/random.h"
#include "probe_particle.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace orvane::test {
namespace {

constexpr float shapes_pi = std::numbers::pi_v<float>;

class EffectShapeTest : public ParticleTest {
protected:
    void SetUp() override
    {
        ParticleTest::SetUp();
        seed_effect_random();
        look({0, 5, -10}, {0, 0, 0});
    }
    // The live particles of a group's batch, in its order.
    static std::vector<CBillboard*> group_particles(std::int32_t group)
    {
        std::vector<CBillboard*> live;
        if (CVertexMgr* batch = VertexMgrTable[std::size_t(group)])
            for (CBillboard* particle : batch->particles)
                if (particle)
                    live.push_back(particle);
        return live;
    }
};

TEST_F(EffectShapeTest, the_ring_widens_along_the_square_root_and_turns_to_the_camera)
{
    CEffectModel* ring = SpawnCylinderModel({1, 0, 2}, 4, 0xFFFF0000, 0x00FF0000, 2, 1.0);
    ASSERT_NE(ring, nullptr);
    EXPECT_EQ(ring->group, 5);
    EXPECT_TRUE(ring->faceCamera);
    EXPECT_FALSE(ring->depthTest);
    EXPECT_EQ(ring->uvRect, D3DXVECTOR4(0, 0, 8, 2)) << "the texture eight times around";
    EXPECT_EQ(ring->model.segments, 32u);
    EXPECT_EQ(ring->topColour, 0xFFFF0000u);
    struct case_t {
        double time;
        float inner, outer;
    };
    GetEffectView().forward = {0, -1, 0}; // looking straight down: facing the camera is lying flat
    for (const case_t c : {case_t{0.25, 1, 2}, case_t{0.999999, 2, 4}}) {
        ring->time = c.time;
        ASSERT_TRUE(ring->Update(0));
        D3DXMATRIX world;
        ring->BuildWorld(world);
        // Points of the inner and outer rims at theta = -pi / 2 (vertex 0 of each ring).
        D3DXVECTOR3 inner, outer;
        const D3DXVECTOR3 inner_local(0, 1, -0.5f), outer_local(0, 0, -1);
        D3DXVec3TransformCoord(&inner, &inner_local, &world);
        D3DXVec3TransformCoord(&outer, &outer_local, &world);
        const D3DXVECTOR3 to_inner = inner - D3DXVECTOR3(1, 0, 2), to_outer = outer - D3DXVECTOR3(1, 0, 2);
        EXPECT_NEAR(D3DXVec3Length(&to_inner), c.inner, 1e-3f) << c.time;
        EXPECT_NEAR(D3DXVec3Length(&to_outer), c.outer, 1e-3f) << c.time;
        EXPECT_NEAR(inner.y, 0.0f, 1e-5f) << "flat across the view";
    }
    // Turned to a camera looking along +z, the ring stands across the view.
    GetEffectView().forward = {0, 0, 1};
    D3DXMATRIX world;
    ring->BuildWorld(world);
    D3DXVECTOR3 normal;
    const D3DXVECTOR3 up(0, 1, 0);
    D3DXVec3TransformNormal(&normal, &up, &world);
    EXPECT_NEAR(normal.z, 0.0f, 1e-5f) << "the ring's height is squashed to 0";

    CEffectModel* flat = SpawnCylinderModelEx({0, 0, 0}, 4, 0xFFFFFFFF, 0xFFFFFFFF, 1, 1.0);
    ASSERT_NE(flat, nullptr);
    EXPECT_FALSE(flat->faceCamera);
    EXPECT_TRUE(flat->depthTest);
}

TEST_F(EffectShapeTest, the_ray_burst_emits_one_ray_per_interval_crossed_and_none_at_its_first_update)
{
    auto* burst = new efEffect::CConcentrate({0, 0, 0}, 2, 1, 0xC8FFFFFF, 7, 0.5, 0.005);
    EXPECT_EQ(burst->group, 16);
    ASSERT_TRUE(UpdateEffect(burst));
    EXPECT_TRUE(group_particles(7).empty()) << "no time at the first update";
    std::size_t emitted = 0;
    for (int frame = 1; frame <= 6; ++frame) {
        EffectFrameTime = 1.0 / 60;
        const double before = burst->time;
        ASSERT_TRUE(UpdateEffect(burst));
        const auto crossed =
            std::size_t(std::trunc(burst->time / 0.005) - std::trunc((burst->time - 1.0 / 60) / 0.005));
        emitted += crossed;
        EXPECT_TRUE(crossed == 3 || crossed == 4) << frame;
        EXPECT_EQ(group_particles(7).size(), emitted) << "frame " << frame << " from " << before;
    }
    EffectFrameTime = 0;
    for (CBillboard* ray : group_particles(7)) {
        const std::uint32_t alpha = ray->current.colour >> 24;
        EXPECT_GE(alpha, 200u * 200 / 255);
        EXPECT_LE(alpha, 200u * 254 / 255);
        EXPECT_EQ(ray->current.colour & 0xFFFFFF, 0xFFFFFFu);
        EXPECT_FALSE(ray->depthTest);
        EXPECT_GE(ray->lifetime, 0.5);
        EXPECT_LT(ray->lifetime, 0.9);
        EXPECT_GE(ray->initial.pivot.y, 1.1f);
        EXPECT_LT(ray->initial.pivot.y, 1.8f);
        EXPECT_EQ(ray->initial.size.y, 0.0f) << "lengthens from nothing";
    }
}

TEST_F(EffectShapeTest, a_ray_burst_without_interval_emits_nothing_and_lives_its_lifetime)
{
    auto* burst = new efEffect::CConcentrate({0, 0, 0}, 2, 1, 0xFFFFFFFF, 7, 0.05, 0);
    ASSERT_TRUE(UpdateEffect(burst));
    int updates = 0;
    EffectFrameTime = 0.01;
    while (UpdateEffect(burst))
        ++updates;
    EffectFrameTime = 0;
    EXPECT_EQ(updates, 4) << "alive until its time reaches 0.05";
    EXPECT_TRUE(group_particles(7).empty());
}

TEST_F(EffectShapeTest, the_streak_flies_along_its_direction_and_stays_put_for_no_distance)
{
    const D3DXVECTOR3 direction(0, 0, 1);
    struct case_t {
        float distance;
        float z_at_quarter;
    };
    for (const case_t c : {case_t{0, 0}, case_t{4, 2}}) {
        CPrimitive* streak = SpawnBallPrimitive({0, 1, 0}, 2, 1, 0xFFFFFFFF, direction, c.distance, 1.0);
        ASSERT_NE(streak, nullptr);
        EXPECT_EQ(streak->group, 2);
        EXPECT_TRUE(streak->faceCamera);
        EXPECT_EQ(streak->axis, direction);
        EXPECT_EQ(streak->initial.size, D3DXVECTOR2(0.7f, 1.4f));
        streak->age = 0.25;
        ASSERT_TRUE(streak->Update(0));
        EXPECT_NEAR(streak->current.position.z, c.z_at_quarter, 1e-5f) << "square-root flight";
        EXPECT_EQ(streak->current.position.y, 1.0f);
        EXPECT_NEAR(streak->current.size.x, 0.7f + 0.3f * 0.5f, 1e-5f);
    }
}

TEST_F(EffectShapeTest, sparks_take_the_first_quarter_of_their_picture_and_shrinking_ones_turn_it_over)
{
    CBillboard* spark = SpawnSparkBall({0, 0, 0}, 1.0, 2, 1, 0xFFFFFFFF, 0.5f, 3);
    CBillboard* shrinking = SpawnSparkBallShrinking({0, 0, 0}, 0xFFFFFFFF, 2, 1, 0.5f, -0.5f, 1.0);
    ASSERT_TRUE(spark && shrinking);
    EXPECT_EQ(spark->initial.uv, D3DXVECTOR4(0, 0, 0.25f, 1));
    EXPECT_EQ(shrinking->initial.uv, D3DXVECTOR4(0, 1, 0.25f, 0));
    EXPECT_EQ(shrinking->initial.pivot, D3DXVECTOR2(0, -0.5f));
    for (CBillboard* particle : {spark, shrinking}) {
        EXPECT_EQ(particle->group, 5);
        EXPECT_FALSE(particle->depthTest);
    }
    spark->age = shrinking->age = 0.25;
    ASSERT_TRUE(spark->Update(0));
    ASSERT_TRUE(shrinking->Update(0));
    EXPECT_NEAR(spark->current.pivot.y, 1.5f, 1e-5f) << "stretch x square root";
    EXPECT_NEAR(spark->current.size.y, 1.4f + 0.6f * 0.5f, 1e-5f);
    EXPECT_NEAR(shrinking->current.size.y, 2 - 1.2f * 0.5f, 1e-5f);
    EXPECT_NEAR(shrinking->current.pivot.y, -0.5f + 0.9f * 0.0625f, 1e-5f) << "square ease";
}

TEST_F(EffectShapeTest, the_smoke_trio_spaces_its_puffs_a_third_of_a_turn_apart)
{
    ASSERT_TRUE(SpawnSmokeTrio({0, 0, 0}, 0xFF808080, 1, nullptr, -0.1, 2));
    const std::vector<CBillboard*> puffs = group_particles(2);
    ASSERT_EQ(puffs.size(), 3u);
    std::vector<float> angles;
    for (CBillboard* puff : puffs) {
        EXPECT_GE(puff->lifetime, 0.4);
        EXPECT_LE(puff->lifetime, 0.6);
        EXPECT_EQ(puff->current.colour, 0x00808080u) << "invisible until its first update";
        EXPECT_EQ(puff->age, -0.1);
        EXPECT_FALSE(puff->depthTest);
        const D3DXVECTOR3& velocity = puff->positionTween.a;
        EXPECT_EQ(velocity.y, 0.0f);
        const float speed = std::hypot(velocity.x, velocity.z);
        EXPECT_GE(speed, 1.5f);
        EXPECT_LT(speed, 2.5f);
        EXPECT_GE(puff->positionTween.b.y, 0.0f);
        EXPECT_LT(puff->positionTween.b.y, 3.0f);
        angles.push_back(std::atan2(velocity.z, velocity.x));
    }
    for (int i = 1; i < 3; ++i) {
        const float step = std::remainder(angles[std::size_t(i)] - angles[0], 2 * shapes_pi);
        EXPECT_NEAR(std::fabs(step), 2 * shapes_pi / 3, 1e-4f) << i;
    }
}

TEST_F(EffectShapeTest, a_seeded_generator_makes_the_same_shapes_twice)
{
    const auto spawn_all = [] {
        auto* burst = new efEffect::CConcentrate({0, 0, 0}, 2, 1, 0xFFFFFFFF, 7, 1, 0.01);
        burst->time = 0.05;
        burst->Update(0.05);
        SpawnSmokeTrio({1, 0, 0}, 0xFFFFFFFF, 2, nullptr, 0, 1);
        delete burst;
    };
    const auto vertices = [this] {
        UpdateEffects(0);
        std::vector<float> out;
        for (std::int32_t group : {2, 7})
            for (CBillboard* particle : group_particles(group)) {
                particle->age = 0.3;
                particle->Update(0);
                BillboardVertex v[4];
                particle->BuildVertices(v);
                for (const BillboardVertex& vertex : v)
                    out.insert(out.end(), {vertex.x, vertex.y, vertex.z, float(vertex.diffuse)});
            }
        return out;
    };
    const Xorshift::xorshift128_t seed = effect_random();
    spawn_all();
    const std::vector<float> first = vertices();
    reset_effect_engine();
    effect_random() = seed;
    spawn_all();
    EXPECT_EQ(vertices(), first);
    EXPECT_FALSE(first.empty());
}

TEST_F(EffectShapeTest, shards_are_at_most_one_per_triangle)
{
    C3DModel model;
    ASSERT_TRUE(model.CreateSphere(4, 2, 0, shapes_pi)); // 48 indices
    ASSERT_TRUE(model.SpawnMeshShards("fx_none", 3, nullptr, nullptr, 1.0, 2));
    const std::vector<CBillboard*> shards = group_particles(3);
    ASSERT_EQ(shards.size(), 16u);
    for (CBillboard* shard : shards) {
        EXPECT_GE(shard->lifetime, 0.7);
        EXPECT_LT(shard->lifetime, 1.3);
        const auto* triangle = dynamic_cast<CTriangle*>(shard);
        ASSERT_NE(triangle, nullptr);
        EXPECT_NEAR(D3DXVec3Length(&triangle->axis), 1.0f, 1e-5f) << "a unit spin axis";
        const D3DXVECTOR3 sum = triangle->corners[0] + triangle->corners[1] + triangle->corners[2];
        EXPECT_NEAR(D3DXVec3Length(&sum), 0.0f, 1e-5f) << "corners about the triangle's centre";
    }
    EXPECT_TRUE(model.SpawnMeshShards("fx_none", particle_group_count, nullptr, nullptr, 1.0, 2))
        << "refused shards are left out";
    EXPECT_EQ(group_particles(3).size(), 16u);
}

} // namespace
} // namespace orvane::test
