// The game's own answer for how long the closing voice still plays.
#include "adv/voice/voices.h"
#include "front/system_menu/system_action_ports.h"
#include "platform/registry/registry.h"
#include "support/sound/device_fixture.h"
#include "support/temp_folder.h"

namespace orvane::test {
namespace {

class ClosingVoiceTime : public SoundTest {
protected:
    void SetUp() override
    {
        SoundTest::SetUp();
        platform::registry::set_root(folder.path()); // the speakers' settings
        front::reset_system_action_ports();
    }
    void TearDown() override
    {
        adv::StopVoices();
        adv::voice_state() = {};
        platform::registry::set_root({});
        SoundTest::TearDown();
    }

    temp_folder folder;
};

TEST_F(ClosingVoiceTime, IsTheLongestTimeLeftOfThePlayingVoices)
{
    EXPECT_EQ(front::system_action_ports().voice_seconds_left(), 0.0) << "no voice";
    write_data("voice\\Qe01.wav", constant_wav(44100, 100));
    write_data("voice\\Me01.wav", constant_wav(22050, 100));
    ASSERT_TRUE(adv::PlayVoice("Qe01"));
    ASSERT_TRUE(adv::PlayVoice("Me01"));
    render(11025);
    EXPECT_NEAR(front::system_action_ports().voice_seconds_left(), 0.75, 0.05);
}

} // namespace
} // namespace orvane::test
