// The speech player on the loopback sound device with a clock set by hand: direct lines at once,
// queued lines a quarter second after their speaker's last one, the follow-ups of the parameter
// map, the "sc025" of kinds 33 and 34, muted voices and fast-forwarded game time.
#include "interface/actors/facade_sound_fixture.h"

#include "device/sound/voice.h"
#include "device/sound/volume.h"
#include "foundation/fld/fld_format.h"
#include "interface/actors/speech/speech.h"
#include "platform/fs/folders.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <utility>
#include <string>
#include <vector>

using namespace orvane;
using namespace orvane::test;

namespace {

using Interface::speech_entry_t;

constexpr std::int32_t a = 11;
constexpr std::int32_t b = 12;
// Every line's file is a constant sound of its own value: the unit's id times 100 plus the kind.
constexpr std::int16_t emphasis = 2500;
constexpr std::int16_t line_value(std::int32_t unit, std::int32_t kind) { return std::int16_t(unit * 100 + kind); }

std::filesystem::path voice_table_path()
{
    return platform::fs::module_path().parent_path() / "data" / "btVoice.dat";
}

class Speech : public FacadeSoundTest {
protected:
    void SetUp() override
    {
        FacadeSoundTest::SetUp();
        std::vector<sound::voiceinf_t> rows;
        const std::pair<std::int32_t, std::int32_t> lines[] = {{a, 1}, {a, 2}, {a, 33}, {b, 1}, {b, 2}};
        for (const auto& [unit, kind] : lines) {
            sound::voiceinf_t row{};
            // The voice table's key: the kind in the top byte, the variant below it.
            row.key = sound::voice_key(std::uint32_t(unit), 0, std::uint32_t(kind));
            const std::string name = "v" + std::to_string(line_value(unit, kind));
            std::strncpy(row.name, name.c_str(), sizeof row.name - 1);
            rows.push_back(row);
            write_data("voice\\" + name + ".wav", constant_wav(64, line_value(unit, kind)));
        }
        std::vector<std::uint8_t> bytes(rows.size() * sizeof(sound::voiceinf_t));
        std::memcpy(bytes.data(), rows.data(), bytes.size());
        const std::vector<std::uint8_t> file = write_fld_table(sizeof(sound::voiceinf_t), bytes);
        std::filesystem::create_directories(voice_table_path().parent_path());
        std::ofstream(voice_table_path(), std::ios::binary)
            .write(reinterpret_cast<const char*>(file.data()), std::streamsize(file.size()));
        sound::unload_voice_table();
        write_data("sound\\sc025.wav", constant_wav(64, emphasis));

        Interface::reset_speech();
        start_facade();
    }
    void TearDown() override
    {
        facade.reset();
        mode.reset();
        Interface::reset_speech();
        std::filesystem::remove(voice_table_path());
        sound::unload_voice_table();
        FacadeSoundTest::TearDown();
    }

