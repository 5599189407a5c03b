// The texts naming the keys of input commands: the joins, the direction keys, the alternatives,
// the strip, the default texts, and the pad rules with a pattern that does not compile.
#include "battle/keys/key_config.h"
#include "battle/text/bt_text.h"
#include "device/input/di_application.h"
#include "foundation/log/log.h"
#include "interface/hud/boxes/key_texts.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace orvane;
using namespace orvane::Interface;

namespace {

constexpr std::uint8_t key_z = 0x2C, key_enter = 0x1C, key_x = 0x2D, key_c = 0x2E, key_v = 0x2F, key_ctrl = 0x1D,
                       key_space = 0x39, key_w = 0x11, key_a = 0x1E, key_s = 0x1F, key_d = 0x20, key_up = 0xC8;
const data::KEYCFG::direction_keys_t arrows{0xCB, 0xC8, 0xCD, 0xD0};
const data::KEYCFG::direction_keys_t wasd{key_a, key_w, key_d, key_s}; // left, up, right, down
const data::KEYCFG::direction_keys_t up_arrow_asd{key_a, key_up, key_d, key_s};

class KeyTexts : public testing::Test {
protected:
    void SetUp() override
    {
        log_start();
        battle::reset_bt_text();
        battle::bt_text_table().needs_load = false;
        auto& groups = battle::bt_text_table().groups;
        // Default texts by mode: 0 none, 1 the mouse, 2 the keyboard, 3 the pad.
        list(groups[0], 397, {"", "click"});
        list(groups[0], 398, {"", "confirm"});
        list(groups[0], 400, {"directions", "", "arrows", "stick"});
        const std::vector<std::pair<std::uint8_t, const char*>> key_names{
            {0x01, "Esc"}, {key_z, "Z"},        {key_enter, "Enter"}, {key_x, "X"}, {key_c, "C"}, {key_v, "V"},
            {key_ctrl, "Ctrl"}, {key_space, "Space"}, {key_w, "W"}, {key_a, "A"}, {key_s, "S"}, {key_d, "D"},
            {key_up, "Up"}};
        for (const auto& [code, name] : key_names)
            groups[5].texts[code] = string_t(name);
        // Pad buttons by number - 1, which are also the rules' replacements; rule 0 calls every
        // shoulder button by the first one's name, rule 1 does not compile.
        for (const char* name : {"L1", "(", "Circle", "Cross"})
            groups[6].texts[std::int32_t(groups[6].texts.size())] = string_t(name);
        groups[7].texts[0] = string_t("L[0-9]|R[0-9]");
        groups[7].texts[1] = string_t("([");
        groups[7].texts[4] = string_t("Cross");
        groups[6].texts[4] = string_t("R2");

        config().assign(data::KEYCFG::defaults());
        bind(config().single, key_ctrl, 0);
        bind(config().pairs[0][0], key_z, 5); // code 2: "R2"
        bind(config().pairs[0][1], key_enter, 3); // "Circle"
        bind(config().pairs[1][0], key_space, 4); // code 3: "Cross"
        bind(config().pairs[2][0], key_c, 0); // code 4
        bind(config().pairs[2][1], key_v, 0);
        bind(config().pairs[5][0], key_x, 3); // code 6
        bind(config().pairs[13][0], 0, 0); // code 14: nothing bound
    }
    void TearDown() override
    {
        config().assign(data::KEYCFG::defaults());
        battle::reset_bt_text();
    }

