#include "foundation/log/log.h"
#include "foundation/settings/key_custom.h"
#include "foundation/settings/registry.h"
#include "foundation/settings/settings.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace orvane;

namespace {

// Every test starts with an empty store of its own and the built-in defaults.
class Settings : public testing::Test {
protected:
    void SetUp() override
    {
        platform::registry::set_root(folder.path());
        settings = settings_t{};
        key_custom.forget();
    }
    void TearDown() override
    {
        platform::registry::set_root({});
        settings = settings_t{};
        key_custom.forget();
    }
    void store_binary(std::string_view sub_key, std::string_view name, std::string_view bytes)
    {
        ASSERT_TRUE(reg_write_value(settings_key::product, sub_key, name, REG_BINARY, bytes.data(),
                                    std::uint32_t(bytes.size())));
    }
    test::temp_folder folder;
};

} // namespace

TEST_F(Settings, ReadsRespectTheCapacityAndShortValuesFillOnlyTheirBytes)
{
    store_binary("main", "Twenty", std::string(20, 'x'));
    char destination[16] = "unchanged";
    std::uint32_t size = 99;
    EXPECT_FALSE(reg_read_value("main", "Twenty", destination, sizeof destination, &size));
    EXPECT_STREQ(destination, "unchanged");
    EXPECT_EQ(size, 0u);

    store_binary("main", "TwoBytes", "\x34\x12");
    std::uint32_t value = 0xAABBCCDD;
    EXPECT_TRUE(reg_read_value("main", "TwoBytes", &value, 4, &size));
    EXPECT_EQ(size, 2u);
    EXPECT_EQ(value, 0xAABB1234u);

    EXPECT_FALSE(reg_read_value("main", "Absent", &value, 4, &size));
    EXPECT_EQ(reg_read_dword("main", "Absent"), 0u);
    EXPECT_EQ(reg_read_main_dword("Absent", 77), 77u);
}

TEST_F(Settings, ValuesAreFoundOnlyUnderTheirOwnSubKey)
{
    ASSERT_TRUE(reg_write_dword("main", "TextSpeed", 3));
    EXPECT_EQ(reg_read_dword("main", "TextSpeed"), 3u);
    EXPECT_FALSE(reg_value_exists("voice", "TextSpeed"));
    EXPECT_FALSE(reg_value_exists("", "TextSpeed"));
}

TEST_F(Settings, StoreDwordSkipsDefaultsThatAreNotStoredYet)
{
    EXPECT_EQ(reg_store_dword("main", "CaptureFormat", 3, 3), -1);
    EXPECT_FALSE(reg_value_exists("main", "CaptureFormat"));
    EXPECT_EQ(reg_store_dword("main", "CaptureFormat", 1, 3), 1);
    EXPECT_EQ(reg_store_dword("main", "CaptureFormat", 3, 3), 1); // stored before: written back
    EXPECT_EQ(reg_read_dword("main", "CaptureFormat"), 3u);
}

TEST_F(Settings, ValueSizesFollowTheType)
{
    EXPECT_EQ(reg_value_size(REG_SZ, "abc", 0), 4u);
    EXPECT_EQ(reg_value_size(REG_MULTI_SZ, "ab\0cd\0", 0), 7u);
    EXPECT_EQ(reg_value_size(REG_DWORD, nullptr, 0), 4u);
    EXPECT_EQ(reg_value_size(REG_QWORD, nullptr, 0), 8u);
    EXPECT_EQ(reg_value_size(REG_BINARY, "abc", 0), 0u);
    EXPECT_EQ(reg_value_size(REG_SZ, "abc", 2), 2u);
}

TEST_F(Settings, DeleteAndTheMakerWideKey)
{
    EXPECT_TRUE(reg_delete_value(settings_key::common, "v1_font", "Nothing"));
    float shift = 0.5f;
    ASSERT_TRUE(reg_write_value(settings_key::common, "v1_font", "Candara", REG_BINARY, &shift, 4));
    float back = 0;
    EXPECT_TRUE(reg_read_value(settings_key::common, "v1_font", "Candara", &back, 4));
    EXPECT_EQ(back, 0.5f);
    EXPECT_FALSE(reg_read_value("v1_font", "Candara", &back, 4)); // not under the product key
    EXPECT_TRUE(reg_delete_value(settings_key::common, "v1_font", "Candara"));
    EXPECT_FALSE(reg_read_value(settings_key::common, "v1_font", "Candara", &back, 4));
}

