#include "effect/catalogue/elements/ball_fountain.h"
#include "effect/catalogue/elements/laser.h"
#include "effect/catalogue/elements/last_curse.h"
#include "effect/catalogue/game_catalogue.h"
#include "effect/catalogue/popups/musical_note.h"

namespace orvane::effect {

CEffect* game_catalogue_t::CLaser(const D3DXVECTOR3& position, float angle, float length, float width,
                                  double duration)
{
    return new efEffect::CLaser(position, angle, length, width, duration);
}

// The duration is the curse's own (3.0 s) and fixed by its clock.
CEffect* game_catalogue_t::CLastCurseInPlace(std::int32_t counter, double /*duration*/, const D3DXVECTOR3& position,
                                             float size)
{
    return new efEffect::CLastCurse(counter, position, size);
}

CEffect* game_catalogue_t::SpawnBallFountain(const D3DXVECTOR3& position, float size, double delay)
{
    efEffect::SpawnBallFountain(position, size, delay);
    return nullptr;
}

CEffect* game_catalogue_t::SpawnMusicNotes_603(const D3DXVECTOR3& point, std::int32_t picture, float scale)
{
    efEffect::SpawnMusicalNote(point, std::uint32_t(picture), scale);
    return nullptr;
}

} // namespace orvane::effect
