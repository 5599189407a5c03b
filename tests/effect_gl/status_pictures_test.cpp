// The battle's pop-ups and the poison's marker, burst, cloud and rising balls on the GL device with
// the sample's own pictures: once the effects are cleared, every picture they took is given back.
#include "effect/catalogue/game_catalogue.h"
#include "effect/catalogue/popups/popup.h"
#include "effect/catalogue/status/ball02_trail.h"
#include "effect/catalogue/status/bat_poison.h"
#include "effect/factory/catalogue.h"
#include "effect/toolkit/effect_assets.h"
#include "effect_gl_fixture.h"
#include "sample_pictures.h"

#include <filesystem>
#include <vector>

namespace orvane::test {
namespace {

// The digits, the two words, and the poison's smoke, bubbles and balls.
constexpr const char* status_pictures[] = {"bt_number", "bt_miss", "B_lvup", "smoke_00", "bubble_00", "ball_02"};

class StatusPictures : public effect_gl_test {
protected:
    void SetUp() override
    {
        effect_gl_test::SetUp();
        for (const char* picture : status_pictures)
            written_.push_back(write_sample_effect_picture(picture));
        effect::install_catalogue(&effect::game_catalogue());
    }
    void TearDown() override
    {
        ClearEffects();
        effect::install_catalogue(nullptr);
        for (const std::filesystem::path& picture : written_)
            std::filesystem::remove(picture);
        effect_gl_test::TearDown();
    }

    std::vector<std::filesystem::path> written_;
};

TEST_F(StatusPictures, clearing_the_effects_gives_back_every_picture_the_pop_ups_and_the_poison_held)
{
    // One count of each held here: what the effects took must be given back down to it.
    std::vector<D3DTexture*> held;
    for (const char* picture : status_pictures) {
        D3DTexture* texture = nullptr;
        ASSERT_TRUE(load_effect_texture(texture, picture)) << picture;
        held.push_back(texture);
    }
    const D3DXVECTOR3 at(0, 1, 0);
    new efEffect::CPopup(at, 305, 2, false);
    new efEffect::CPopup(at, 7, 0, true);
    new efEffect::CPopup(at, efEffect::popup_miss_word);
    new efEffect::CPopup(at, efEffect::popup_level_up_word);
    efEffect::SpawnPoisonMarker(at, 1.0f);
    efEffect::SpawnPoisonBurst(at, 1.0f);
    efEffect::SpawnPoisonCloud(at, 1.0f);
    efEffect::SpawnBall02Trail(at, 0xC8C83232, 2.0f, 5, 0.0);
    UpdateEffects(0);
    for (int frame = 0; frame < 40; ++frame) // past 0.6 s, where the marker's bubbles start
        UpdateEffects(1.0 / 60.0);
    for (std::size_t i = 0; i < held.size(); ++i)
        EXPECT_GT(held[i]->refcount, 1) << status_pictures[i] << " is taken";
    ClearEffects();
    for (std::size_t i = 0; i < held.size(); ++i) {
        EXPECT_EQ(held[i]->refcount, 1) << status_pictures[i];
        held[i]->Release();
    }
}

} // namespace
} // namespace orvane::test