TEST_F(Settings, ADamagedSettingsFileIsLoggedOnceWithItsLinesAndItsCopy)
{
    platform::registry::take_damage_reports(); // none of an earlier test's
    const auto file = platform::registry::key_file(reg_key_path(settings_key::product, "main"));
    test::write_file_bytes(file, "\"Good\"=dword:00000005\n" + std::string(40, '\xFF') + "\n\"x\"=hex:zz\n");
    log_start();
    for (int read = 0; read < 5; ++read)
        EXPECT_EQ(reg_read_main_dword("Good", 0), 5u);
    log_settings_damage();
    log_settings_damage();
    EXPECT_EQ(test::read_file_bytes(log_file_path()), file.string() +
                                                          ": error: damaged settings file, lines 2, 3 ignored; the "
                                                          "file as found is kept as " +
                                                          file.string() + ".damaged\r\n");
}

TEST_F(Settings, AbsentValuesLeaveEveryDefault)
{
    read_startup_settings();
    EXPECT_EQ(settings.text_speed, 8u);
    EXPECT_EQ(settings.msg_auto_interval, 1000u);
    EXPECT_EQ(settings.master_volume, 100u);
    EXPECT_EQ(settings.sound_volume, 95u);
    EXPECT_EQ(settings.music_volume, 35u);
    EXPECT_EQ(settings.music_device, 1u);
    EXPECT_EQ(settings.cursor_image, 2u);
    EXPECT_EQ(settings.capture_format, 3u);
    EXPECT_EQ(settings.wnd_color, 0x99FFFFFFu);
    EXPECT_EQ(settings.wnd_color_hsv, (wnd_color_hsv_t{0, 0, 255, 153}));
    EXPECT_TRUE(settings.user_account.empty());
    EXPECT_EQ(settings.field_reduce, 0);
    EXPECT_EQ(settings.char_reduce, 0);
}

TEST_F(Settings, TheBattleOptionsAreReadAtStartUpAndASortModeBeyond3ReadsAsTheDefault)
{
    struct option_t {
        const char* name;
        std::uint32_t settings_t::*value;
        std::uint32_t fresh;
        std::uint32_t stored;
    };
    const option_t options[] = {
        {"BtlSkipEnable", &settings_t::btl_skip_enable, 0, 1},   {"BtlTextVisible", &settings_t::btl_text_visible, 1, 0},
        {"BtlReopen", &settings_t::btl_reopen, 1, 0},            {"BtlExclamation", &settings_t::btl_exclamation, 1, 0},
        {"BtlSortMode", &settings_t::btl_sort_mode, 2, 3},
    };
    read_startup_settings();
    for (const option_t& option : options)
        EXPECT_EQ(settings.*option.value, option.fresh) << option.name;
    for (const option_t& option : options)
        ASSERT_TRUE(reg_write_dword("main", option.name, option.stored));
    read_startup_settings();
    for (const option_t& option : options)
        EXPECT_EQ(settings.*option.value, option.stored) << option.name;

    ASSERT_TRUE(reg_write_dword("main", "BtlSortMode", 4));
    log_start();
    read_startup_settings();
    EXPECT_EQ(settings.btl_sort_mode, 2u);
    const std::string logged = test::read_file_bytes(log_file_path());
    EXPECT_NE(logged.find("settings: BtlSortMode 4 is no sorting mode; the default 2 is used\r\n"), std::string::npos)
        << logged;
}

TEST_F(Settings, TextureReductionsAreReadAtStartUp)
{
    ASSERT_TRUE(reg_write_dword("main", "FieldReduce", 1));
    ASSERT_TRUE(reg_write_dword("main", "CharReduce", 2));
    read_startup_settings();
    EXPECT_EQ(settings.field_reduce, 1);
    EXPECT_EQ(settings.char_reduce, 2);
}

