#include "support/sound/device_fixture.h"

#include "device/sound/voice.h"
#include "device/sound/volume.h"
#include "foundation/fld/fld_format.h"
#include "foundation/runtime/random.h"
#include "platform/fs/folders.h"

#include <cstring>
#include <filesystem>
#include <fstream>
#include <set>
#include <unistd.h>

namespace orvane::test {
namespace {

sound::voiceinf_t row(std::uint32_t unit, std::uint32_t kind, std::uint32_t variant, const char* name,
                      const char* alt1 = "", const char* alt2 = "", std::int16_t priority = 0)
{
    sound::voiceinf_t r{};
    r.key = sound::voice_key(unit, kind, variant);
    r.priority = priority;
    std::strncpy(r.name, name, sizeof r.name - 1);
    std::strncpy(r.alt1, alt1, sizeof r.alt1 - 1);
    std::strncpy(r.alt2, alt2, sizeof r.alt2 - 1);
    return r;
}

// One table for every test, out of key order: test programs may run side by side and all
// write the same bytes (through a rename, so a reader never sees half a file).
void write_voice_table()
{
    const std::vector<sound::voiceinf_t> rows{
        row(3, 1, 1, "c"),        row(1, 1, 1, "a"),        row(2, 1, 1, "b"),
        row(0, 1, 1, "a"),        row(1, 1, 0, "a"),        row(0, 0, 5, "", "", "", 5),
        row(0, 0, 6, "", "", "", 1), row(7, 2, 5, "five"), row(7, 2, 6, "one"),
        row(8, 2, 5, "five"),     row(8, 2, 6, "absent"),
    };
    std::vector<std::uint8_t> bytes(rows.size() * sizeof(sound::voiceinf_t));
    std::memcpy(bytes.data(), rows.data(), bytes.size());
    const auto file = write_fld_table(sizeof(sound::voiceinf_t), bytes);
    const auto folder = platform::fs::module_path().parent_path() / "data";
    std::filesystem::create_directories(folder);
    const auto temporary = folder / ("btVoice." + std::to_string(::getpid()) + ".tmp");
    std::ofstream(temporary, std::ios::binary).write(reinterpret_cast<const char*>(file.data()), std::streamsize(file.size()));
    std::filesystem::rename(temporary, folder / "btVoice.dat");
}

class VoiceTest : public SoundTest {
protected:
    void SetUp() override
    {
        SoundTest::SetUp();
        write_voice_table();
        sound::unload_voice_table();
        for (const char* name : {"a", "five", "one"})
            write_data(std::string("voice\\") + name + ".wav", constant_wav(10, 1));
    }
};

TEST(VoiceKey, PacksUnitKindAndVariant)
{
    EXPECT_EQ(sound::voice_key(0x12345, 0x1FF, 0x1AB), 0xABFF2345u);
}

TEST_F(VoiceTest, FindsRowsByKeyAfterSorting)
{
    const auto* found = sound::find_voiceinf(sound::voice_key(2, 1, 1));
    ASSERT_NE(found, nullptr);
    EXPECT_STREQ(found->name, "b");
    EXPECT_EQ(sound::find_voiceinf(sound::voice_key(4, 1, 1)), nullptr);
    const auto rows = sound::voice_table().rows();
    EXPECT_TRUE(std::is_sorted(rows.begin(), rows.end(), sound::voiceinf_less{}));
}

TEST_F(VoiceTest, KeysWithoutUnitOrVariantPlayNothing)
{
    EXPECT_FALSE(sound::play_voice_key({0, 1, 1}, 1.0f, 0.0f));
    EXPECT_FALSE(sound::play_voice_key({1, 1, 0}, 1.0f, 0.0f));
    EXPECT_TRUE(sound::play_voice_key({1, 1, 1}, 1.0f, 0.0f));
    voice_level = 0;
    EXPECT_FALSE(sound::play_voice_key({1, 1, 1}, 1.0f, 0.0f));
}

TEST_F(VoiceTest, AlternatesAreDrawnBeforeTheMainName)
{
    for (const char* name : {"main", "alt1", "alt2"})
        write_data(std::string("voice\\") + name + ".wav", constant_wav(10, 1));
    const auto both = row(1, 1, 1, "main", "alt1", "alt2");
    std::set<std::string> seen;
    for (std::uint32_t seed = 1; seed <= 40; ++seed) {
        presentation_random().x = seed;
        // alt2 plays unless its draw over 0..2 is 0, then alt1 likewise, else the main name.
        auto copy = presentation_random();
        const char* expected = "MAIN";
        if (uniform_below(copy, 3) != 0)
            expected = "ALT2";
        else if (uniform_below(copy, 3) != 0)
            expected = "ALT1";
        const auto played = sound::play_voice_row(both, 1.0f, 0.0f);
        ASSERT_TRUE(played);
        EXPECT_EQ(played->name.view(), expected) << seed;
        seen.insert(expected);
    }
    EXPECT_EQ(seen.size(), 3u);

    // An alternate with '*' plays from the sound-effect folder.
    write_data("sound\\fx.wav", constant_wav(10, 1));
    for (std::uint32_t seed = 1;; ++seed) {
        presentation_random().x = seed;
        auto copy = presentation_random();
        if (uniform_below(copy, 2) == 0)
            continue;
        presentation_random().x = seed;
        const auto effect = sound::play_voice_row(row(1, 1, 1, "main", "*fx"), 1.0f, 0.0f);
        ASSERT_TRUE(effect);
        EXPECT_EQ(effect->kind, sound::kind_sound_effect);
        break;
    }
}

TEST_F(VoiceTest, TheLowerPriorityVariantIsTriedFirst)
{
    const sound::voice_request_t requests[] = {{7, 2, 5}, {7, 2, 6}};
    for (std::uint32_t seed : {1u, 2u, 3u, 4u, 5u}) {
        presentation_random().x = seed;
        const auto pick = sound::play_voice(requests, 1.0f, 0.0f);
        ASSERT_TRUE(pick.buffer);
        EXPECT_EQ(pick.variant, 6);
        EXPECT_EQ(pick.unit, 7);
        EXPECT_EQ(pick.kind, 2);
    }
}

TEST_F(VoiceTest, ACandidateThatCannotPlayGivesWayToTheNext)
{
    const sound::voice_request_t requests[] = {{8, 2, 5}, {8, 2, 6}, {9, 9, 9}};
    presentation_random().x = 7;
    const auto pick = sound::play_voice(requests, 1.0f, 0.0f);
    ASSERT_TRUE(pick.buffer);
    EXPECT_EQ(pick.variant, 5);
}

TEST_F(VoiceTest, ASingleRequestReportsItself)
{
    const sound::voice_request_t request{3, 4, 5};
    const auto pick = sound::play_voice(std::span(&request, 1), 1.0f, 0.0f);
    EXPECT_FALSE(pick.buffer);
    EXPECT_EQ(pick.unit, 3);
    EXPECT_EQ(pick.kind, 4);
    EXPECT_EQ(pick.variant, 5);
    EXPECT_FALSE(sound::play_voice({}, 1.0f, 0.0f).buffer);
}

TEST_F(VoiceTest, UnterminatedNamesStayInsideTheirField)
{
    write_data("voice\\abcdefghijkl.wav", constant_wav(10, 1));
    auto r = row(1, 1, 1, "");
    std::memcpy(r.name, "abcdefghijkl", 12); // no NUL
    for (std::uint32_t seed = 1;; ++seed) {
        presentation_random().x = seed;
        auto copy = presentation_random();
        if (uniform_below(copy, 3) == 0 && uniform_below(copy, 3) == 0) {
            presentation_random().x = seed;
            break;
        }
    }
    std::memset(r.alt1, 'x', 12);
    std::memset(r.alt2, 'y', 12);
    const auto played = sound::play_voice_row(r, 1.0f, 0.0f);
    ASSERT_TRUE(played);
    EXPECT_EQ(played->name.view(), "ABCDEFGHIJKL");
}

} // namespace
} // namespace orvane::test