    bool queue_node_lives() const
    {
        for (const auto& [node, keeper] : mode->owned_nodes)
            if (dynamic_cast<Interface::speak_t*>(node))
                return true;
        return false;
    }
};

// A's direct line and B's free queued line play at once; A's queued line waits for A, a quarter
// second after its first line started. The caller's list keeps its queued entries.
TEST_F(Speech, DirectLinesPlayFirstAndAQueuedLineWaitsForItsSpeaker)
{
    std::vector<speech_entry_t> entries{{a, 0, 1}, {a, 0, 2}, {b, 0, 2}};
    Interface::speak_entries(*mode, entries, {});
    EXPECT_EQ(started(), (std::vector<std::int16_t>{line_value(a, 1), line_value(b, 2)}));
    ASSERT_EQ(entries.size(), 2u);
    for (const speech_entry_t& entry : entries)
        EXPECT_EQ(entry.kind, 2);

    now += 0.2;
    step();
    EXPECT_EQ(started().size(), 2u);
    now += 0.05;
    step();
    EXPECT_EQ(started(), (std::vector<std::int16_t>{line_value(a, 1), line_value(b, 2), line_value(a, 2)}));
    step();
    EXPECT_FALSE(queue_node_lives());
}

// Two lists in one frame for one speaker: the second a quarter second after the first started,
// however much game time passes meanwhile at five times the speed.
TEST_F(Speech, ASecondListOfASpeakerWaitsOnTheClockNotOnGameTime)
{
    for (int list = 0; list < 2; ++list) {
        std::vector<speech_entry_t> entries{{a, 0, 2}};
        Interface::speak_entries(*mode, entries, {});
    }
    EXPECT_EQ(started(), std::vector<std::int16_t>{line_value(a, 2)});
    for (int frame = 0; frame < 20; ++frame)
        step(5 * 0.05);
    EXPECT_EQ(started().size(), 1u);
    now += 0.25;
    step();
    EXPECT_EQ(started(), (std::vector<std::int16_t>{line_value(a, 2), line_value(a, 2)}));
    EXPECT_DOUBLE_EQ(Interface::speaker_busy_until()[a], now + 0.25);
}

// No speaker or no kind speaks nothing; a kind 0 in a list is queued and plays nothing either.
TEST_F(Speech, NoSpeakerOrNoKindSpeaksNothing)
{
    Interface::speak_entry(*mode, {0, 0, 2}, {});
    Interface::speak_entry(*mode, {a, 0, 0}, {});
    EXPECT_FALSE(queue_node_lives());
    std::vector<speech_entry_t> entries{{a, 0, 0}};
    Interface::speak_entries(*mode, entries, {});
    EXPECT_EQ(entries.size(), 1u);
    step();
    EXPECT_TRUE(started().empty());
    EXPECT_FALSE(queue_node_lives());
}

// Kind 33 sounds "sc025" with its voice; without a voice row nothing starts, no "sc025" plays and
// the speaker stays free.
TEST_F(Speech, KindThirtyThreeAddsItsSoundOnlyToAVoiceThatStarted)
{
    Interface::speak_entry(*mode, {b, 0, 33}, {});
    EXPECT_TRUE(started().empty());
    EXPECT_FALSE(Interface::speaker_busy_until()[b] > now);
    Interface::speak_entry(*mode, {b, 0, 2}, {});
    EXPECT_EQ(started(), std::vector<std::int16_t>{line_value(b, 2)});

    Interface::speak_entry(*mode, {a, 0, 33}, {});
    EXPECT_EQ(started(), (std::vector<std::int16_t>{line_value(b, 2), line_value(a, 33), emphasis}));
}

// With {1 -> (B, 2)} A's kind-1 line makes B busy until A's time and queues B's line behind it;
// the follow-up has no follow-up of its own.
TEST_F(Speech, AFollowUpWaitsForTheLineItFollows)
{
    const Interface::speech_params_t params{{1, {b, 2}}, {2, {a, 1}}};
    Interface::speak_entry(*mode, {a, 0, 1}, params);
    EXPECT_EQ(started(), std::vector<std::int16_t>{line_value(a, 1)});
    EXPECT_DOUBLE_EQ(Interface::speaker_busy_until()[b], now + 0.25);
    step();
    EXPECT_EQ(started().size(), 1u);
    now += 0.25;
    step();
    step();
    EXPECT_EQ(started(), (std::vector<std::int16_t>{line_value(a, 1), line_value(b, 2)}));
}

// Muted voices: the groups queued behind a busy speaker are all used up in one advance, silently,
// and the queue node goes.
TEST_F(Speech, MutedVoicesUseUpTheQueueInOneAdvance)
{
    for (int list = 0; list < 4; ++list)
        Interface::speak_entry(*mode, {a, 0, 2}, {});
    EXPECT_TRUE(queue_node_lives());
    voice_level = 0;
    now += 0.25;
    step();
    EXPECT_EQ(started(), std::vector<std::int16_t>{line_value(a, 2)});
    EXPECT_FALSE(queue_node_lives());
}

// The facade's entries: the battle's voice lists (a unit kind, its variant and voice kind) with
// the follow-up packed as unit and kind, and one unit's line, played when the driver reaches them.
TEST_F(Speech, TheFacadesVoiceEntriesReachThePlayer)
{
    const std::int64_t follow = std::int64_t(std::uint64_t(2) << 32 | std::uint32_t(b));
    const auto list = facade->speak_voices({{a, 0, 1}, {a, 0, 2}}, {{1, follow}});
    EXPECT_TRUE(started().empty());
    facade->main_container()->push(list)->push(facade->voice(b, 1));
    step();
    EXPECT_EQ(started(), (std::vector<std::int16_t>{line_value(a, 1), line_value(b, 1)}));
    now += 0.25;
    step();
    step();
    EXPECT_EQ(started(), (std::vector<std::int16_t>{line_value(a, 1), line_value(b, 1), line_value(a, 2),
                                                    line_value(b, 2)}));
}

} // namespace
