#include "adv/waiting_indicator.h"

#include "adv/glyph_timeline.h"
#include "adv/scenario_update.h"
#include "device/input/di_application.h"
#include "platform/dinput/dik.h"

#include "message_fixture.h"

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

} // namespace
