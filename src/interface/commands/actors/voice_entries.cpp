// The facade's voice entries: each hands its lines to the speech player, with the presentation's
// core, when the driver reaches the command.
#include "interface/commands/command/command.h"
#include "interface/commands/presentation/implement.h"
#include "interface/commands/presentation/interface.h"

namespace orvane::Interface {

speech_params_t speech_params_of(const battle::voice_params_t& params)
{
    speech_params_t made;
    for (const auto& [kind, packed] : params)
        made[kind] = {std::int32_t(std::uint32_t(std::uint64_t(packed))),
                      std::int32_t(std::uint32_t(std::uint64_t(packed) >> 32))};
    return made;
}

battle::presentation_command_ptr interface_t::voice(std::int32_t unit, std::int32_t kind, speech_params_t params)
{
    return std::make_shared<callback_t>(impl_raw, [owner = impl_raw, unit, kind, params = std::move(params)] {
        speak_entry(owner->core, {unit, 0, kind}, params);
    });
}

battle::presentation_command_ptr interface_t::voice(std::int32_t unit, std::int32_t kind)
{
    return voice(unit, kind, {});
}

battle::presentation_command_ptr interface_t::kind_voice(std::int32_t kind, std::int32_t voice_kind,
                                                         battle::voice_params_t params)
{
    return voice(kind, voice_kind, speech_params_of(params));
}

battle::presentation_command_ptr interface_t::speech(std::shared_ptr<std::vector<speech_entry_t>> entries,
                                                    speech_params_t params)
{
    return std::make_shared<callback_t>(impl_raw, [owner = impl_raw, entries = std::move(entries),
                                                   params = std::move(params)] {
        if (entries)
            speak_entries(owner->core, *entries, params);
    });
}

battle::presentation_command_ptr interface_t::subject(std::vector<speech_entry_t> entries, speech_params_t params)
{
    return speech(std::make_shared<std::vector<speech_entry_t>>(std::move(entries)), std::move(params));
}

battle::presentation_command_ptr interface_t::speak_voices(std::vector<sound::voice_t> voices,
                                                          battle::voice_params_t params)
{
    auto entries = std::make_shared<std::vector<speech_entry_t>>();
    entries->reserve(voices.size());
    for (const sound::voice_t& line : voices)
        entries->push_back({line.kind, line.variant, line.voice});
    return speech(std::move(entries), speech_params_of(params));
}

} // namespace orvane::Interface
