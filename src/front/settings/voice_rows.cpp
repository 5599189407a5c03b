#include "front/settings/voice_rows.h"

#include "adv/voice/voice_speakers.h"
#include "foundation/settings/registry.h"
#include "front/settings/sound_page.h"
#include "front/settings/volume_row.h"
#include "platform/text/cp932.h"

#include <cstdio>
#include <map>
#include <string_view>

namespace orvane::front {

namespace {

constexpr char no_sample_of_its_own[] = "*";

} // namespace

const std::array<voice_row_t, voice_row_count>& voice_rows()
{
    static constexpr std::array<voice_row_t, voice_row_count> rows{{
        {" その他（男性）", no_sample_of_its_own},
        {" 砂宮 せるか", nullptr},
        {" 霜辻 ともれ", nullptr},
        {" その他（女性）", no_sample_of_its_own},
    }};
    return rows;
}

bool voice_group_stored_on(bool female)
{
    std::uint32_t on = 1;
    reg_read_value(voice_sub_key, female ? "female" : "male", &on, sizeof on);
    return on != 0;
}

voice_row_view_t voice_row_view(int row, bool men_on, bool women_on)
{
    const adv::voice_speaker_t& speaker = adv::voice_speakers().at(static_cast<std::size_t>(row));
    std::uint32_t word = 100;
    reg_read_value(voice_sub_key, speaker.key, &word, sizeof word);
    // The volume as a signed 16-bit number, clamped whatever other bits a damaged value holds.
    const int volume = shown_volume(static_cast<std::uint32_t>(static_cast<std::int16_t>(word & 0xFFFF)));
    char text[16];
    std::snprintf(text, sizeof text, "%d %%", volume);
    const bool group_on = speaker.female ? women_on : men_on;
    const bool speaker_on = (word & adv::voice_speaker_off) == 0;
    return {speaker_on, group_on, group_on && speaker_on, text};
}

std::string voice_row_help(const char* format, int row)
{
    char text[256];
    std::snprintf(text, sizeof text, format, voice_rows().at(static_cast<std::size_t>(row)).caption);
    return platform::text::utf8_to_cp932(text);
}

std::optional<std::string> preview_voice_of_row(int row)
{
    const auto& heard = adv::GetVoiceSamples();
    if (const auto found = heard.find(row); found != heard.end() && !found->second.empty())
        return found->second;
    const char* own = voice_rows().at(static_cast<std::size_t>(row)).preview_sample;
    if (!own)
        return std::string(voice_preview_sample);
    if (std::string_view(own) != no_sample_of_its_own)
        return std::string(own);
    return std::nullopt;
}

} // namespace orvane::front
