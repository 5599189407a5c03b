#include "effect/catalogue/status/fail_blind.h"

#include "effect/catalogue/status/status_cloud.h"
#include "effect/factory/catalogue.h"
#include "effect/factory/factory_sounds.h"

namespace efEffect {
namespace {

using orvane::effect::play_sound;

constexpr double fail_sound_moment = 0.01;
constexpr double fail_tick = 0.02;
constexpr double fail_end = 1.2;
constexpr double blind_period = 0.1;
constexpr std::int32_t blind_bursts = 10;

} // namespace

CBatFailItem::CBatFailItem(const D3DXVECTOR3& position, float size, float heightFactor, std::uint32_t smokeColour)
    : CCatalogueEffect(16), position(position), size(size), heightFactor(heightFactor), smokeColour(smokeColour)
{
    assets.LoadTextures({"smoke_00"});
}

bool CBatFailItem::Update(double dt)
{
    if (sounds.due(1, time, fail_sound_moment)) {
        play_sound("ef072");
        play_sound("ef103");
        play_sound("ef098");
    }
    const std::uint32_t ticks = ticks_in_frame(time, dt, fail_tick);
    for (std::uint32_t tick = 0; tick < ticks; ++tick)
        SpawnStatusSmoke(position, size, heightFactor, smokeColour);
    return time < fail_end;
}

CBatBlind::CBatBlind(const D3DXVECTOR3& position, float scale, std::uint32_t colour, std::int32_t bursts)
    : CCatalogueEffect(16), position(position), scale(scale), colour(colour), bursts(bursts)
{
}

bool CBatBlind::Update(double dt)
{
    if (bursts != 0 && ticks_in_frame(time, dt, blind_period) == 0)
        return true;
    // A count of 0: only the burst's coloured puff and its smoke columns.
    orvane::effect::catalogue().SpawnBubbles(position, colour, scale, 0);
    return ++bursts < blind_bursts;
}

} // namespace efEffect
