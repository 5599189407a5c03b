// The "ボイス" page of the settings dialog: how a stored speaker value shows, what the row, group
// and volume controls change and write, the reset and the stored VoiceSkip; the volume pop-up's
// trackbar and edit in step and its preview on the loopback output.
#include "front/settings/voice_page.h"

#include "adv/voice/voice_speakers.h"
#include "app/frame/scripted_frame.h"
#include "device/sound/volume.h"
#include "foundation/settings/registry.h"
#include "foundation/settings/settings.h"
#include "platform/text/cp932.h"
#include "platform/win/window.h"
#include "support/sound/device_fixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

using namespace orvane;

namespace {

constexpr const char* speaker_values[] = {"MENS", "SELKA", "TOMIRE", "LADIES", "male", "female"};
constexpr int men_row = 0, selka_row = 1, tomire_row = 2, ladies_row = 3;

std::optional<std::uint32_t> stored(const char* name)
{
    std::uint32_t value = 0;
    if (!reg_read_value(front::voice_sub_key, name, &value, sizeof value))
        return std::nullopt;
    return value;
}

void delete_voice_values()
{
    for (const char* name : speaker_values)
        reg_delete_value(settings_key::product, front::voice_sub_key, name);
    reg_delete_value(settings_key::product, "main", "VoiceSkip");
}

class VoicePage : public testing::Test {
protected:
    void SetUp() override
    {
        platform::win::use_headless_video();
        platform::win::clear_dialog_answers();
        delete_voice_values();
        settings = settings_t{};
        adv::load_voice_settings();
        adv::GetVoiceSamples().clear();
        page.body = front::draw_voice_page;
    }
    void TearDown() override
    {
        front::voice_popup_runner() = front::run_voice_volume_popup;
        platform::win::clear_dialog_answers();
        delete_voice_values();
        settings = settings_t{};
        adv::load_voice_settings();
    }
    // Stores the values, lets the scenario engine read them and opens the page.
    test::scripted_frame_t& opened()
    {
        adv::load_voice_settings();
        front::open_voice_page();
        frame.emplace(page);
        frame->turn();
        return *frame;
    }
    static const front::voice_row_view_t& row(int at) { return front::voice_page_view().rows.at(std::size_t(at)); }

