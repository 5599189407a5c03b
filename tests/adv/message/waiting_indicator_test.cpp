#include "adv/message/waiting_indicator.h"

#include "adv/text/glyph_timeline.h"
#include "adv/scenario/scenario_update.h"
#include "device/input/di_application.h"
#include "platform/dinput/dik.h"

#include "adv/fake_sprite.h"
#include "adv/message_fixture.h"

using namespace orvane;
using orvane::test::message_window_test;

namespace {

class WaitingIndicator : public message_window_test {
protected:
    void SetUp() override
    {
        message_window_test::SetUp();
        ASSERT_EQ(DIApplication::Initialize(), DI_OK);
        input = DIApplication::current();
        adv::waiting_indicator() = {};
    }
    void TearDown() override
    {
        DIApplication::Release();
        adv::waiting_indicator() = {};
        message_window_test::TearDown();
    }
    DIApplication* input = nullptr;
};

TEST_F(WaitingIndicator, TheMarkStandsAtTheIndicatorPointOrAfterTheText)
{
    adv::message_slots()[0].indicatorPoint = {900, 700};
    adv::glyph_timeline().endX = 120;
    adv::glyph_timeline().endY = 40;
    EXPECT_EQ(adv::WaitingIndicatorPoint(false).x, 900);
    adv::SetEnterCursor(true, true, false);
    // Without a text plane the screen's corner is the origin.
    EXPECT_EQ(adv::WaitingIndicatorPoint(false).x, 120);
    EXPECT_EQ(adv::WaitingIndicatorPoint(false).y, 40);
    EXPECT_EQ(adv::WaitingIndicatorPoint(true).x, 900);
}

TEST_F(WaitingIndicator, ShowingSetsAndClearsTheShownBit)
{
    EXPECT_TRUE(adv::CreateWaitingSprite());
    EXPECT_EQ(adv::waiting_indicator().showBits, 3u);
    adv::ShowWaitingSprite(false);
    EXPECT_EQ(adv::waiting_indicator().showBits, 1u);
    adv::DestroyWaitingSprite();
    EXPECT_EQ(adv::waiting_indicator().showBits, 0u);
}

TEST_F(WaitingIndicator, SkippingIsRequestedByCtrlTheSkipModeOrThePadUnlessLocked)
{
    adv::scenario_state_t& state = adv::scenario_state();
    EXPECT_FALSE(adv::SkipRequested());
    input->keys[DIK_LCONTROL] = 0x80;
    EXPECT_TRUE(adv::SkipRequested());
    state.ctrlSkipDisabled = 1;
    EXPECT_FALSE(adv::SkipRequested());
    state.ctrlSkipDisabled = 0;
    state.ctrlLatch = 1;
    EXPECT_FALSE(adv::SkipRequested());
    input->keys[DIK_LCONTROL] = 0;
    EXPECT_FALSE(adv::SkipRequested());
    EXPECT_EQ(state.ctrlLatch, 0); // released: the latch is gone
    state.skipToggle = 1;
    EXPECT_TRUE(adv::SkipRequested());
    state.inputLocked = 1;
    EXPECT_FALSE(adv::SkipRequested());
    state.inputLocked = 0;
    state.skipDisabled = 1;
    EXPECT_FALSE(adv::SkipRequested());
    state.skipDisabled = 0;
    state.skipToggle = 0;
    input->padState.joy.rgbButtons[2] = 0x80;
    EXPECT_TRUE(adv::SkipRequested());
}

TEST_F(WaitingIndicator, SkippingAndTheWheelWaitForTheActiveWindow)
{
    class inactive_shell_t : public core::shell_port_t {
        bool main_window_active() const override { return false; }
    } inactive;
    adv::scenario_state_t& state = adv::scenario_state();
    input->wheelStep = 60;
    state.wheelBaseline = -61;
    EXPECT_TRUE(adv::WheelAdvanceRequested());
    state.wheelGuard = 0.1;
    EXPECT_FALSE(adv::WheelAdvanceRequested());
    state.wheelGuard = 0;
    state.wheelBaseline = -60;
    EXPECT_FALSE(adv::WheelAdvanceRequested());
    state.wheelBaseline = -61;
    input->keys[DIK_LCONTROL] = 0x80;
    core::install_shell_port(&inactive);
    EXPECT_FALSE(adv::WheelAdvanceRequested());
    EXPECT_FALSE(adv::SkipRequested()); // Ctrl counts in the active window only
    state.skipToggle = 1;
    EXPECT_TRUE(adv::SkipRequested());
    settings.pause_inactive = 1;
    EXPECT_FALSE(adv::SkipRequested());
    core::install_shell_port(nullptr);
}

// The sprite "vemo" with every motion of the modes.
class WaitingSprite : public WaitingIndicator {
protected:
    void SetUp() override
    {
        WaitingIndicator::SetUp();
        vemo = sprites.add("vemo");
        vemo->labels = {"STANDARD", "AUTO_BEGIN", "AUTO", "AUTO_END", "SKIP_BEGIN", "SKIP", "SKIP_END"};
        adv::message_slots()[0].indicatorPoint = {900, 700};
        ASSERT_TRUE(adv::CreateWaitingSprite());
        sprite = sprites.last;
        ASSERT_TRUE(sprite);
    }

