// The game-pad group of the launcher's settings page, turn by turn.
#include "front/launcher/pad_selection.h"

#include "app/startup/pad_settings.h"
#include "app/frame/scripted_frame.h"
#include "foundation/settings/registry.h"
#include "platform/dinput/input_devices.h"
#include "platform/text/cp932.h"
#include "platform/win/window.h"

#include <gtest/gtest.h>

#include <array>

using namespace orvane;
namespace dinput = orvane::platform::dinput;

namespace {

constexpr const char* pad_values[] = {"PadEnable", "PadState", "PadIdentity"};

GUID instance_guid(std::uint8_t tag)
{
    GUID guid;
    guid.Data1 = 0x5A5A0000u + tag;
    guid.Data4[7] = tag;
    return guid;
}

dinput::pad_description pad_named(const char* name, std::uint8_t tag, bool gamepad)
{
    dinput::pad_description description;
    description.name = name;
    description.instance_guid = instance_guid(tag);
    description.axes = 2;
    description.buttons = 8;
    description.gamepad = gamepad;
    return description;
}

using platform::text::cp932_to_utf8;

class PadSelection : public testing::Test {
protected:
    void SetUp() override
    {
        platform::win::use_headless_video();
        dinput::reset_input_devices();
        for (const char* name : pad_values)
            reg_delete_value(settings_key::product, "main", name);
        page.body = front::draw_pad_group;
    }
    void TearDown() override
    {
        dinput::reset_input_devices();
        for (const char* name : pad_values)
            reg_delete_value(settings_key::product, "main", name);
    }

    static std::vector<std::string> item_texts()
    {
        std::vector<std::string> texts;
        for (const auto& item : front::pad_group().items)
            texts.push_back(cp932_to_utf8(item.text));
        return texts;
    }
    static std::string selected_text()
    {
        const auto& group = front::pad_group();
        return group.selected < 0 ? "" : cp932_to_utf8(group.items[static_cast<std::size_t>(group.selected)].text);
    }
    static void store_identity(const void* bytes, std::uint32_t size)
    {
        reg_write_value(settings_key::product, "main", "PadIdentity", REG_BINARY, bytes, size);
    }

