#pragma once
// A barrier over a unit: "mag_deff" pictures born every 0.3 s above it, each swelling and fading
// over 1.6 s, for as long as a holder keeps it.
#include "effect/catalogue/marks/floor_mark.h"

namespace efEffect {

class CMagicBarrier : public CTintedFloorMark {
public:
    CMagicBarrier(const D3DXVECTOR3& position, float size, std::uint32_t colour, std::int32_t intensity);

    bool Update(double dt) override;
    // One piece a size above the position, already `startAge` seconds old (one past its lifetime
    // ends at the batch's next update).
    void SpawnPiece(double startAge) const;
};

} // namespace efEffect
