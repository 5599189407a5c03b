#include "adv/text/message_font.h"

#include "adv/message/message_window.h"
#include "core/view_rect.h"
#include "device/d3d/app/d3d_app.h"
#include "device/d3d/font/font_set.h"
#include "foundation/runtime/clock.h"
#include "foundation/settings/face_shift.h"
#include "foundation/settings/registry.h"
#include "platform/text/cp932.h"

#include <algorithm>
#include <cstring>
#include <string_view>

namespace orvane::adv {

namespace {

// Faces the message window draws in its plain mode; any other face measures its glyphs.
constexpr const char* plain_mode_faces_utf8[] = {
    "BIZ UDゴシック", "BIZ UD明朝", "ＭＳ ゴシック", "ＭＳ 明朝", "UD デジタル 教科書体 N-R",
    "UD デジタル 教科書体 N-B", "HGｺﾞｼｯｸM", "HGｺﾞｼｯｸE", "HG明朝B", "HG明朝E", "HG教科書体", "HG行書体",
    "HG創英角ｺﾞｼｯｸUB", "HG創英ﾌﾟﾚｾﾞﾝｽEB", "HG創英角ﾎﾟｯﾌﾟ体"};

constexpr std::uint32_t measured_mode = 3;
constexpr std::uint32_t face_pitch_mode = 4;

bool is_plain_mode_face(std::string_view face)
{
    for (const char* name : plain_mode_faces_utf8)
        if (platform::text::utf8_to_cp932(name) == face)
            return true;
    return false;
}

std::string_view face_of(const LOGFONTA& font)
{
    return {font.lfFaceName, strnlen(font.lfFaceName, sizeof font.lfFaceName)};
}

MESSAGE_FONT_DESC at_cell_height(MESSAGE_FONT_DESC desc)
{
    desc.logfont.lfHeight = message_cell_size();
    return desc;
}


} // namespace

MESSAGE_FONT_DESC& message_font_setting()
{
    static MESSAGE_FONT_DESC setting = default_message_font();
    return setting;
}

const MESSAGE_FONT_DESC& default_message_font()
{
    return program_font_sets().message.members[font_set_regular];
}

void load_message_font()
{
    const MESSAGE_FONT_DESC& builtin = default_message_font();
    LOGFONTA stored{};
    std::uint32_t size = 0;
    MESSAGE_FONT_DESC& setting = message_font_setting();
    // A face that fills its 32 bytes has no end: the fonts made from it would read past it.
    if (reg_read_value("main", "MessageFont", &stored, sizeof stored, &size) && size == sizeof stored &&
        std::memchr(stored.lfFaceName, 0, sizeof stored.lfFaceName) != nullptr) {
        stored.lfHeight = 0;
        stored.lfWidth = 0;
        setting.logfont = stored;
        setting.baseline_shift = reg_read_font_real(face_of(stored), true);
        if (stored.lfWeight != builtin.logfont.lfWeight)
            setting.flags = measured_mode;
        else if (is_plain_mode_face(face_of(stored)))
            setting.flags = 0;
        else
            setting.flags = (builtin.flags & 3) ? measured_mode : face_pitch_mode;
    } else {
        setting = builtin;
    }
    // Before the device exists the slots only take the descriptor; their fonts come on first use.
    if (D3D_GetDevice()) {
        RecreateSlotFont();
        return;
    }
    for (message_slot_t& slot : message_slots())
        if (slot.followsFontSetting)
            slot.fontDesc = at_cell_height(setting);
}

int message_font_size()
{
    return static_cast<int>(core::view_scale() * 25.0);
}

int message_cell_size()
{
    return static_cast<int>(message_font_size() * 1.1);
}

D3DFont* CreateMessageFont(const MESSAGE_FONT_DESC& desc)
{
    D3DFont* font = nullptr;
    if (SUCCEEDED(D3D_CreateFont(&font, desc, 0)))
        return font;
    if (font)
        font->Release();
    return nullptr;
}

bool FontDescEquals(const MESSAGE_FONT_DESC& a, const MESSAGE_FONT_DESC& b)
{
    if (a.baseline_shift != b.baseline_shift || a.flags != b.flags)
        return false;
    const LONG height_a = a.logfont.lfHeight ? a.logfont.lfHeight : current_slot().fontDesc.logfont.lfHeight;
    const LOGFONTA& x = a.logfont;
    const LOGFONTA& y = b.logfont;
    return height_a == y.lfHeight && x.lfWeight == y.lfWeight && x.lfItalic == y.lfItalic &&
           x.lfUnderline == y.lfUnderline && x.lfStrikeOut == y.lfStrikeOut && face_of(x) == face_of(y);
}

void EnsureSlotFont()
{
    message_slot_t& slot = current_slot();
    if (slot.font)
        return;
    slot.font = CreateMessageFont(at_cell_height(message_font_setting()));
}

void RecreateSlotFont()
{
    message_slot_t& slot = current_slot();
    D3DFont* old = slot.font;
    slot.font = nullptr;
    EnsureSlotFont();
    if (!slot.font)
        slot.font = old;
    else if (old)
        old->Release();
    if (slot.followsFontSetting) {
        slot.fontDesc = message_font_setting();
        if (slot.fontDesc.logfont.lfHeight == 0)
            slot.fontDesc.logfont.lfHeight = message_cell_size();
    }
}

D3DFont* FontForDesc(const MESSAGE_FONT_DESC& desc)
{
    const message_slot_t& slot = current_slot();
    if (slot.font && FontDescEquals(desc, slot.fontDesc))
        return nullptr;
    return CreateMessageFont(desc);
}

std::vector<FONT_CACHE_ENTRY>& font_cache()
{
    static std::vector<FONT_CACHE_ENTRY> cache;
    return cache;
}

D3DFont* FindCachedFont(const MESSAGE_FONT_DESC& desc)
{
    for (FONT_CACHE_ENTRY& entry : font_cache()) {
        if (FontDescEquals(desc, entry.desc)) {
            entry.lastUse = query_clock();
            return entry.font;
        }
    }
    const message_slot_t& slot = current_slot();
    return slot.font && FontDescEquals(desc, slot.fontDesc) ? slot.font : nullptr;
}

void ClearFontCache()
{
    for (FONT_CACHE_ENTRY& entry : font_cache())
        entry.font->Release();
    font_cache().clear();
}

void TrimFontCache()
{
    std::vector<FONT_CACHE_ENTRY>& cache = font_cache();
    while (cache.size() >= 5) {
        const auto oldest = std::min_element(cache.begin(), cache.end(), [](const auto& a, const auto& b) {
            return a.lastUse < b.lastUse;
        });
        oldest->font->Release();
        cache.erase(oldest);
    }
}

} // namespace orvane::adv
