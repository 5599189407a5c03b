#include "support/sound/device_fixture.h"

#include "device/sound/music.h"
#include "device/sound/sound_cache.h"
#include "device/sound/voice.h"
#include "device/sound/volume.h"
#include "foundation/log/log.h"
#include "platform/audio_codecs/wav.h"
#include "platform/fs/folders.h"

#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace orvane::test {

namespace {

std::filesystem::path program_folder() { return platform::fs::module_path().parent_path(); }

void reset_sound_globals()
{
    settings = settings_t{};
    music_volume_value = 3500;
    se_level = 9927;
    voice_level = 10000;
    back_voice_level = 10000;
    set_sound_volume_cap(0);
    sound::clear_sound_cache();
    sound::set_voice_volume_query(nullptr);
    sound::unload_voice_table();
}

} // namespace

void SoundTest::SetUp()
{
    log_start();
    reset_sound_globals();
    platform::dsound::select_loopback_output(true);
    ASSERT_EQ(DirectSound::Initialize(&timers), S_OK);
}

void SoundTest::TearDown()
{
    destroy_music_window();
    music_state.paused = false;
    music_state.volumeCap = 10000;
    if (sound_device) {
        sound_device->Release();
        delete sound_device;
        sound_device = nullptr;
    }
    platform::dsound::select_loopback_output(false);
    reset_sound_globals();
    for (const char* folder : {"sound", "voice", "music"})
        std::filesystem::remove_all(program_folder() / folder);
}

std::string SoundTest::data_path(const std::string& relative) const
{
    return (program_folder() / "").string() + relative;
}

void SoundTest::write_data(const std::string& relative, const std::vector<std::uint8_t>& bytes)
{
    std::string slashed = relative;
    for (auto& c : slashed)
        if (c == '\\')
            c = '/';
    const auto path = program_folder() / slashed;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

std::vector<float> SoundTest::render(std::uint32_t frames)
{
    std::vector<float> out(std::size_t(frames) * 2);
    EXPECT_EQ(sound_device->device->RenderLoopback(out.data(), frames), S_OK);
    return out;
}

std::string SoundTest::log_text() const
{
    std::ifstream in(log_file_path(), std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

std::vector<std::uint8_t> constant_wav(std::size_t frames, std::int16_t value, std::uint16_t channels)
{
    std::vector<std::uint8_t> samples(frames * channels * 2);
    for (std::size_t i = 0; i < frames * channels; ++i)
        std::memcpy(&samples[i * 2], &value, 2);
    return platform::audio_codecs::make_wav(channels, 44100, 16, samples);
}

std::vector<std::uint8_t> ramp_wav(std::size_t frames, std::int16_t first, std::int16_t step)
{
    std::vector<std::uint8_t> samples(frames * 2);
    for (std::size_t i = 0; i < frames; ++i) {
        const auto value = std::int16_t(first + std::int16_t(i) * step);
        std::memcpy(&samples[i * 2], &value, 2);
    }
    return platform::audio_codecs::make_wav(1, 44100, 16, samples);
}

} // namespace orvane::test