    static data::KEYCFG& config() { return data::key_config(); }
    static void bind(data::KEYCFG::overlapable_t& binding, std::uint8_t key, std::int8_t pad)
    {
        binding.key = key;
        binding.pad = pad;
    }
    static void list(battle::bt_text_group_t& group, std::int32_t id, const std::vector<const char*>& texts)
    {
        group.texts[id] = string_t(texts.front());
        for (const char* text : texts)
            group.lists[id].push_back(string_t(text));
    }
    static std::string text(const string_t& value) { return std::string(value.view()); }
};

TEST_F(KeyTexts, JoinsSkipEmptyAndRepeatedNamesAndParenthesizeOnlySeveral)
{
    const struct {
        const char *a, *b, *c;
        bool parenthesize;
        const char* joined;
    } cases[] = {
        {"Z", "Z", "", true, "Z"},
        {"Z", "Enter", "", true, "(Z / Enter)"},
        {"", "X", "Y", false, "X / Y"},
        {"X", "", "X", false, "X"},
        {"", "", "", true, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(text(join_key_names(string_t(c.a), string_t(c.b), string_t(c.c), c.parenthesize)), c.joined)
            << c.a << "|" << c.b << "|" << c.c;
    EXPECT_EQ(text(join_binding_pair(1, 2, 4, true)), "(Z / Enter / C / V)");
}

TEST_F(KeyTexts, TheDirectionKeysAreTheDefaultTextAsArrowsRunTogetherAsSingleBytesElseJoined)
{
    const struct {
        data::KEYCFG::direction_keys_t keys;
        std::int32_t mode;
        bool parenthesize;
        const char* shown;
    } cases[] = {
        {arrows, keyboard_mode, true, "arrows"},
        {wasd, keyboard_mode, true, "WASD"},
        {wasd, keyboard_mode, false, "WASD"},
        {up_arrow_asd, keyboard_mode, false, "Up / A / S / D"},
        {up_arrow_asd, keyboard_mode, true, "(Up / A / S / D)"},
        {wasd, pad_mode, false, "stick"},
        {wasd, 1, false, ""},
    };
    for (const auto& c : cases) {
        config().direction_keys_1 = c.keys;
        EXPECT_EQ(text(command_keys(400, c.mode, c.parenthesize)), c.shown) << c.shown;
    }
}

TEST_F(KeyTexts, CommandsNameTheirBindingsOrTheirDefaultText)
{
    const struct {
        std::int32_t command, mode;
        bool parenthesize;
        const char* shown;
    } cases[] = {
        {398, keyboard_mode, true, "Z / Enter"}, // a single binding's names never take parentheses
        {401, keyboard_mode, false, "Ctrl"},
        {402, keyboard_mode, true, "C / V"},
        {405, keyboard_mode, true, "(X / Esc)"},
        {405, keyboard_mode, false, "X / Esc"},
        {405, pad_mode, true, "Circle"},
        {398, pad_mode, false, "R2 / Circle"},
        {398, 1, false, "confirm"},
        {397, keyboard_mode, false, ""},
        {404, keyboard_mode, false, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(text(command_keys(c.command, c.mode, c.parenthesize)), c.shown) << c.command << " in mode " << c.mode;
}

TEST_F(KeyTexts, GuideTextsAddTheAlternativesAfterTheStripAndShowADashForNothing)
{
    config().direction_keys_1 = up_arrow_asd;
    const struct {
        std::int32_t command, mode, alternates;
        bool strip;
        const char* shown;
    } cases[] = {
        {402, keyboard_mode, 2, false, "C / V + (Up / A / S / D)"},
        {402, keyboard_mode, 1, false, "C / V + directions"},
        {402, keyboard_mode, 0, false, "C / V"},
        {402, keyboard_mode, 2, true, "C + (Up / A / S / D)"},
        {399, keyboard_mode, 2, false, "Ctrl / Space + Z / Enter"},
        {398, keyboard_mode, 0, true, "Z"},
        {402, 1, 2, false, "-"}, // no alternatives outside the keyboard and the pad
        {397, 1, 0, false, "click"},
        {397, keyboard_mode, 0, false, "-"},
        {404, keyboard_mode, 2, false, "-"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(text(command_key_text(c.command, c.mode, c.alternates, c.strip)), c.shown)
            << c.command << " in mode " << c.mode << " alternates " << c.alternates << " strip " << c.strip;
}

// The only test that reads the rules, so their one-time reading sees this table and writes its
// log line here: the pad's texts follow the rules only while a pad is selected, and the rule
// whose pattern does not compile is the only one left out.
TEST_F(KeyTexts, PadRulesApplyOnlyWithAPadSelectedAndABrokenPatternCostsOnlyItsRule)
{
    ASSERT_EQ(DIApplication::Initialize(), DI_OK);
    DIApplication* input = DIApplication::current();
    EXPECT_EQ(text(command_key_text(398, pad_mode, 0, false)), "R2 / Circle") << "no pad selected";
    input->devices |= DEVICE_PAD;
    EXPECT_EQ(text(command_key_text(398, pad_mode, 0, false)), "L1 / Circle");
    EXPECT_EQ(text(command_key_text(399, pad_mode, 0, false)), "R2") << "Cross becomes pad button 4's name";
    EXPECT_EQ(text(command_key_text(398, keyboard_mode, 0, false)), "Z / Enter") << "keyboard texts keep theirs";
    DIApplication::Release();

    string_t narrow("R1 and Cross");
    apply_key_text_rules(narrow);
    EXPECT_EQ(text(narrow), "L1 and R2");
    const std::string log = test::lines_starting_with(test::read_file_bytes(log_file_path()), "Interface::key_texts");
    EXPECT_NE(log.find("rule 1 does not compile"), std::string::npos) << log;
    EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 1) << log;
}

} // namespace
