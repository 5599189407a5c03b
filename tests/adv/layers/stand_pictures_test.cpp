#include "adv/layers/stand_pictures.h"

#include "adv/layers/picture_fixture.h"

#include <optional>
#include <string>
#include <vector>

using namespace orvane;

namespace {

class StandPictures : public test::picture_test {
protected:
    // A stand picture's name and file: "s_" with the test's tag and the suffix.
    std::string character(const std::string& suffix = "", int width = 8, int height = 8)
    {
        const std::string name = "s_" + tag() + suffix;
        write_picture("stand\\" + name, width, height);
        return name;
    }
    static adv::CLayer& plane(const std::string& name)
    {
        adv::CLayer* found = adv::FindLayerPlane(name);
        EXPECT_NE(found, nullptr) << name;
        return *found;
    }
    static const adv::layer_entry_t& entry(const std::string& name) { return *adv::FindLayerEntry(name); }
};

using strings = std::vector<std::string>;

TEST_F(StandPictures, TheSamePictureStaysAtItsPlaceOrSlidesAndRescalesToAnother)
{
    const std::string hero = character();
    pictures().stand(hero.c_str(), 4, 0, 0);
    ASSERT_EQ(layer_names(), strings{hero});
    EXPECT_EQ(entry(hero).kind, adv::layer_stand);
    EXPECT_EQ(entry(hero).standPosition, 4);
    EXPECT_EQ(entry(hero).priority, 108);
    EXPECT_FLOAT_EQ(plane(hero).position[0], 0.25f * 1280);
    EXPECT_FLOAT_EQ(plane(hero).position[1], 0.45f * 720);
    EXPECT_FLOAT_EQ(plane(hero).scale[0], 0.8f);
    EXPECT_EQ(adv::last_layer_name(), hero);

    for (const int same_place : {1, 4}) {
        pictures().stand(hero.c_str(), same_place, 0.5, 0);
        EXPECT_TRUE(plane(hero).queue.commands.empty()) << "position " << same_place;
        EXPECT_EQ(entry(hero).standPosition, 4);
    }

    pictures().stand(hero.c_str(), 2, 0.5, 0);
    EXPECT_EQ(layer_names(), strings{hero}) << "moved, not loaded again";
    EXPECT_EQ(entry(hero).standPosition, 2);
    EXPECT_EQ(entry(hero).priority, 120);
    adv::UpdateLayers(0);
    adv::UpdateLayers(0.25);
    const float from_y = 0.45f * 720, to_y = 0.56f * 720;
    EXPECT_FLOAT_EQ(plane(hero).position[0], 320 + (640 - 320) * 0.5f);
    EXPECT_NEAR(plane(hero).position[1], from_y + (to_y - from_y) * 0.5f, 1e-3);
    EXPECT_FLOAT_EQ(plane(hero).scale[0], 0.9f);
    adv::UpdateLayers(0.25);
    EXPECT_FLOAT_EQ(plane(hero).position[0], 640);
    EXPECT_NEAR(plane(hero).position[1], to_y, 1e-3);
    EXPECT_FLOAT_EQ(plane(hero).scale[0], 1.0f);
}

TEST_F(StandPictures, AMovedPictureFinishesWhatItWasDoingFirst)
{
    const std::string hero = character();
    pictures().stand(hero.c_str(), 4, 1.0, 0); // fading in over 1 s
    pictures().stand(hero.c_str(), 5, 0, 0);
    EXPECT_EQ(plane(hero).color >> 24, 255u) << "the fade-in ended at once";
    adv::UpdateLayers(0);
    EXPECT_FLOAT_EQ(plane(hero).position[0], 960);
}

TEST_F(StandPictures, AMissingPlainPictureIsLookedUpFacingTheSideItStandsOn)
{
    const std::string hero = "s_" + tag();
    write_picture("stand\\" + hero + "l", 8, 4);
    write_picture("stand\\" + hero + "r", 4, 8);
    struct case_t {
        int position;
        UINT width;
        const char* why;
    };
    const case_t cases[] = {
        {4, 8, "x 0.25: the left-facing picture"},
        {5, 4, "x 0.75: the right-facing picture"},
        {7, 8, "x 0.2"},
        {1, 4, "standing nowhere: position 3, x 0.5, not in the left half"},
    };
    for (const case_t& c : cases) {
        adv::RemoveLayers(nullptr);
        pictures().stand(hero.c_str(), c.position, 0, 0);
        ASSERT_EQ(layer_names(), strings{hero}) << c.why;
        EXPECT_EQ(plane(hero).width, c.width) << c.why;
    }
    write_picture("stand\\" + hero, 2, 2);
    adv::RemoveLayers(nullptr);
    pictures().stand(hero.c_str(), 4, 0, 0);
    EXPECT_EQ(plane(hero).width, 2u) << "the plain picture first";
}

TEST_F(StandPictures, AnEmptyNameAtPositionOneRemovesEveryStandPictureWithOneFade)
{
    pictures().layer("", "", 255, 0, 0, 0, -1, -1, -1);
    pictures().stand(character("a").c_str(), 4, 0, 0);
    pictures().stand(character("b").c_str(), 5, 0, 0);
    pictures().stand("", 1, 0.5, 0);
    EXPECT_EQ(layer_names(), (strings{"BG", "FADE"}));
    const adv::CLayer& fade = plane("FADE");
    ASSERT_EQ(fade.queue.commands.size(), 2u);
    EXPECT_EQ(fade.queue.commands[0].duration, 0.5);

    pictures().stand(character("a").c_str(), 4, 0, 0);
    pictures().stand(nullptr, 1, 0, 0);
    EXPECT_EQ(layer_names(), (strings{"BG", "FADE"})) << "without a fade time nothing is captured";
}

TEST_F(StandPictures, ANewPictureFadesInOverTheFadeTimeUnlessEffectsAreOffSkippingOrReplaying)
{
    struct case_t {
        double fade;
        bool effects, skipping, replaying;
        std::optional<double> fadeIn;
    };
    const case_t cases[] = {
        {-1, true, false, false, 0.3}, {2.0, true, false, false, 2.0}, {0, true, false, false, std::nullopt},
        {-1, true, true, false, std::nullopt}, {-1, false, false, false, std::nullopt},
        {2.0, true, false, true, std::nullopt},
    };
    const std::string hero = character();
    for (const case_t& c : cases) {
        adv::RemoveLayers(nullptr);
        settings.adv_effect_enable = c.effects;
        adv::scenario_state().skipActive = c.skipping;
        adv::scenario_progress().replayActive = c.replaying;
        pictures().stand(hero.c_str(), 4, c.fade, 0);
        const auto& commands = plane(hero).queue.commands;
        const std::string what = "fade " + std::to_string(c.fade) + (c.effects ? "" : ", effects off") +
                                 (c.skipping ? ", skipping" : "") + (c.replaying ? ", replaying" : "");
        if (!c.fadeIn) {
            EXPECT_TRUE(commands.empty()) << what;
            continue;
        }
        ASSERT_EQ(commands.size(), 2u) << what;
        EXPECT_EQ(commands[0].type, adv::command_alpha);
        EXPECT_EQ(commands[0].value1.as_int(), 0);
        EXPECT_EQ(commands[0].duration, 0);
        EXPECT_EQ(commands[1].value1.as_int(), 255);
        EXPECT_EQ(commands[1].duration, *c.fadeIn) << what;
        EXPECT_TRUE(commands[1].flags & adv::layer_command_t::blocking);
    }
}

TEST_F(StandPictures, AtPositionOneTheSameCharacterInAnotherPoseTakesItsPlace)
{
    struct case_t {
        const char* pose;
        bool sameCharacter;
    };
    const case_t cases[] = {
        {"2", true},       // the first difference is a digit
        {"1b", true},      // after a digit
        {"_smile", true},  // '1' against '_': no letter
        {"x", false},      // a letter after a letter: another character
    };
    for (const case_t& c : cases) {
        adv::RemoveLayers(nullptr);
        const std::string standing = character("1"), pose = character(c.pose);
        pictures().stand(standing.c_str(), 5, 0, 0);
        pictures().stand(pose.c_str(), 1, 0, 0);
        if (c.sameCharacter) {
            EXPECT_EQ(layer_names(), strings{pose}) << c.pose;
            EXPECT_FLOAT_EQ(plane(pose).position[0], 960) << c.pose;
            EXPECT_EQ(entry(pose).standPosition, 5);
            EXPECT_EQ(entry(pose).priority, 109);
        } else {
            EXPECT_EQ(layer_names(), (strings{standing, pose})) << c.pose;
            EXPECT_EQ(entry(pose).standPosition, 3) << "nowhere yet: position 3";
            EXPECT_FLOAT_EQ(plane(pose).position[0], 640);
        }
    }
}

TEST_F(StandPictures, APictureAtTheTargetPositionIsReplacedWithACrossFade)
{
    const std::string first = character("a"), second = character("b");
    for (const double fade : {0.0, 0.5}) {
        adv::RemoveLayers(nullptr);
        pictures().stand(first.c_str(), 4, 0, 0);
        pictures().stand(second.c_str(), 4, fade, 0);
        EXPECT_EQ(layer_names(), fade > 0 ? (strings{"FADE", second}) : strings{second}) << fade;
        EXPECT_TRUE(plane(second).queue.commands.empty()) << "no fade-in of its own: the capture fades";
    }
}

TEST_F(StandPictures, AnEmptyNameAtAPositionFadesThatPictureOutAndRemovesIt)
{
    const std::string hero = character();
    pictures().stand(hero.c_str(), 4, 0, 0);
    pictures().stand("", 4, 0.5, 0);
    EXPECT_EQ(adv::last_layer_name(), "");
    adv::UpdateLayers(0.25);
    EXPECT_EQ(plane(hero).color >> 24, 127u);
    adv::UpdateLayers(0.3);
    EXPECT_TRUE(layer_names().empty());
}

TEST_F(StandPictures, APictureShownAgainWhileItFadesOutStaysAndIsSeen)
{
    for (const int again : {4, 1, 5}) {
        SCOPED_TRACE(again);
        const std::string hero = character(std::to_string(again));
        pictures().stand(hero.c_str(), 4, 0, 0);
        pictures().stand("", 4, 0.5, 0);
        adv::UpdateLayers(0.25);
        pictures().stand(hero.c_str(), again, 0, 0);
        adv::UpdateLayers(0.5);
        adv::UpdateLayers(0.5);
        ASSERT_EQ(layer_names(), strings{hero});
        EXPECT_EQ(plane(hero).color >> 24, 255u);
        EXPECT_EQ(entry(hero).standPosition, again == 1 ? 3 : again) << "afresh: position 1 takes the default";
        adv::RemoveLayers(nullptr);
    }
}

TEST_F(StandPictures, AnUnknownPositionOrAMissingPictureIsRefusedWithOneLogLine)
{
    const std::string hero = character();
    for (const int position : {0, 11, -3}) {
        pictures().stand(hero.c_str(), position, 0, 0);
        EXPECT_NE(log_text().find("_stand: unknown stand position " + std::to_string(position) + " \"" + hero + "\""),
                  std::string::npos);
    }
    EXPECT_TRUE(layer_names().empty());

    pictures().stand("s_nobody", 4, 0, 0);
    EXPECT_TRUE(layer_names().empty());
    const std::string log = log_text();
    const std::string line = "File not found. [stand\\s_nobodyl]";
    ASSERT_NE(log.find(line), std::string::npos);
    EXPECT_EQ(log.find(line, log.find(line) + 1), std::string::npos) << "one line";
}

} // namespace
