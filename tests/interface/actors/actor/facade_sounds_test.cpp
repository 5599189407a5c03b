// Sounds the facade plays on the loopback device: the erase puff's sound after its eight puffs,
// and a named effect of the rules when the driver reaches it.
#include "interface/actors/facade_sound_fixture.h"
#include "interface/actors/recording_effect_port.h"

#include "interface/actors/actor/erase_puff.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

using namespace orvane;
using namespace orvane::test;

namespace {

constexpr std::int16_t erase_value = 113;
constexpr std::int16_t named_value = 98;

// Counts the sounds already started at each puff.
class puff_order_port_t : public recording_effect_port_t {
public:
    void spawn_smoke_puff(const D3DXVECTOR3& position, float size) override
    {
        recording_effect_port_t::spawn_smoke_puff(position, size);
        sounds_at_puff.push_back(sound_device->buffers.size());
    }
    std::vector<std::size_t> sounds_at_puff;
};

class FacadeSounds : public FacadeSoundTest {
protected:
    void SetUp() override
    {
        FacadeSoundTest::SetUp();
        write_data("sound\\sc113.wav", constant_wav(64, erase_value));
        write_data("sound\\ef098.wav", constant_wav(64, named_value));
        core::install_effect_port(&port);
        start_facade();
    }
    void TearDown() override
    {
        core::install_effect_port(nullptr);
        FacadeSoundTest::TearDown();
    }

    puff_order_port_t port;
};

TEST_F(FacadeSounds, TheErasePuffSoundsOnceAfterItsEightPuffs)
{
    Interface::play_erase_puff({0, 0, 0}, 2);
    ASSERT_EQ(port.puffs.size(), 8u);
    EXPECT_EQ(port.sounds_at_puff, std::vector<std::size_t>(8, 0));
    EXPECT_EQ(started(), std::vector<std::int16_t>{erase_value});
}

TEST_F(FacadeSounds, ANamedEffectSoundsWhenTheDriverReachesIt)
{
    facade->main_container()->push(facade->wait(0.1))->push(facade->named_effect(string_t("ef098")));
    step();
    EXPECT_TRUE(started().empty());
    step();
    step();
    EXPECT_EQ(started(), std::vector<std::int16_t>{named_value});

    // A named effect dropped before the driver reaches it sounds nothing.
    { const auto dropped = facade->named_effect(string_t("ef098")); }
    step();
    EXPECT_EQ(started().size(), 1u);
}

} // namespace