    platform::win::dialog_t page;
};

TEST_F(PadSelection, TheAutomaticChoiceLeavesTheDeviceListEmptyAndGreyed)
{
    test::scripted_frame_t frame(page);
    frame.turn();
    EXPECT_TRUE(front::pad_group().enabled);
    EXPECT_FALSE(front::pad_group().chosen);
    EXPECT_TRUE(front::pad_group().items.empty());
    EXPECT_FALSE(front::pad_group().list_enabled);
    frame.turn(front::pad_device_combo);
    EXPECT_FALSE(reg_value_exists("main", "PadIdentity"));
    EXPECT_FALSE(reg_value_exists("main", "PadState")) << "nothing listed, nothing stored";
}

TEST_F(PadSelection, ChoosingToPickListsThePortsAndAsksForAChoice)
{
    test::scripted_frame_t frame(page);
    frame.turn();
    frame.turn(front::pad_choice_combo); // "自動" -> "選ぶ"
    EXPECT_TRUE(front::pad_group().chosen);
    EXPECT_EQ(reg_read_main_dword("PadState", 0), 1u);
    EXPECT_EQ(item_texts(), (std::vector<std::string>{"XInput: Port 1　", "XInput: Port 2　", "XInput: Port 3　",
                                                      "XInput: Port 4　", "選択してください"}));
    EXPECT_EQ(selected_text(), "選択してください");
    EXPECT_TRUE(front::pad_group().list_enabled);
}

TEST_F(PadSelection, AStoredPortSelectsItsItemConnectedOrNot)
{
    reg_write_dword("main", "PadState", 1);
    const std::uint32_t port = 1;
    store_identity(&port, sizeof port);
    front::fill_pad_controls();
    EXPECT_EQ(selected_text(), "XInput: Port 2　");
    EXPECT_EQ(item_texts().size(), 4u) << "no placeholder while the stored pad is listed";

    dinput::attach_pad(7, pad_named("Pad A", 1, true)); // XInput user 0
    dinput::attach_pad(8, pad_named("Pad B", 2, true)); // XInput user 1
    front::fill_pad_controls();
    EXPECT_EQ(selected_text(), "XInput: Port 2　接続中");
    EXPECT_EQ(item_texts().size(), 6u) << "both pads are DirectInput pads too";
}

TEST_F(PadSelection, AStoredIdentityOfAnotherSizeOrAMissingPadAsksForAChoice)
{
    reg_write_dword("main", "PadState", 1);
    const std::array<std::uint8_t, 8> eight{1};
    const GUID unplugged = instance_guid(9);
    struct stored_t {
        const void* bytes;
        std::uint32_t size;
    };
    for (const stored_t stored : {stored_t{eight.data(), 8}, stored_t{&unplugged, sizeof unplugged}}) {
        store_identity(stored.bytes, stored.size);
        front::fill_pad_controls();
        EXPECT_EQ(selected_text(), "選択してください") << stored.size;
    }
    store_identity(eight.data(), 8);
    EXPECT_EQ(app::read_pad_identity(true).kind, app::pad_identity_kind::none);
}

TEST_F(PadSelection, DirectInputPadsFollowTheirJoystickIdsAndAChoiceStoresTheInstance)
{
    dinput::attach_pad(1, pad_named("First", 1, false));  // joystick id 0
    dinput::attach_pad(2, pad_named("二番目", 2, false)); // joystick id 1
    dinput::detach_pad(1);
    dinput::attach_pad(3, pad_named("Third", 3, false)); // takes the free id 0
    reg_write_dword("main", "PadState", 1);
    test::scripted_frame_t frame(page);
    frame.turn();
    const auto texts = item_texts();
    ASSERT_EQ(texts.size(), 7u);
    EXPECT_EQ(texts[4], "Third");
    EXPECT_EQ(texts[5], "二番目") << "the system's name, shown as it is";
    EXPECT_EQ(texts[6], "選択してください");

    frame.turn(front::pad_device_combo); // the placeholder's next item: port 1
    std::uint32_t port = 99, size = 0;
    ASSERT_TRUE(reg_read_value("main", "PadIdentity", &port, sizeof port, &size));
    EXPECT_EQ(size, 4u);
    EXPECT_EQ(port, 0u);
    for (int press = 0; press < 4; ++press)
        frame.turn(front::pad_device_combo); // on to "Third"
    EXPECT_EQ(selected_text(), "Third");
    const app::pad_identity_t identity = app::read_pad_identity(app::read_pad_settings().chosen);
    EXPECT_EQ(identity.kind, app::pad_identity_kind::instance);
    EXPECT_EQ(identity.instance, instance_guid(3));
    front::fill_pad_controls();
    EXPECT_EQ(selected_text(), "Third") << "the stored choice shows at the next opening";
}

TEST_F(PadSelection, PadsOffGreyTheChoiceAndTheResetDeletesEverySetting)
{
    test::scripted_frame_t frame(page);
    frame.turn(front::pad_enable_check);
    EXPECT_FALSE(front::pad_group().enabled);
    EXPECT_EQ(reg_read_main_dword("PadEnable", 1), 0u);
    EXPECT_FALSE(app::read_pad_settings().enabled);
    frame.turn(front::pad_choice_combo);
    EXPECT_FALSE(reg_value_exists("main", "PadState")) << "greyed while pads are off";

    frame.turn(front::pad_enable_check);
    frame.turn(front::pad_choice_combo);
    frame.turn(front::pad_device_combo);
    for (const char* name : pad_values)
        EXPECT_TRUE(reg_value_exists("main", name)) << name;
    front::reset_pad_group();
    for (const char* name : pad_values)
        EXPECT_FALSE(reg_value_exists("main", name)) << name;
    EXPECT_TRUE(front::pad_group().enabled);
    EXPECT_FALSE(front::pad_group().chosen);
    EXPECT_TRUE(front::pad_group().items.empty());
}

} // namespace
