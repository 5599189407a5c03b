#include "effect/catalogue/hits/ball_novas.h"

#include "effect/catalogue/hits/rotate_hit.h"
#include "effect/catalogue/pattern/ground_cells.h"
#include "effect/catalogue/pattern/particle_recipe.h"
#include "effect/factory/factory_sounds.h"
#include "effect/toolkit/direction.h"
#include "effect/toolkit/eased_spawns.h"
#include "effect/toolkit/effect_draws.h"

#include <cstdint>

namespace efEffect {
namespace {

constexpr std::int32_t nova_group = 5;
constexpr int nova_sparks = 8;
constexpr double nova_row_stagger = 0.02;
constexpr double grid_nova_lifetime = 0.3;

struct nova_look_t {
    double startTime;
    bool depthTest;
};

template <typename Particle>
void start_as(Particle* particle, const nova_look_t& look)
{
    particle->depthTest = look.depthTest;
    particle->age = look.startTime;
}

// The column stands on its foot (pivot at its bottom) and shoots up while its width closes.
void nova_column(const D3DXVECTOR3& at, float width, float height, double lifetime, const nova_look_t& look)
{
    SBillboardDesc desc = quad_desc(at, 2.0f * width, 0.0f, 0x64C86432u);
    desc.pivot = D3DXVECTOR2(0.0f, 1.0f);
    CBillboard* column = hand_over("ball_05", new CBillboard(desc, lifetime, nova_group));
    if (!column)
        return;
    column->sizeTween = {&TweenLerp2, &EaseQuarterRoot, D3DXVECTOR2(0.0f, height), {}};
    column->alphaTween = {&TweenEnvelope, &EaseLinear, 0.0f, 0.7f};
    start_as(column, look);
}

void nova_ring(const char* texture, const D3DXVECTOR3& at, double lifetime, float size, std::uint32_t colour,
               const nova_look_t& look)
{
    if (CPrimitive* ring = SpawnPrimitiveEaseQuarterRoot(texture, lifetime, at, size, colour, nova_group))
        start_as(ring, look);
}

// Thrown up by 20 to 40 eighteenths of the height (plus up to 5 along a random heading) and
// pulled down by 10.
void nova_spark(const D3DXVECTOR3& at, float width, float height, const nova_look_t& look)
{
    const float half = (0.1f + 0.4f * effect_unit()) * width;
    const std::uint32_t alpha = 140 + effect_word() % 115;
    const double lifetime = 0.8 + 0.4 * effect_unit_double();
    CBillboard* spark =
        hand_over("ball_02", new CBillboard(quad_desc(at, half, half, (alpha << 24) | 0xC86432u), lifetime, nova_group));
    if (!spark)
        return;
    const float elevation = effect_unit() * effect_turn;
    const float azimuth = effect_unit() * effect_turn;
    D3DXVECTOR3 u;
    DirectionFromAngles(&u, elevation, azimuth);
    const float k = 5.0f - 4.0f * effect_unit();
    const float m = (1.0f + effect_unit()) * height / 18.0f;
    const float rise = (20.0f + 20.0f * effect_unit()) * height / 18.0f;
    spark->positionTween = {&TweenBallistic, &EaseLinear, D3DXVECTOR3(k * u.x * m, rise + k * u.y, k * u.z * m),
                            D3DXVECTOR3(0.0f, -10.0f, 0.0f)};
    spark->alphaTween = {&TweenEnvelope, &EaseLinear, 0.0f, 0.7f};
    start_as(spark, look);
}

void nova_grid(const D3DXVECTOR3& position, int span, int reach, float scale, double delay)
{
    const float u = scale / 10.0f;
    for_each_ground_cell(position, u, span, reach, [&](const ground_cell_t& cell) {
        SpawnBallNova(cell.ground, 4.0f * u, 8.0f * u, grid_nova_lifetime, -nova_row_stagger * cell.row - delay,
                      false);
    });
}

} // namespace

void SpawnBallNova(const D3DXVECTOR3& position, float width, float height, double lifetime, double startTime,
                   bool depthTest)
{
    const nova_look_t look{startTime, depthTest};
    nova_column(position, width, height, lifetime, look);
    nova_ring("circle_02", position, 1.2 * lifetime, 1.7f * width, 0xFFC89664u, look);
    for (int i = 0; i < nova_sparks; ++i)
        nova_spark(position, width, height, look);
    nova_ring("circle_04", position, 1.1 * lifetime, 1.2f * width, 0x64C89664u, look);
}

void SpawnBallNovaDiamond(const D3DXVECTOR3& position, std::int32_t n, float scale, double delay)
{
    nova_grid(position, n - 1, n - 1, scale, delay);
}

void SpawnBallNovaSquare(const D3DXVECTOR3& position, float scale, double delay)
{
    nova_grid(position, 1, 2, scale, delay);
}

void SpawnNovaStrike(const D3DXVECTOR3& position, float scale)
{
    SpawnBallNovaDiamond(position, 3, scale, 0.0);
    new CRotateHit(position, 0xC8C85032u, 0.3, 1.2f * scale);
    for (const char* sound : {"ef060", "ef061", "ef073", "ef810"})
        orvane::effect::play_sound(sound);
}

} // namespace efEffect
