#pragma once
// The lasting marker of a trap the dungeon shows on its cell: the trap circle's pulsing shadow
// and turning ring, then either light domes or widening circles with rising motes, and for some
// traps twinkling crosses. Made unregistered; its holder registers, moves, sizes, recolours and
// ends it, and stops its new particles with a strength of 0.
#include "effect/catalogue/marks/floor_mark.h"
#include "effect/catalogue/marks/trap_domes.h"
#include "effect/catalogue/marks/trap_circle.h"
#include "effect/toolkit/effect_assets.h"

namespace efEffect {

class CTrap : public CTintedFloorMark {
public:
    // A colour without red, green or blue shows white in the premultiplied group 6 instead of 5
    // (its alpha kept); a later SetColor keeps that group.
    CTrap(const D3DXVECTOR3& position, std::uint32_t colour, std::int32_t crosses, std::int32_t domes, float size);

    bool Update(double dt) override;

private:
    void spawn_domes(std::uint32_t count, double step);
    void spawn_crosses(std::uint32_t count, double step) const;

    CEffectAssets assets;
    // Chosen by the colour and the domes at construction; a later colour keeps it.
    trap_circle_look_t look;
    // Made after the look, whose group they take.
    trap_domes_t light_domes;
    bool with_crosses;
    bool with_domes;
};

} // namespace efEffect
