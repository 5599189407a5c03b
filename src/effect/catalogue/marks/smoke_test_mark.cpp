#include "effect/catalogue/marks/smoke_test_mark.h"

#include "effect/catalogue/pattern/timeline.h"
#include "effect/toolkit/direction.h"
#include "effect/toolkit/effect_draws.h"
#include "effect/toolkit/effect_shapes.h"

namespace efEffect {
namespace {

constexpr double puff_period = 0.06;

} // namespace

CSmokeTest::CSmokeTest(const D3DXVECTOR3& position, float size, double speed)
    : CTintedFloorMark(position, size, 0x80808080), speed(speed)
{
    assets.LoadTextures({"smoke_00"});
}

bool CSmokeTest::Update(double dt)
{
    if (!active())
        return true;
    for (std::uint32_t i = ticks_in_frame(time, paused_step(dt, updateMask), puff_period / speed); i > 0; --i)
        puff();
    return true;
}

void CSmokeTest::puff() const
{
    const float shell = 3.0f * size;
    const float elevation = effect_turn * effect_unit();
    const float azimuth = effect_turn * effect_unit();
    D3DXVECTOR3 direction;
    DirectionFromAngles(&direction, elevation, azimuth);
    const float reach = shell + effect_unit() * (1.0f - shell);
    const D3DXVECTOR3 point = anchor + direction * reach;
    const float puffSize = (1.0f + effect_unit()) * size;
    const D3DXVECTOR3 drift(-reach * direction.x / 2, 3.0f + 2.0f * effect_unit(), -reach * direction.z / 2);
    SpawnSmokeTrio(point, (colour & 0x00FFFFFFu) | intense_alpha() << 24, puffSize, &drift, 0.0, speed);
}

CSmokeTest* SpawnSmokeTest(const D3DXVECTOR3& position, float size)
{
    return new CSmokeTest(position, size);
}

} // namespace efEffect
