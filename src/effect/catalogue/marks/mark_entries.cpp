#include "effect/catalogue/game_catalogue.h"
#include "effect/catalogue/marks/capture.h"
#include "effect/catalogue/marks/encounter.h"
#include "effect/catalogue/marks/magic_barrier.h"
#include "effect/catalogue/marks/magic_square.h"
#include "effect/catalogue/marks/skill_circle.h"
#include "effect/catalogue/marks/smoke_test_mark.h"
#include "effect/catalogue/marks/trap_circle.h"
#include "effect/catalogue/marks/trap_marker.h"
#include "effect/catalogue/marks/twinkle.h"

namespace orvane::effect {

CEffect* game_catalogue_t::CCircleTrap(const D3DXVECTOR3& position, float size)
{
    return new efEffect::CCircleTrap(position, size);
}

CEffect* game_catalogue_t::CEncountInPlace(const D3DXVECTOR3& position, float scale, std::int32_t alpha)
{
    return new efEffect::CEncount(position, scale, alpha);
}

// The kind the factory passes has no field in the barrier: its pieces always go to group 5.
CEffect* game_catalogue_t::CHokaku(const D3DXVECTOR3& position, std::uint32_t colour, float spin, double end_time,
                                   float size)
{
    return new efEffect::CHokaku(position, colour, spin, end_time, size);
}

CEffect* game_catalogue_t::CMagicBarrierInPlace(const D3DXVECTOR3& position, float scale, std::uint32_t colour,
                                                std::int32_t alpha, std::int32_t /*kind*/)
{
    return new efEffect::CMagicBarrier(position, scale, colour, alpha);
}

CEffect* game_catalogue_t::CMagicSquare(const D3DXVECTOR3& position, std::uint32_t colour, float spin, float size,
                                        double duration)
{
    return new efEffect::CMagicSquare(position, colour, spin, size, duration);
}

CEffect* game_catalogue_t::CSkill(const D3DXVECTOR3& position, std::uint32_t colour, float size, float height,
                                  double speed)
{
    return new efEffect::CSkill(position, colour, size, height, speed);
}

// One piece of a barrier this catalogue built; nothing for none.
CEffect* game_catalogue_t::CTrap(const D3DXVECTOR3& position, std::uint32_t colour, std::int32_t crosses,
                                 std::int32_t domes, float size)
{
    return new efEffect::CTrap(position, colour, crosses, domes, size);
}

CEffect* game_catalogue_t::SpawnBarrierField_698(CEffect* barrier, double start_age)
{
    if (const auto* built = dynamic_cast<const efEffect::CMagicBarrier*>(barrier))
        built->SpawnPiece(start_age);
    return nullptr;
}

CEffect* game_catalogue_t::SpawnFx_591(const D3DXVECTOR3& position, std::uint32_t colour, float scale, double delay)
{
    efEffect::SpawnCaptureBurst(position, colour, scale, delay);
    return nullptr;
}

CEffect* game_catalogue_t::SpawnSmokeTest(const D3DXVECTOR3& position, float size)
{
    return efEffect::SpawnSmokeTest(position, size);
}

CEffect* game_catalogue_t::SpawnTwinkle(const D3DXVECTOR3& position, float size)
{
    return efEffect::SpawnTwinkle(position, size);
}

} // namespace orvane::effect