    platform::win::dialog_t page;
    std::optional<test::scripted_frame_t> frame;
};

TEST_F(VoicePage, AStoredValueShowsItsVolumeClampedWithItsSwitchAndItsGroup)
{
    struct case_t {
        const char* name;
        std::optional<std::uint32_t> word;
        bool women_on;
        const char* text;
        bool checked, check_enabled, button_enabled;
    };
    const case_t cases[] = {
        {"none stored", std::nullopt, true, "100 %", true, true, true},
        {"60, switched off", 60 | adv::voice_speaker_off, true, "60 %", false, true, false},
        {"group bit only", 35 | adv::voice_group_off, true, "35 %", true, true, true},
        {"above 100", 250, true, "100 %", true, true, true},
        {"stray bits", 0x00400000u | 70, true, "70 %", true, true, true},
        {"negative volume", 0xFFFF, true, "0 %", true, true, true},
        {"group off", 80, false, "80 %", true, false, false},
    };
    for (const case_t& c : cases) {
        SCOPED_TRACE(c.name);
        delete_voice_values();
        if (c.word)
            reg_write_dword(front::voice_sub_key, "SELKA", *c.word);
        const front::voice_row_view_t view = front::voice_row_view(selka_row, true, c.women_on);
        EXPECT_EQ(view.button_text, c.text);
        EXPECT_EQ(view.checked, c.checked);
        EXPECT_EQ(view.check_enabled, c.check_enabled);
        EXPECT_EQ(view.button_enabled, c.button_enabled);
    }
    // A damaged value stays as stored while nothing changes.
    reg_write_dword(front::voice_sub_key, "SELKA", 0x00400000u | 70);
    opened();
    front::close_voice_page();
    EXPECT_EQ(stored("SELKA"), 0x00400000u | 70);
}

TEST_F(VoicePage, TurningTheWomenOffGreysTheirRowsAndSetsTheirGroupBitWhereAValueIsStored)
{
    reg_write_dword(front::voice_sub_key, "SELKA", 60);
    auto& page_frame = opened();
    page_frame.turn(front::female_voices_check);

    EXPECT_EQ(stored("female"), 0u);
    EXPECT_EQ(stored("male"), std::nullopt) << "the men's switch keeps its default, unstored";
    for (const int women : {selka_row, tomire_row, ladies_row}) {
        EXPECT_FALSE(row(women).check_enabled);
        EXPECT_FALSE(row(women).button_enabled);
        EXPECT_NE(adv::voice_settings()[std::size_t(women)].word & adv::voice_group_off, 0u);
    }
    EXPECT_EQ(stored("SELKA"), 60u | adv::voice_group_off);
    EXPECT_EQ(stored("TOMIRE"), std::nullopt);
    EXPECT_EQ(stored("LADIES"), std::nullopt);
    EXPECT_TRUE(row(men_row).check_enabled);
    EXPECT_TRUE(row(men_row).button_enabled);
    EXPECT_EQ(adv::voice_settings()[men_row].word & adv::voice_group_off, 0u);

    // Back on: the bits clear and the switch's stored value says so.
    page_frame.turn(front::female_voices_check);
    EXPECT_EQ(stored("female"), 1u);
    EXPECT_EQ(stored("SELKA"), 60u);
    EXPECT_TRUE(row(ladies_row).button_enabled);
}

TEST_F(VoicePage, ARowBoxSwitchesItsSpeakerAndAlwaysWritesTheValue)
{
    auto& page_frame = opened();
    page_frame.turn(1065); // " 霜辻 ともれ"
    EXPECT_EQ(stored("TOMIRE"), 100u | adv::voice_speaker_off);
    EXPECT_FALSE(row(tomire_row).checked);
    EXPECT_TRUE(row(tomire_row).check_enabled);
    EXPECT_FALSE(row(tomire_row).button_enabled);
    // A greyed button takes no press.
    bool opened_popup = false;
    front::voice_popup_runner() = [&](front::voice_volume_record_t&) { return opened_popup = true; };
    page_frame.turn(front::voice_row_button_base + tomire_row);
    EXPECT_FALSE(opened_popup);
    page_frame.turn(1065);
    EXPECT_EQ(stored("TOMIRE"), 100u);
    EXPECT_TRUE(row(tomire_row).button_enabled);
}

TEST_F(VoicePage, AVolumeButtonOpensThePopUpWithTheRowAndWritesWhatItChose)
{
    reg_write_dword(front::voice_sub_key, "MENS", 45);
    std::optional<front::voice_volume_record_t> given;
    int answer = 1;
    front::voice_popup_runner() = [&](front::voice_volume_record_t& record) {
        given = record;
        record.volume = 30;
        return answer;
    };
    auto& page_frame = opened();
    page_frame.turn(front::voice_row_button_base + men_row);
    ASSERT_TRUE(given);
    EXPECT_EQ(given->row, men_row);
    EXPECT_TRUE(given->on);
    EXPECT_EQ(given->volume, 45);
    EXPECT_EQ(stored("MENS"), 30u);
    EXPECT_EQ(row(men_row).button_text, "30 %");
    EXPECT_EQ(adv::voice_settings()[men_row].word, 30u);

    // Cancelled: nothing changes.
    answer = 0;
    page_frame.turn(front::voice_row_button_base + ladies_row);
    EXPECT_EQ(stored("LADIES"), std::nullopt);
    EXPECT_EQ(row(ladies_row).button_text, "100 %");
}

TEST_F(VoicePage, TheResetTurnsEveryRowOnAt100AndStoresNothingNew)
{
    reg_write_dword(front::voice_sub_key, "SELKA", 60 | adv::voice_speaker_off);
    reg_write_dword(front::voice_sub_key, "male", 0);
    reg_write_dword("main", "VoiceSkip", 1);
    settings.voice_skip = 1;
    reg_write_dword(front::voice_sub_key, "MENS", 20 | adv::voice_group_off);
    auto& page_frame = opened();
    EXPECT_FALSE(front::voice_page_view().men_on);
    EXPECT_TRUE(front::voice_page_view().voice_skip);

    platform::win::queue_dialog_answer(IDYES);
    page_frame.turn(front::reset_voice_page_button);
    for (int at = 0; at < front::voice_row_count; ++at) {
        SCOPED_TRACE(at);
        EXPECT_EQ(row(at).button_text, "100 %");
        EXPECT_TRUE(row(at).checked);
        EXPECT_TRUE(row(at).button_enabled);
        EXPECT_EQ(adv::voice_settings()[std::size_t(at)].word, 100u);
    }
    EXPECT_TRUE(front::voice_page_view().men_on);
    EXPECT_TRUE(front::voice_page_view().women_on);
    EXPECT_FALSE(front::voice_page_view().voice_skip);
    EXPECT_EQ(stored("SELKA"), 100u);
    EXPECT_EQ(stored("MENS"), 100u);
    EXPECT_EQ(stored("TOMIRE"), std::nullopt);
    EXPECT_EQ(stored("LADIES"), std::nullopt);
    EXPECT_EQ(stored("male"), std::nullopt);
    EXPECT_EQ(reg_read_main_dword("VoiceSkip", 7), 7u);
    front::close_voice_page();
    EXPECT_EQ(reg_read_main_dword("VoiceSkip", 7), 7u) << "the default is not stored";
}

TEST_F(VoicePage, ClosingStoresTheVoiceSkipBox)
{
    auto& page_frame = opened();
    page_frame.turn(front::voice_skip_check);
    front::close_voice_page();
    EXPECT_EQ(settings.voice_skip, 1u);
    EXPECT_EQ(reg_read_main_dword("VoiceSkip", 0), 1u);
}

TEST_F(VoicePage, HelpTextsNameTheRow)
{
    settings.balloon_enable = 1;
    auto& page_frame = opened();
    page_frame.turn();
    bool row_help = false, volume_help = false;
    for (const auto& [text, delay] : page_frame.tips) {
        row_help = row_help || text == platform::text::utf8_to_cp932(" 砂宮 せるかの音声をON/OFFします。");
        volume_help = volume_help || text == platform::text::utf8_to_cp932(" 砂宮 せるかの音量を調整します。");
    }
    EXPECT_TRUE(row_help);
    EXPECT_TRUE(volume_help);
}

class VoicePopUp : public test::SoundTest {
protected:
    void SetUp() override
    {
        test::SoundTest::SetUp();
        adv::GetVoiceSamples().clear();
        dialog.body = [this](platform::win::dialog_frame_t& f) { popup->draw(f); };
    }
    void TearDown() override
    {
        popup.reset();
        adv::GetVoiceSamples().clear();
        test::SoundTest::TearDown();
    }
    test::scripted_frame_t& shown(int row, int volume)
    {
        record = {row, true, volume};
        popup.emplace(record);
        frame.emplace(dialog);
        frame->turn();
        return *frame;
    }

