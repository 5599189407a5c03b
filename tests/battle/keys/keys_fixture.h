#pragma once
#include "battle/keys/key_config.h"
#include "battle/text/bt_text.h"
#include "core/fake_ports.h"
#include "foundation/files/write_folder.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <initializer_list>

namespace orvane::test {

// DirectInput codes the tests press.
inline constexpr std::uint8_t dik_escape = 0x01, dik_1 = 0x02, dik_tab = 0x0F, dik_enter = 0x1C, dik_lctrl = 0x1D,
                              dik_z = 0x2C, dik_c = 0x2E, dik_space = 0x39, dik_f5 = 0x3F, dik_rctrl = 0x9D,
                              dik_home = 0xC7, dik_left = 0xCB;

// A fake input port whose frames are set key by key, and the default configuration.
class KeysTest : public ::testing::Test {
protected:
    void SetUp() override { std::filesystem::remove(key_file()); }
    void TearDown() override { std::filesystem::remove(key_file()); }

    static std::filesystem::path key_file() { return write_folder() / "save" / "save910.dat"; }

    // The next poll with exactly these keys and pad buttons (numbers from 1) down.
    void frame(std::initializer_list<std::uint8_t> keys, std::initializer_list<int> pad_numbers = {})
    {
        input.next_frame();
        input.keys.fill(false);
        input.pad.fill(false);
        for (auto key : keys)
            input.keys[key] = true;
        for (int number : pad_numbers)
            input.pad[std::size_t(number - 1)] = true;
    }

    fake_input_port input;
    data::KEYCFG config = data::KEYCFG::defaults();
    data::KEYCFG::enable_t both{true, true};
};

// Names of keys and pad buttons in the battle text table, for the tests that show them.
class KeyNamesTest : public KeysTest {
protected:
    void SetUp() override
    {
        KeysTest::SetUp();
        battle::reset_bt_text();
        auto& table = battle::bt_text_table();
        table.needs_load = false;
        auto& keys = table.groups[5].texts;
        keys[dik_tab] = "Tab";
        keys[dik_c] = "C";
        keys[dik_home] = "Home";
        keys[dik_space] = "Space";
        keys[dik_left] = "Left";
        table.groups[6].texts[2] = "Button 3";
    }
    void TearDown() override
    {
        battle::reset_bt_text();
        KeysTest::TearDown();
    }
};

} // namespace orvane::test