    std::string motion() const { return sprite->motion(); }

    test::fake_sprite_port_t sprites;
    std::shared_ptr<test::fake_sprite_data_t> vemo;
    test::fake_sprite_t* sprite = nullptr;
};

TEST_F(WaitingSprite, TheSpriteIsMadeAtTheIndicatorPointAndFollowsTheShowBit)
{
    EXPECT_EQ(sprite->x, 900.0f);
    EXPECT_EQ(sprite->y, 700.0f);
    EXPECT_TRUE(sprite->visible());
    adv::ShowWaitingSprite(false);
    EXPECT_FALSE(sprite->visible());
    adv::ShowWaitingSprite(true);
    adv::PlaceWaitingSprite(false, 0);
    EXPECT_EQ(vemo->draws, 1);
    // Simple: the triangle stands in and the sprite goes; the file is looked for only once.
    adv::SetEnterCursor(true, false, true);
    adv::PlaceWaitingSprite(false, 0);
    EXPECT_FALSE(adv::waiting_indicator().sprite);
    adv::SetEnterCursor(true, false, false);
    adv::PlaceWaitingSprite(false, 0);
    EXPECT_TRUE(adv::waiting_indicator().sprite);
    EXPECT_EQ(sprites.lookups, 1);
}

TEST_F(WaitingSprite, FollowingTheTextTheSpriteSitsLowerThanTheTriangleWould)
{
    adv::glyph_timeline().endX = 120;
    adv::glyph_timeline().endY = 40;
    adv::SetEnterCursor(true, true, false);
    adv::PlaceWaitingSprite(false, 0);
    const int cell = static_cast<int>(adv::current_slot().fontDesc.logfont.lfHeight * -1.1);
    EXPECT_EQ(sprite->x, 120.0f);
    EXPECT_EQ(sprite->y, float(40 - static_cast<int>(cell * 0.35)));
    EXPECT_GT(sprite->y, 40.0f);
}

TEST_F(WaitingSprite, AutoModeBeginsLoopsAndEnds)
{
    adv::scenario_state().autoMode = 1;
    adv::UpdateModeIndicator();
    EXPECT_EQ(motion(), "AUTO_BEGIN");
    EXPECT_EQ(vemo->plays.back(), "AUTO_BEGIN/25");
    sprite->end_motion();
    EXPECT_EQ(vemo->plays.back(), "AUTO/25"); // looping, visible
    EXPECT_FALSE(sprite->on_motion_end);
    adv::scenario_state().autoMode = 0;
    adv::UpdateModeIndicator();
    EXPECT_EQ(motion(), "AUTO_END");
    sprite->end_motion();
    EXPECT_EQ(vemo->plays.back(), "STANDARD/25");
}

TEST_F(WaitingSprite, AutoBeginIsNotRestartedAndSwitchingAutoOffDuringItEndsItOnTheNextFrame)
{
    adv::scenario_state().autoMode = 1;
    adv::UpdateModeIndicator();
    const std::size_t plays = vemo->plays.size();
    adv::UpdateModeIndicator(); // auto switched on again
    EXPECT_EQ(vemo->plays.size(), plays);
    EXPECT_TRUE(sprite->run_frame());
    adv::scenario_state().autoMode = 0;
    EXPECT_EQ(motion(), "AUTO_BEGIN");
    EXPECT_FALSE(sprite->run_frame());
    EXPECT_EQ(motion(), "AUTO_END");
    sprite->end_motion(); // the begin motion's loop does not come back
    EXPECT_EQ(motion(), "STANDARD");
    EXPECT_TRUE(sprite->run_frame());
}

TEST_F(WaitingSprite, WithoutAMotionPlayedTheEndPlaysTheIdleLoopAtOnce)
{
    adv::UpdateModeIndicator();
    EXPECT_EQ(vemo->plays, std::vector<std::string>{"STANDARD/25"});
    adv::scenario_state().skipActive = 1;
    adv::UpdateModeIndicator();
    EXPECT_EQ(motion(), "SKIP_BEGIN");
    // Hidden, the sprite follows no mode.
    adv::ShowWaitingSprite(false);
    adv::scenario_state().skipActive = 0;
    adv::UpdateModeIndicator();
    EXPECT_EQ(motion(), "SKIP_BEGIN");
}

TEST_F(WaitingSprite, WithoutTheFileOrTheSpriteLayerTheTriangleStandsIn)
{
    adv::DestroyWaitingSprite();
    sprites.files.clear();
    adv::waiting_indicator().spriteFileFound.reset();
    EXPECT_TRUE(adv::CreateWaitingSprite());
    EXPECT_FALSE(adv::waiting_indicator().sprite);
    adv::UpdateModeIndicator(); // nothing to play
    core::install_sprite_port(nullptr);
    adv::waiting_indicator().spriteFileFound = true;
    EXPECT_FALSE(adv::CreateWaitingSprite()); // the file, but no sprite made
    EXPECT_EQ(adv::waiting_indicator().showBits, 3u);
    core::install_sprite_port(&sprites);
}

} // namespace
