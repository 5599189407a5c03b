#include "sound_fixture.h"

#include "device/sound/voice.h"
#include "device/sound/volume.h"

#include <cstring>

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

// A fixed sequence of 31-bit draws.
std::vector<std::uint32_t> draws;
std::size_t next_draw = 0;
std::uint32_t scripted_random() { return draws[next_draw++ % draws.size()]; }

class VoiceTest : public SoundTest {
protected:
    void use_table(std::vector<sound::voiceinf_t> rows)
    {
        sound::set_voice_table_loader([rows] { return rows; });
    }
    void script_random(std::vector<std::uint32_t> values)
    {
        draws = std::move(values);
        next_draw = 0;
        set_sound_random(scripted_random);
    }
};

TEST(VoiceKey, PacksUnitKindAndVariant)
{
    EXPECT_EQ(sound::voice_key(0x12345, 0x1FF, 0x1AB), 0xABFF2345u);
}

TEST_F(VoiceTest, FindsRowsByKeyAfterSorting)
{
    use_table({row(3, 1, 1, "c"), row(1, 1, 1, "a"), row(2, 1, 1, "b")});
    ASSERT_NE(sound::find_voiceinf(sound::voice_key(2, 1, 1)), nullptr);
    EXPECT_STREQ(sound::find_voiceinf(sound::voice_key(2, 1, 1))->name, "b");
    EXPECT_EQ(sound::find_voiceinf(sound::voice_key(4, 1, 1)), nullptr);
}

TEST_F(VoiceTest, KeysWithoutUnitOrVariantPlayNothing)
{
    write_data("voice\\a.wav", constant_wav(10, 1));
    use_table({row(0, 1, 1, "a"), row(1, 1, 0, "a"), row(1, 1, 1, "a")});
    EXPECT_FALSE(sound::play_voice_key({0, 1, 1}, 1.0f, 0.0f));
    EXPECT_FALSE(sound::play_voice_key({1, 1, 0}, 1.0f, 0.0f));
    EXPECT_TRUE(sound::play_voice_key({1, 1, 1}, 1.0f, 0.0f));
    voice_level = 0;
    EXPECT_FALSE(sound::play_voice_key({1, 1, 1}, 1.0f, 0.0f));
}

TEST_F(VoiceTest, AlternatesAreDrawnBeforeTheMainName)
{
    for (const char* name : {"main", "one", "two"})
        write_data(std::string("voice\\") + name + ".wav", constant_wav(10, 1));
    const auto both = row(1, 1, 1, "main", "one", "two");
    struct Case {
        std::vector<std::uint32_t> draws;
        const char* played;
    };
    // With both alternates the draws are over 0..2 for each; 0 passes an alternate over.
    for (const auto& c : {Case{{1}, "TWO"}, Case{{0, 2}, "ONE"}, Case{{0, 0}, "MAIN"}}) {
        script_random(c.draws);
        const auto played = sound::play_voice_row(both, 1.0f, 0.0f);
        ASSERT_TRUE(played);
        EXPECT_EQ(played->name.view(), c.played);
    }
    // A sound-effect alternate plays from the sound folder.
    write_data("sound\\fx.wav", constant_wav(10, 1));
    script_random({1});
    const auto effect = sound::play_voice_row(row(1, 1, 1, "main", "*fx"), 1.0f, 0.0f);
    ASSERT_TRUE(effect);
    EXPECT_EQ(effect->kind, sound::kind_sound_effect);
}

TEST_F(VoiceTest, TheLowerPriorityVariantIsTriedFirst)
{
    write_data("voice\\five.wav", constant_wav(10, 1));
    write_data("voice\\one.wav", constant_wav(10, 1));
    use_table({row(0, 0, 5, "", "", "", 5), row(0, 0, 6, "", "", "", 1), row(7, 2, 5, "five"), row(7, 2, 6, "one")});
    const sound::voice_request_t requests[] = {{7, 2, 5}, {7, 2, 6}};
    for (std::uint32_t seed : {0u, 1u, 2u, 3u}) {
        script_random({seed, seed + 7});
        const auto pick = sound::play_voice(requests, 1.0f, 0.0f);
        ASSERT_TRUE(pick.buffer);
        EXPECT_EQ(pick.variant, 6);
        EXPECT_EQ(pick.unit, 7);
        EXPECT_EQ(pick.kind, 2);
    }
}

TEST_F(VoiceTest, ACandidateThatCannotPlayGivesWayToTheNext)
{
    write_data("voice\\second.wav", constant_wav(10, 1));
    use_table({row(0, 0, 1, "", "", "", 1), row(0, 0, 2, "", "", "", 2), row(7, 2, 1, "first"), row(7, 2, 2, "second")});
    const sound::voice_request_t requests[] = {{7, 2, 1}, {7, 2, 2}, {9, 9, 9}};
    script_random({0});
    const auto pick = sound::play_voice(requests, 1.0f, 0.0f);
    ASSERT_TRUE(pick.buffer);
    EXPECT_EQ(pick.variant, 2);
}

TEST_F(VoiceTest, ASingleRequestReportsItself)
{
    use_table({});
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
    std::memset(r.alt1, 'x', 12);
    std::memset(r.alt2, 'y', 12);
    script_random({0});
    const auto played = sound::play_voice_row(r, 1.0f, 0.0f);
    ASSERT_TRUE(played);
    EXPECT_EQ(played->name.view(), "ABCDEFGHIJKL");
}

} // namespace
} // namespace orvane::test
