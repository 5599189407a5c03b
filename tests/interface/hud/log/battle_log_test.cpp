// The battle log's store and its dynamic log: the trim by whole characters, messages kept or
// dropped, shared texts, the order by key, and the lines' places, freshness, rise and fade, with
// the log's own fades and its removal when empty.
#include "interface/hud/hud_fixture.h"

#include "interface/hud/cockpit/cockpit.h"
#include "interface/hud/log/dynamic_log.h"
#include "interface/hud/log/log_text.h"
#include "ui/widget/boxes.h"
#include "ui/widget/font_text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using namespace orvane;
using namespace orvane::test;

namespace {

using Interface::dynamic_log_t;

TEST(LogText, TrimsWhiteSpaceByWholeCharacters)
{
    const std::pair<std::string, std::string> cases[] = {
        {"  hit  ", "hit"},
        {" \t\n\v\f\rhit\r\n", "hit"},
        {"\x81\x40hit\x81\x40", "hit"},               // full-width spaces
        {"\x81\x40 \x81\x40\t", ""},                  // white space only
        {"a b", "a b"},                               // inside stays
        {"\x83\x81\x40", "\x83\x81\x40"},              // 0x81 0x40 here is a trail byte and '@'
        {" x\x83\x81 ", "x\x83\x81"},
        {"hit \x81", "hit \x81"},                     // a lead byte cut off at the end is kept
        {"\x81", "\x81"},
        {"", ""},
    };
    for (const auto& [text, trimmed] : cases)
        EXPECT_EQ(Interface::trim_log_text(text), trimmed) << text;
}

class BattleLog : public HudTest {
protected:
    Interface::cockpit_t& cockpit() { return *facade->impl->cockpit; }
    void add(std::uint64_t key, const char* text, std::weak_ptr<void> watch = {})
    {
        cockpit().add_log(key, string_t(text), watch);
    }
    std::shared_ptr<dynamic_log_t> shown() { return cockpit().dynamic_log.lock(); }
    std::vector<std::string> texts(const std::vector<Interface::log_record_t>& records)
    {
        std::vector<std::string> out;
        for (const auto& record : records)
            out.emplace_back(record.text.view());
        return out;
    }
    std::vector<double> line_values()
    {
        std::vector<double> out;
        for (const auto& line : shown()->lines)
            out.push_back(line.line);
        return out;
    }
    // Steps of `dt` until `seconds` have passed.
    void run(double seconds, double dt)
    {
        for (double t = 0; t + 1e-9 < seconds; t += dt)
            step(dt);
    }
};

TEST_F(BattleLog, WhiteSpaceOnlyIsDroppedUnlessItsWatchLives)
{
    add(1, " \x81\x40 ");
    auto expired = std::make_shared<int>(0);
    std::weak_ptr<void> gone = expired;
    expired.reset();
    add(1, "  ", gone);
    EXPECT_TRUE(cockpit().log_history.empty());
    EXPECT_TRUE(cockpit().log_texts.empty());
    EXPECT_EQ(shown(), nullptr);

    const auto watch = std::make_shared<int>(0);
    add(1, " ", watch);
    EXPECT_TRUE(cockpit().log_history.empty());
    EXPECT_FALSE(cockpit().log_dirty);
    ASSERT_NE(shown(), nullptr);
    ASSERT_EQ(shown()->lines.size(), 1u);
    EXPECT_EQ(shown()->lines.back().text->text(), "");
}

TEST_F(BattleLog, EqualTextsShareOneStringAndEqualKeysKeepTheirOrder)
{
    add(5, "a");
    add(1, " b ");
    add(5, "c");
    add(0x8000000000000000ull, "d");
    add(3, "a");
    add(1, "e");
    EXPECT_TRUE(cockpit().log_dirty);
    EXPECT_EQ(cockpit().log_texts.size(), 5u);
    ASSERT_EQ(cockpit().log_history.size(), 6u);
    EXPECT_EQ(cockpit().log_history[0].text.chars(), cockpit().log_history[4].text.chars());
    const auto& sorted = cockpit().sorted_log();
    EXPECT_FALSE(cockpit().log_dirty);
    EXPECT_EQ(texts(sorted), (std::vector<std::string>{"b", "e", "a", "a", "c", "d"}));
    EXPECT_EQ(sorted[2].key, 3u);
    EXPECT_EQ(sorted[3].key, 5u);
    // The dynamic log shows the same shared strings.
    EXPECT_EQ(shown()->lines.back().text->text(), "e");
}

TEST_F(BattleLog, TheNewestFiveLinesShowTheNewestAtTheBottom)
{
    for (const char* text : {"1", "2", "3", "4", "5", "6"})
        add(1, text);
    const auto log = shown();
    ASSERT_EQ(log->lines.size(), 5u);
    EXPECT_EQ(line_values(), (std::vector<double>{1, 2, 3, 4, 5}));
    for (std::size_t i = 0; i < 5; ++i) {
        const widget::font_text_t& text = *log->lines[i].text;
        EXPECT_EQ(text.text(), std::to_string(i + 2));
        EXPECT_EQ(text.y(), -24.0f * float(4 - i));
        EXPECT_EQ(text.x(), 0.0f);
        EXPECT_EQ(text.size(), 20);
        EXPECT_EQ(text.align(), (widget::align_t{-1, 2}));
    }
    // The band and the five texts are its children; the dropped line's text has gone.
    std::size_t children = 0;
    log->children.for_each([&](draw::node_t&) { ++children; });
    EXPECT_EQ(children, 6u);
    EXPECT_EQ(static_cast<const draw::node_t&>(*log).priority(), 0x7fff8008);
    EXPECT_EQ(log->transform->_42, 720.0f);
    EXPECT_EQ(log->alpha, 0.0);
    EXPECT_EQ(log->backdrop->rect(), (menu2::frect_t{0, -144, 1280, 0}));
}

TEST_F(BattleLog, LinesStayTwoSecondsThenRiseFadeAndTheLogGoes)
{
    add(1, "a");
    add(1, "b");
    add(1, "c");
    std::weak_ptr<dynamic_log_t> weak = shown();
    // Each line: still while fresh (2 s), then a line a second upward; past line 1 its opacity
    // falls by the same time, and it goes at 0.
    struct model_t {
        double line, opacity = 1.0;
        bool gone = false;
    };
    std::vector<model_t> model{{3}, {4}, {5}};
    const double dt = 0.25;
    double t = 0, alpha = 0;
    while (!weak.expired()) {
        step(dt);
        t += dt;
        SCOPED_TRACE(t);
        double target = 0;
        for (model_t& line : model) {
            if (line.gone || t < 2.0)
                continue;
            line.line -= dt;
            if (line.line < 1) {
                line.opacity -= dt;
                line.gone = line.opacity <= 0;
                if (!line.gone)
                    target = std::max(target, std::min(1.0, 2 * line.opacity));
            } else {
                target = 1;
            }
        }
        if (t < 2.0)
            target = 1;
        alpha = target > alpha ? std::min(target, alpha + 5 * dt) : std::max(target, alpha - 2 * dt);
        const bool all_gone = std::all_of(model.begin(), model.end(), [](const model_t& m) { return m.gone; });
        if (all_gone) {
            EXPECT_TRUE(weak.expired());
            break;
        }
        const auto log = weak.lock();
        ASSERT_NE(log, nullptr);
        std::size_t at = 0;
        for (const model_t& line : model) {
            if (line.gone)
                continue;
            ASSERT_LT(at, log->lines.size());
            EXPECT_DOUBLE_EQ(log->lines[at].line, line.line);
            EXPECT_FLOAT_EQ(log->lines[at].text->y(), float((line.line - 5) * 24));
            EXPECT_DOUBLE_EQ(log->lines[at].text->opacity(), line.opacity);
            ++at;
        }
        EXPECT_EQ(at, log->lines.size());
        EXPECT_DOUBLE_EQ(log->alpha, alpha);
        EXPECT_LE(t, 8.0);
    }
    EXPECT_TRUE(weak.expired());
    // The next message builds a new log, transparent at first.
    add(2, "d");
    ASSERT_NE(shown(), nullptr);
    EXPECT_EQ(shown()->alpha, 0.0);
}

TEST_F(BattleLog, AWatchedLineNeverAgesAndHoldsTheLinesBelowUntilItsObjectDies)
{
    auto watch = std::make_shared<int>(0);
    add(1, "watched", watch);
    add(1, "b");
    add(1, "c");
    run(5.0, 0.25);
    ASSERT_NE(shown(), nullptr);
    EXPECT_EQ(line_values(), (std::vector<double>{3, 4, 5}));
    EXPECT_EQ(shown()->alpha, 1.0);

    watch.reset();
    step(0.25);
    EXPECT_EQ(line_values(), (std::vector<double>{2.75, 3.75, 4.75}));
}

TEST_F(BattleLog, ANewMessageKeepsTheFreshLinesFreshAndMovesTheOthersUp)
{
    add(1, "a");
    run(1.5, 0.25);
    add(1, "b");
    run(1.75, 0.25); // "a" would have aged at 2 s
    EXPECT_EQ(line_values(), (std::vector<double>{4, 5}));
    step(0.25);
    EXPECT_EQ(line_values(), (std::vector<double>{3.75, 4.75}));

    // A line already rising takes the slot above the new one only when that is higher.
    run(2.0, 0.25);
    EXPECT_EQ(line_values(), (std::vector<double>{1.75, 2.75}));
    add(1, "c");
    EXPECT_EQ(line_values(), (std::vector<double>{1.75, 2.75, 5}));
    add(1, "d");
    add(1, "e");
    EXPECT_EQ(line_values(), (std::vector<double>{1, 2, 3, 4, 5}));
}

TEST_F(BattleLog, TheLogFadesInAtFivePerSecond)
{
    add(1, "a");
    step(0.1);
    EXPECT_DOUBLE_EQ(shown()->alpha, 0.5);
    step(0.1);
    EXPECT_DOUBLE_EQ(shown()->alpha, 1.0);
    // Nothing moves while the core does not run.
    advancer::state_t still;
    still.dt = 5;
    still.advance_dt = 5;
    shown()->advance(still);
    EXPECT_DOUBLE_EQ(shown()->lines.back().life, 1.8);
}

TEST_F(BattleLog, TheBandReachesTwoLinesAboveTheTopmostText)
{
    add(1, "a");
    add(1, "b");
    run(2.0, 0.25);
    // A line moved high while still opaque, as no message can place it.
    dynamic_log_t::entry_t& top = shown()->lines.front();
    top.line = 0.5;
    top.text->set_position(0, dynamic_log_t::line_y(0.5));
    step(0.1);
    // Line 0.4 at opacity 0.9: its text at -110.4, lowered by (1 - 0.9) x 24 for the band.
    EXPECT_DOUBLE_EQ(top.line, 0.4);
    EXPECT_DOUBLE_EQ(top.text->opacity(), 0.9);
    EXPECT_NEAR(shown()->backdrop->rect().top, -110.4f + 2.4f - 48.0f, 1e-4);
    run(1.0, 0.1);
    EXPECT_EQ(shown()->backdrop->rect().top, -144.0f);
}

} // namespace
