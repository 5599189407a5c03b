#include "effect/catalogue/elements/lightning_grid.h"

#include "effect/catalogue/elements/thunder_strikes.h"
#include "effect/catalogue/pattern/catalogue_effect.h"
#include "effect/factory/factory_sounds.h"
#include "effect/lightning/thunder_ball.h"
#include "effect/toolkit/eased_spawns.h"
#include "foundation/log/logstream.h"

#include <cstdlib>

namespace efEffect {
namespace {

using orvane::effect::play_sound;

constexpr float lightning_grid_sky = 40.0f;
// The ground flash's alpha by the grid's size, 1 to 6.
constexpr std::uint32_t lightning_grid_flash_alpha[lightning_grid_largest] = {0xB4, 0x80, 0x60, 0x40, 0x30, 0x20};

std::int32_t bounded_grid_size(std::int32_t n)
{
    if (n <= lightning_grid_largest)
        return n;
    orvane::logstream::instance() << "efEffect::SpawnLightningGrid: a grid of " << n << " bounded to "
                                  << lightning_grid_largest << orvane::log_endl;
    return lightning_grid_largest;
}

void lightning_grid_cell(const D3DXVECTOR3& ground, float s, bool blue, bool diamond, std::uint32_t flashColour,
                         float ballFactor, bool withBall, double delay)
{
    const D3DXVECTOR3 sky(ground.x, ground.y + lightning_grid_sky, ground.z);
    SpawnThunderBolts(sky, ground, 0.8f * s, delay, blue ? nullptr : "thunder_04", diamond ? 3 : 2);
    if (CBillboard* flash = SpawnBillboardEaseSqrt("circle_11", 0.7, ground, 5.0f * s * s, flashColour, 5))
        flash->age = delayed_start(delay);
    if (withBall)
        SpawnThunderBall(ground, 5.0f * ballFactor * s * s, 0.7f, blue, 1.0)->time = delayed_start(delay);
}

} // namespace

void SpawnLightningGrid(const D3DXVECTOR3& position, std::int32_t n, float scale, bool blue, bool diamond,
                        float ballFactor, float spacing, bool centreBallOnly, double delay)
{
    n = bounded_grid_size(n);
    if (n <= 0)
        return;
    const std::uint32_t flashColour = lightning_grid_flash_alpha[n - 1] << 24 | (blue ? 0x6464C8u : 0xC86432u);
    const std::int32_t reach = n - 1;
    for (std::int32_t a = -reach; a <= reach; ++a)
        for (std::int32_t b = -reach; b <= reach; ++b) {
            if (diamond && std::abs(a) + std::abs(b) > reach)
                continue;
            const D3DXVECTOR3 ground(position.x + float(b) * spacing, position.y, position.z + float(a) * spacing);
            const bool withBall = !centreBallOnly || (a == 0 && b == 0);
            lightning_grid_cell(ground, scale, blue, diamond, flashColour, ballFactor, withBall, delay);
        }
}

void SpawnLightningGrid_51(const D3DXVECTOR3& position, std::int32_t n, float scale, bool diamond)
{
    SpawnLightningGrid(position, n, scale, true, diamond, 0.5f, 5.0f, false, 0.0);
    play_sound("ef153");
    play_sound("ef931");
    play_sound("ef930b", 0.0, 95);
}

void SpawnLightningGrid_53(const D3DXVECTOR3& position, std::int32_t n, float scale, bool diamond)
{
    SpawnLightningGrid(position, n, scale, true, diamond, 0.5f, 5.0f, false, 0.0);
    for (const char* sound : {"ef153", "ef931", "ef930", "ef803"})
        play_sound(sound);
}

} // namespace efEffect