TEST_F(Settings, VolumesAbove100FallBackToTheirOwnDefaultExceptTheMaster)
{
    struct { const char* name; std::uint32_t stored; std::uint32_t settings_t::*value; std::uint32_t used; } cases[] = {
        {"SoundVolume", 150, &settings_t::sound_volume, 95},
        {"MusicVolume", 150, &settings_t::music_volume, 35},
        {"VoiceVolume", 101, &settings_t::voice_volume, 100},
        {"BackVolume", 200, &settings_t::back_volume, 100},
        {"MasterVolume", 150, &settings_t::master_volume, 150},
        {"MusicVolume", 100, &settings_t::music_volume, 100},
        {"SoundVolume", 0, &settings_t::sound_volume, 0},
    };
    for (const auto& c : cases) {
        settings = settings_t{};
        ASSERT_TRUE(reg_write_dword("main", c.name, c.stored));
        read_startup_settings();
        EXPECT_EQ(settings.*c.value, c.used) << c.name << " " << c.stored;
    }
}

TEST_F(Settings, WindowColourComesFromTheHsvRecordOrTheColour)
{
    wnd_color_hsv_t green = {120, 255, 255, 255};
    store_binary("main", "WndColorHSV", std::string_view(reinterpret_cast<const char*>(green.data()), 16));
    read_startup_settings();
    EXPECT_EQ(settings.wnd_color, 0xFF00FF00u);

    // A 12-byte record is ignored: the colour is read and the record derived from it.
    settings = settings_t{};
    store_binary("main", "WndColorHSV", std::string(12, '\0'));
    ASSERT_TRUE(reg_write_dword("main", "WndColor", 0x00808080));
    read_startup_settings();
    EXPECT_EQ(settings.wnd_color_hsv, (wnd_color_hsv_t{0, 0, 128, 0}));
}

