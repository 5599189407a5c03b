// The eased spawns on the null device: growth along their ease, the late fade-out, their group and
// depth state, the refused registration, and the axis of the standing primitive.
#include "device/d3d/resources/d3d_texture.h"
#include "effect/toolkit/eased_spawns.h"
#include "probe_particle.h"

#include <cmath>
#include <functional>

namespace orvane::test {
namespace {

class EasedSpawnTest : public ParticleTest {
protected:
    // The particle's tweens at that share of its one-second life; false once it has finished.
    static bool run_at(CBillboard& particle, double age)
    {
        particle.age = age;
        return particle.Update(0);
    }
    static int alpha_byte(const CBillboard& particle) { return int(particle.current.colour >> 24); }
};

using billboard_spawn_t = CBillboard* (*)(const char*, double, const D3DXVECTOR3&, float, std::uint32_t, std::int32_t);

TEST_F(EasedSpawnTest, the_half_size_follows_the_ease_and_the_alpha_falls_over_the_last_thirty_percent)
{
    struct case_t {
        const char* name;
        std::function<CBillboard*()> spawn;
        // The growth the name promises, worked out here.
        double (*grown)(double);
        std::int32_t group;
        bool depth_test;
    };
    const auto sqrt_growth = [](double t) { return std::sqrt(t); };
    const auto quarter_growth = [](double t) { return std::sqrt(std::sqrt(t)); };
    const D3DXVECTOR3 at(1, 2, 3);
    const case_t cases[] = {
        {"billboard, square root", [&] { return SpawnBillboardEaseSqrt("fx_none", 1, at, 10, 0xFF336699, 3); },
         sqrt_growth, 3, false},
        {"billboard, quarter root",
         [&] { return SpawnBillboardEaseQuarterRoot("fx_none", 1, at, 10, 0xFF336699, 4); }, quarter_growth, 4,
         false},
        {"primitive, quarter root",
         [&] { return SpawnPrimitiveEaseQuarterRoot("fx_none", 1, at, 10, 0xFF336699, 7); }, quarter_growth, 7,
         true},
        {"primitive, square root", [&] { return SpawnPrimitiveEaseSqrt("fx_none", 1, at, 10, 0xFF336699, nullptr); },
         sqrt_growth, 5, true},
    };
    for (const case_t& c : cases) {
        CBillboard* particle = c.spawn();
        ASSERT_NE(particle, nullptr) << c.name;
        EXPECT_EQ(particle->group, c.group) << c.name;
        EXPECT_EQ(particle->depthTest, c.depth_test) << c.name;
        EXPECT_TRUE(particle->flags & particle_registered) << c.name;
        EXPECT_EQ(particle->texture, nullptr) << c.name << ": a texture that is not there leaves it untextured";
        EXPECT_EQ(particle->current.size, D3DXVECTOR2(0, 0)) << c.name;
        EXPECT_EQ(particle->current.position, at) << c.name;
        for (double age : {0.25, 0.5, 0.69}) {
            ASSERT_TRUE(run_at(*particle, age)) << c.name;
            const float half = float(10 * c.grown(age));
            EXPECT_NEAR(particle->current.size.x, half, 1e-4f) << c.name << " at " << age;
            EXPECT_NEAR(particle->current.size.y, half, 1e-4f) << c.name << " at " << age;
            EXPECT_EQ(alpha_byte(*particle), 255) << c.name << ": no fade before 70 % of the life, at " << age;
            EXPECT_EQ(particle->current.colour & 0xFFFFFF, 0x336699u) << c.name;
        }
        for (double age : {0.85, 0.95}) {
            ASSERT_TRUE(run_at(*particle, age)) << c.name;
            EXPECT_NEAR(alpha_byte(*particle), 255 * (1 - age) / 0.3, 1.0) << c.name << " at " << age;
        }
        EXPECT_FALSE(run_at(*particle, 1.0)) << c.name << ": finished at the end of its life";
    }
}

TEST_F(EasedSpawnTest, the_worked_sizes_at_a_quarter_of_the_life)
{
    CBillboard* by_sqrt = SpawnBillboardEaseSqrt("fx_none", 1, {0, 0, 0}, 10, 0xFFFFFFFF, 2);
    CBillboard* by_quarter_root = SpawnBillboardEaseQuarterRoot("fx_none", 1, {0, 0, 0}, 10, 0xFFFFFFFF, 2);
    ASSERT_TRUE(by_sqrt && by_quarter_root);
    run_at(*by_sqrt, 0.25);
    run_at(*by_quarter_root, 0.25);
    EXPECT_NEAR(by_sqrt->current.size.x, 5.0f, 1e-5f);
    EXPECT_NEAR(by_quarter_root->current.size.x, 7.0711f, 1e-4f);
}

TEST_F(EasedSpawnTest, a_refused_registration_answers_null_and_loads_no_texture)
{
    write("fx_glow.png", solid_png(4, 4, 0xFFFFFFFF));
    const std::string name = file("fx_glow.png");
    const billboard_spawn_t billboards[] = {&SpawnBillboardEaseSqrt, &SpawnBillboardEaseQuarterRoot};
    for (billboard_spawn_t spawn : billboards)
        EXPECT_EQ(spawn(name.c_str(), 1, {0, 0, 0}, 1, 0xFFFFFFFF, particle_group_count), nullptr);
    EXPECT_EQ(SpawnPrimitiveEaseQuarterRoot(name.c_str(), 1, {0, 0, 0}, 1, 0xFFFFFFFF, -1), nullptr);
    EXPECT_EQ(D3D_FindTexture(name.c_str(), false, D3DFMT_UNKNOWN), nullptr);

    CBillboard* textured = SpawnBillboardEaseSqrt(name.c_str(), 1, {0, 0, 0}, 1, 0xFFFFFFFF, 0);
    ASSERT_NE(textured, nullptr);
    EXPECT_NE(textured->texture, nullptr) << "the same name loads for a particle that was taken";
}

TEST_F(EasedSpawnTest, the_standing_primitive_turns_its_face_along_the_axis_and_lies_flat_without_one)
{
    const D3DXVECTOR3 at(1, 2, 3), along_x(1, 0, 0);
    CPrimitive* flat = SpawnPrimitiveEaseSqrt("fx_none", 1, at, 2, 0xFFFFFFFF, nullptr);
    CPrimitive* standing = SpawnPrimitiveEaseSqrt("fx_none", 1, at, 2, 0xFFFFFFFF, &along_x);
    ASSERT_TRUE(flat && standing);
    EXPECT_FALSE(flat->tiltToAxis);
    EXPECT_EQ(flat->axis, D3DXVECTOR3(0, 1, 0));
    EXPECT_TRUE(standing->tiltToAxis);
    EXPECT_EQ(standing->axis, along_x);
    EXPECT_EQ(standing->group, 5);
    EXPECT_TRUE(standing->depthTest);
    for (CPrimitive* primitive : {flat, standing}) {
        ASSERT_TRUE(run_at(*primitive, 0.5));
        EXPECT_FALSE(primitive->faceCamera);
    }
    PrimitiveVertex lying[4], upright[4];
    ASSERT_EQ(flat->BuildVertices(lying), 4);
    ASSERT_EQ(standing->BuildVertices(upright), 4);
    for (int k = 0; k < 4; ++k) {
        EXPECT_NEAR(lying[k].y, at.y, 1e-5f) << "in the ground plane";
        EXPECT_NEAR(upright[k].x, at.x, 1e-5f) << "in the plane whose normal is +x";
    }
    // The upright quad still spans its size: two corners apart in y.
    EXPECT_GT(std::fabs(upright[0].y - upright[3].y) + std::fabs(upright[0].z - upright[3].z), 1.0f);
}

} // namespace
} // namespace orvane::test
