#include "foundation/settings/settings.h"

#include "foundation/log/log.h"
#include "foundation/settings/dword_settings.h"
#include "foundation/settings/registry.h"

#include <algorithm>
#include <cstring>

namespace orvane {

settings_t settings;

namespace {

void read_dwords(const auto& table)
{
    for (const auto& setting : table)
        reg_read_value(main_key, setting.name, &(settings.*setting.value), sizeof(std::uint32_t));
}

void read_window_colour()
{
    wnd_color_hsv_t stored = settings.wnd_color_hsv;
    std::uint32_t size = 0;
    if (reg_read_value(main_key, "WndColorHSV", stored.data(), sizeof stored, &size) &&
        size == sizeof stored) {
        settings.wnd_color_hsv = stored;
        settings.wnd_color = hsv_to_color(stored);
        return;
    }
    reg_read_value(main_key, "WndColor", &settings.wnd_color, sizeof settings.wnd_color);
    settings.wnd_color_hsv = color_to_hsv(settings.wnd_color);
}

void limit_volume(std::uint32_t& volume, std::uint32_t default_volume)
{
    if (volume > 100)
        volume = default_volume;
}

} // namespace

std::uint32_t default_enable_image_cache(std::uint64_t total_physical_memory)
{
    constexpr std::uint64_t one_gib = std::uint64_t{1} << 30;
    return total_physical_memory >= one_gib ? 1 : 0;
}

void read_startup_settings()
{
    read_dwords(startup_dwords);
    read_window_colour();
    read_dwords(later_startup_dwords);
    // Only ever asked for by the account owner's requests; never logged.
    char account[user_account_capacity];
    std::uint32_t size = 0;
    settings.user_account.clear();
    if (reg_read_value(main_key, "UserAccount", account, sizeof account, &size))
        settings.user_account.assign(account, size);
    reg_read_value(main_key, "TextureFilterMin", &settings.texture_filter_min, 4);
    reg_read_value(main_key, "TextureFilterMag", &settings.texture_filter_mag, 4);
    reg_read_value(main_key, "FieldReduce", &settings.field_reduce, 4);
    reg_read_value(main_key, "CharReduce", &settings.char_reduce, 4);

    if (settings.btl_sort_mode > last_btl_sort_mode) {
        log_printf("settings: BtlSortMode %u is no sorting mode; the default %u is used", settings.btl_sort_mode,
                   settings_t{}.btl_sort_mode);
        settings.btl_sort_mode = settings_t{}.btl_sort_mode;
    }
    limit_volume(settings.sound_volume, default_sound_volume);
    limit_volume(settings.music_volume, default_music_volume);
    limit_volume(settings.voice_volume, default_voice_volume);
    limit_volume(settings.back_volume, default_back_volume);
}

void store_battle_options()
{
    constexpr dword_setting_t battle_options[] = {dword_setting("BtlSkipEnable"), dword_setting("BtlTextVisible"),
                                                  dword_setting("BtlReopen"), dword_setting("BtlExclamation"),
                                                  dword_setting("BtlSortMode")};
    const settings_t defaults;
    for (const dword_setting_t& option : battle_options)
        reg_store_dword(main_key, option.name, settings.*option.value, defaults.*option.value);
}

void settle_network_options(const std::function<bool()>& ask_connect_network)
{
    if (!reg_value_exists(main_key, "ConnectNetwork")) {
        settings.connect_network = ask_connect_network() ? 1 : 0;
        reg_write_dword(main_key, "ConnectNetwork", settings.connect_network);
    }
    if (!reg_value_exists(main_key, "AutoUpdate")) {
        settings.auto_update = settings.connect_network;
        reg_write_dword(main_key, "AutoUpdate", settings.auto_update);
    }
}

int store_wnd_color_hsv()
{
    if (settings.wnd_color_hsv == settings_t{}.wnd_color_hsv && !reg_value_exists(main_key, "WndColorHSV"))
        return -1;
    const auto& hsv = settings.wnd_color_hsv;
    return reg_write_value(settings_key::product, main_key, "WndColorHSV", REG_BINARY, hsv.data(),
                           sizeof hsv)
               ? 1
               : 0;
}

std::uint32_t hsv_to_color(const wnd_color_hsv_t& hsv)
{
    // A damaged stored record is brought into range first; in-range records are unchanged.
    auto byte = [](std::int32_t x) { return std::int64_t(std::clamp(x, 0, 255)); };
    const std::int64_t h = (std::int64_t(hsv[0]) % 360 + 360) % 360;
    const std::int64_t s = byte(hsv[1]), v = byte(hsv[2]), a = byte(hsv[3]);
    std::int64_t r = v, g = v, b = v;
    if (s != 0) {
        const std::int64_t within = h % 60;
        const std::int64_t p = (255 - s) * v / 255;
        const std::int64_t q = (15300 - s * within) * v / 15300;
        const std::int64_t t = v * (15300 - (60 - within) * s) / 15300;
        switch ((h / 60) % 6) {
        case 0: r = v, g = t, b = p; break;
        case 1: r = q, g = v, b = p; break;
        case 2: r = p, g = v, b = t; break;
        case 3: r = p, g = q, b = v; break;
        case 4: r = t, g = p, b = v; break;
        default: r = v, g = p, b = q; break;
        }
    }
    return std::uint32_t(a) << 24 | std::uint32_t(r & 0xFF) << 16 | std::uint32_t(g & 0xFF) << 8 |
           std::uint32_t(b & 0xFF);
}

wnd_color_hsv_t color_to_hsv(std::uint32_t color)
{
    const std::int32_t a = std::int32_t(color >> 24), r = std::int32_t(color >> 16 & 0xFF),
                       g = std::int32_t(color >> 8 & 0xFF), b = std::int32_t(color & 0xFF);
    const std::int32_t max = std::max({r, g, b});
    const std::int32_t min = std::min({r, g, b});
    if (max == min)
        return {0, 0, max, a};
    const std::int32_t d = max - min;
    std::int32_t hue = r == max ? 60 * (g - b) / d : g == max ? 60 * (b - r) / d + 120 : 60 * (r - g) / d + 240;
    if (hue < 0)
        hue += 360;
    return {hue, 255 * d / max, max, a};
}

} // namespace orvane
