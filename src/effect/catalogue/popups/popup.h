#pragma once
// The numbers and words that rise over a unit in a battle turn. The effect lives one frame: its
// first update lays out every particle with its whole motion in its tweens and ends; what is seen
// afterwards belongs to the particles of group 8.
#include "effect/catalogue/pattern/catalogue_effect.h"

#include <array>
#include <cstdint>

namespace efEffect {

// Kinds 0 to 4 are the colour rows of the digit sheet; any other kind shows nothing.
inline constexpr std::int32_t popup_miss_word = 10;
inline constexpr std::int32_t popup_level_up_word = 11;

class CPopup : public CCatalogueEffect {
public:
    // A word (miss or level-up).
    CPopup(const D3DXVECTOR3& position, std::int32_t kind);
    // The magnitude of any 32-bit value as a row of at most ten digits; emphasised numbers slam in
    // larger instead of rising.
    CPopup(const D3DXVECTOR3& position, std::int32_t value, std::int32_t kind, bool emphasised);

    bool Update(double dt) override;

private:
    void lay_out_number(float scale) const;
    void lay_out_word(float scale) const;

    D3DXVECTOR3 position;
    std::int32_t kind;
    // Least significant first; unused places -1.
    std::array<std::int32_t, 10> digits;
    std::int32_t digitCount = 0;
    bool emphasised;
};

} // namespace efEffect