TEST(WindowColour, ConversionsBothWays)
{
    struct { std::uint32_t color; wnd_color_hsv_t hsv; } cases[] = {
        {0x00FF0000, {0, 255, 255, 0}},
        {0x0000FF00, {120, 255, 255, 0}},
        {0x000000FF, {240, 255, 255, 0}},
        {0x00808080, {0, 0, 128, 0}},
        {0x99FFFFFF, {0, 0, 255, 153}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(color_to_hsv(c.color), c.hsv) << std::hex << c.color;
        EXPECT_EQ(hsv_to_color(c.hsv), c.color) << std::hex << c.color;
    }
    // A damaged record is brought into range: hue 360 + 120, saturation and value above 255.
    EXPECT_EQ(hsv_to_color({480, 0x7FFFFFFF, 0x7FFFFFFF, -1}), 0x0000FF00u);
    EXPECT_EQ(hsv_to_color({-240, 255, 255, 255}), 0xFF00FF00u);
}

TEST_F(Settings, StoreWndColorHsvSkipsTheUnstoredDefault)
{
    EXPECT_EQ(store_wnd_color_hsv(), -1);
    settings.wnd_color_hsv = {10, 20, 30, 40};
    EXPECT_EQ(store_wnd_color_hsv(), 1);
    settings.wnd_color_hsv = settings_t{}.wnd_color_hsv;
    EXPECT_EQ(store_wnd_color_hsv(), 1);
}

TEST_F(Settings, NetworkQuestionIsAskedOnceAndBothAnswersStored)
{
    int asked = 0;
    auto answer_no = [&] { ++asked; return false; };
    settle_network_options(answer_no);
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(reg_read_main_dword("ConnectNetwork", 9), 0u);
    EXPECT_EQ(reg_read_main_dword("AutoUpdate", 9), 0u);

    settings = settings_t{};
    read_startup_settings();
    settle_network_options(answer_no);
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(settings.connect_network, 0u);
    EXPECT_EQ(settings.auto_update, 0u);
}

TEST_F(Settings, AutoUpdateFollowsAStoredConnectNetwork)
{
    ASSERT_TRUE(reg_write_dword("main", "ConnectNetwork", 1));
    read_startup_settings();
    settle_network_options([] { ADD_FAILURE() << "asked although stored"; return false; });
    EXPECT_EQ(settings.auto_update, 1u);
    EXPECT_EQ(reg_read_main_dword("AutoUpdate", 9), 1u);
}

TEST_F(Settings, UserAccountIsReadButNeverLoggedAndItsFileIsPrivate)
{
    log_start();
    store_binary("main", "UserAccount", "account-bytes-0123456789");
    read_startup_settings();
    EXPECT_EQ(settings.user_account, "account-bytes-0123456789");
    EXPECT_EQ(test::read_file_bytes(log_file_path()).find("account-bytes"), std::string::npos);
    auto file = platform::registry::key_file(reg_key_path(settings_key::product, "main"));
    EXPECT_EQ(std::filesystem::status(file).permissions(),
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);

    store_binary("main", "UserAccount", std::string(user_account_capacity + 1, 'x')); // too long: not read
    read_startup_settings();
    EXPECT_TRUE(settings.user_account.empty());
}

TEST_F(Settings, ASecondProcessReadsWhatTheFirstWrote)
{
    ASSERT_TRUE(reg_write_dword("main", "TextSpeed", 5));
    ASSERT_TRUE(reg_write_dword("main", "SafetyQuit", 1));
    store_binary("custom", "KeyCustom", std::string("\x10\0\0\0\x20\0\0\0", 8));
    std::fflush(nullptr);
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        settings = settings_t{};
        read_startup_settings();
        bool same = settings.text_speed == 5 && reg_read_dword("main", "SafetyQuit") == 1 &&
                    get_key_custom(1, 0) == 0x20 && settings.sound_volume == 95;
        // And the child's own write reaches the parent.
        same = same && reg_write_dword("main", "SafetyPause", 7);
        _exit(same ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_EQ(reg_read_dword("main", "SafetyPause"), 7u);
}

TEST_F(Settings, KeyCustomIsCachedOnceReadAndShortValuesLeaveZeros)
{
    EXPECT_EQ(get_key_custom(0, 42), 42u); // absent: the built-in binding, and read again later
    store_binary("custom", "KeyCustom", std::string("\x10\0\0\0\x20\0\0\0", 8));
    EXPECT_EQ(get_key_custom(0, 42), 0x10u);
    EXPECT_EQ(get_key_custom(1, 42), 0x20u);
    EXPECT_EQ(get_key_custom(2, 42), 0u);
    EXPECT_EQ(get_key_custom(12, 42), 42u);
    store_binary("custom", "KeyCustom", std::string("\x30\0\0\0", 4));
    EXPECT_EQ(get_key_custom(0, 42), 0x10u); // cached for the run
}

TEST_F(Settings, KeyCustomAbsentIsReadAgainOnceAnotherProgramWritesIt)
{
    EXPECT_EQ(get_key_custom(0, 42), 42u);
    EXPECT_EQ(get_key_custom(0, 42), 42u);
    // Written by another program, the key is read at the next call.
    std::fflush(nullptr);
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0)
        _exit(reg_write_value(settings_key::product, "custom", "KeyCustom", REG_BINARY, "\x10\0\0\0", 4) ? 0 : 1);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_EQ(get_key_custom(0, 42), 0x10u);
}

TEST(SettingDefaults, TheImageCacheIsOnByDefaultFromOneGibibyteOfMemory)
{
    constexpr std::uint64_t mib = std::uint64_t{1} << 20;
    for (const auto& [memory, expected] : {std::pair{512 * mib, 0u}, {1023 * mib, 0u}, {1024 * mib, 1u},
                                           {16384 * mib, 1u}})
        EXPECT_EQ(orvane::default_enable_image_cache(memory), expected) << memory / mib;
}

// Hue 15° into each sector, saturation 200, value 180: p = 38, q = 144, t = 74.
TEST(WindowColour, EachSectorOfTheHueAndNoSaturation)
{
    const std::uint32_t sectors[] = {0x4DB44A26, 0x4D90B426, 0x4D26B44A, 0x4D2690B4, 0x4D4A26B4, 0x4DB42690};
    for (std::int32_t sector = 0; sector < 6; ++sector)
        EXPECT_EQ(hsv_to_color({sector * 60 + 15, 200, 180, 77}), sectors[sector]) << sector;
    EXPECT_EQ(hsv_to_color({200, 0, 180, 77}), 0x4DB4B4B4u);
}