    front::voice_volume_record_t record;
    std::optional<front::voice_volume_popup_t> popup;
    platform::win::dialog_t dialog;
    std::optional<test::scripted_frame_t> frame;
};

TEST_F(VoicePopUp, TheEditAndTheTrackbarMoveInStepWithin0To100)
{
    auto& popup_frame = shown(selka_row, 40);
    EXPECT_EQ(popup->edit_text(), "40");
    struct case_t {
        const char* typed;
        int volume;
        const char* shown;
    };
    const case_t cases[] = {{"250", 100, "100"}, {"7", 7, "7"}, {"", 0, ""}, {"abc", 0, "0"}, {"1234", 100, "100"}};
    for (const case_t& c : cases) {
        SCOPED_TRACE(c.typed);
        popup_frame.type(c.typed, front::voice_popup_edit);
        popup_frame.turn();
        EXPECT_EQ(record.volume, c.volume);
        EXPECT_EQ(popup->position(), c.volume);
        EXPECT_EQ(popup->edit_text(), c.shown);
    }
    popup_frame.slide(front::voice_popup_trackbar, 65);
    popup_frame.turn();
    EXPECT_EQ(record.volume, 65);
    EXPECT_EQ(popup->edit_text(), "65");
    EXPECT_EQ(sound_device->buffers.size(), 0u) << "only a dragged thumb previews";
    popup_frame.turn(IDOK);
    EXPECT_EQ(popup_frame.result, IDOK);
}

TEST_F(VoicePopUp, ADraggedThumbLoopsTheDefaultVoiceAtTheScaledLevelUntilLetGo)
{
    write_data("voice\\Xo00055.wav", test::constant_wav(4096, 8192));
    auto& popup_frame = shown(tomire_row, 100);
    popup_frame.hold(front::voice_popup_trackbar);
    popup_frame.turn();
    ASSERT_NE(popup->preview(), nullptr);
    EXPECT_EQ(popup->preview()->volume, voice_level - 10000);
    popup_frame.slide(front::voice_popup_trackbar, 50);
    popup_frame.turn();
    ASSERT_EQ(sound_device->buffers.size(), 1u) << "one preview while dragged";
    const LONG half = scale_attenuation(voice_level - 10000, 0.5);
    EXPECT_EQ(popup->preview()->volume, half);
    // Longer than the sample: it loops, a quarter of full scale at the scaled level.
    const auto heard = render(10000);
    EXPECT_NEAR(heard[9000 * 2], 0.25f * std::pow(10.0f, float(half) / 2000.0f), 1e-3);
    popup_frame.release();
    popup_frame.turn();
    EXPECT_EQ(popup->preview(), nullptr);
    EXPECT_TRUE(sound_device->buffers.empty());
}

TEST_F(VoicePopUp, ThePreviewIsTheSpeakersLastVoiceAndNoneForAGroupNeverHeard)
{
    write_data("voice\\Me00002.wav", test::constant_wav(4096, 8192));
    auto& popup_frame = shown(men_row, 80);
    popup_frame.hold(front::voice_popup_trackbar);
    popup_frame.turn();
    EXPECT_EQ(popup->preview(), nullptr) << "no man's voice heard yet";
    EXPECT_TRUE(sound_device->buffers.empty());
    popup_frame.release();
    popup_frame.turn();

    adv::GetVoiceSamples()[men_row] = "Me00002";
    EXPECT_EQ(front::preview_voice_of_row(men_row), "Me00002");
    EXPECT_EQ(front::preview_voice_of_row(ladies_row), std::nullopt);
    EXPECT_EQ(front::preview_voice_of_row(selka_row), "Xo00055");
    popup_frame.hold(front::voice_popup_trackbar);
    popup_frame.turn();
    ASSERT_NE(popup->preview(), nullptr);
    // Closed while dragging: the preview goes with the pop-up.
    popup.reset();
    EXPECT_TRUE(sound_device->buffers.empty());
}

} // namespace
