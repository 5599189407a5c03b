#pragma once
// The rising column: short flared rings spin up around a point while a fountain of streaks shoots
// up and out of it; it ends with its 60th streak, 0.3 s after its start at the streak rate.
#include "effect/catalogue/pattern/catalogue_effect.h"
#include "platform/d3dx/d3dx_math.h"

#include <cstdint>

namespace efEffect {

// Where the rainbow columns are in their seven colours: one counter for the rings and one for the
// streaks, each advanced on every use and carried on from column to column for the whole run.
struct upper_rainbow_t {
    std::uint32_t ring = 0;
    std::uint32_t streak = 0;
};

upper_rainbow_t& UpperRainbow();

class CUpper : public CCatalogueEffect {
public:
    // Group 16; registers itself. The group is the draw layer of its rings and the particle group
    // of its streaks; a colour of no red, green or blue in group 5 is the rainbow. A height factor
    // of 0 counts as 1. With sounds it plays "ef064", "ef109" and "ef802".
    CUpper(const D3DXVECTOR3& position, std::uint32_t colour, float heightFactor, bool sounds, std::int32_t group,
           float scale);

    // A holder moves the column.
    void SetPosition(const D3DXVECTOR3& position) override;
    bool Update(double dt) override;

    const D3DXVECTOR3& Position() const { return position; }
    std::uint32_t Colour() const { return colour; }
    std::int32_t Group() const { return group; }
    float Scale() const { return scale; }
    float HeightFactor() const { return heightFactor; }
    std::int32_t Streaks() const { return streaks; }

private:
    // The colour with the rainbow's next entry for that counter, its alpha kept.
    std::uint32_t NextColour(std::uint32_t& counter) const;
    void LayRing();
    void LayStreak();

    D3DXVECTOR3 position;
    float scale;
    std::uint32_t colour;
    std::int32_t streaks = 0;
    float heightFactor;
    std::int32_t group;
};

// One sounding column in group 5: orange (41), red (42), white (45).
CUpper* SpawnUpper_41(const D3DXVECTOR3& position, float scale);
CUpper* SpawnUpper_42(const D3DXVECTOR3& position, float scale);
CUpper* SpawnUpper_45(const D3DXVECTOR3& position, float scale);
// Three pairs 0.3 s apart of a dark column and a coloured one in group 2, silent themselves: orange
// at full height with "ef026" and "ef098" (460), red at 0.3 of the height with "sb022" and "sb023"
// besides (712).
void SpawnUpper_460(const D3DXVECTOR3& position, float scale);
void SpawnUpper_712(const D3DXVECTOR3& position, float scale);

} // namespace efEffect
