#pragma once
// A character's cut-in: one or two large pictures drawn straight onto the screen over the scene.
// Pictures 10 and 20 sweep in from beyond the screen edge, drift across the centre and fly out
// with fading after-images and a white flash over two scrolling backdrops, and the effect ends by
// itself after 1.8 s; any other picture stands still where it is put until its owner deletes it.
#include "effect/catalogue/pattern/catalogue_effect.h"
#include "effect/catalogue/pattern/owned_particles.h"
#include "effect/catalogue/popups/cut_in_layout.h"
#include "effect/toolkit/effect_assets.h"

#include <array>
#include <cstdint>
#include <string>

namespace efEffect {

class CCutIn : public CCatalogueEffect {
public:
    static constexpr int trailLength = 10;
    static constexpr double trailInterval = 0.0666666677;

    // A letter below 0 takes the plain "cut" picture; a second picture of 0 is none. Position and
    // scale place a still picture (in pixels from the screen centre, and as size factors).
    CCutIn(std::int32_t picture, std::int32_t letter, std::int32_t secondPicture, float opacity,
           const D3DXVECTOR3& position, const D3DXVECTOR2& scale, bool mirrored, bool sound);
    ~CCutIn() override;

    bool Update(double dt) override;
    bool Draw() override;

    // Picture 1 or 2 (null when it did not load).
    D3DTexture* picture(int which) const { return pictures[std::size_t(which)]; }
    // The screen offset of after-image `entry` (0: the picture itself) of picture 0 or 1.
    const D3DXVECTOR3& trail_position(int which, int entry) const
    {
        return trails[std::size_t(which)].positions[std::size_t(entry)];
    }
    float flash_value() const { return flash; }

private:
    struct trail_t {
        std::array<D3DXVECTOR3, trailLength> positions;
        std::array<D3DXVECTOR2, trailLength> sizes;
    };

    void load_picture(int which, const std::string& name);
    void make_backdrops(float diagonal, const D3DVIEWPORT9& viewport, float rotation);
    void follow_sweep(double t);
    void age_trails(double t, double dt);
    void draw_backdrops();
    void draw_picture(int which, float aspect, const D3DVIEWPORT9& viewport) const;

    // min(width / 1280, height / 720) at construction: design pixels to screen pixels.
    float viewScale;
    std::array<D3DXVECTOR2, 2> offsets{};
    float opacity;
    bool mirrored;
    CEffectAssets assets;
    std::array<D3DTexture*, 2> pictures{};
    std::array<owned_particle_t, 2> backdrops;
    std::array<trail_t, 2> trails{};
    float flash = 0.0f;
    // Empty for a still picture.
    cut_in_sweep_t sweep;
};

// The cut-in as the factory's numbered plays start it: on the units' overlay, the switch off
// afterwards; a direction below 1 in size leaves the pictures unmirrored.
void SpawnCutIn(std::int32_t picture, std::int32_t letter, float scale, std::int32_t direction, bool sound);

} // namespace efEffect
