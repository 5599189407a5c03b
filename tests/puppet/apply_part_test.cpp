// Every branch of the rule that plays a motion's parts on the node's holder.
#include "scene/puppet/apply_part.h"
#include "scene/puppet/holder.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace orvane::test {
namespace {

using puppet::anime_part_t;

// A holder that writes every call it gets and answers `answer`.
class recording_holder_t final : public puppet::holder_t {
public:
    void keep_alive(std::vector<std::shared_ptr<void>>&) override {}
    double motion_length(std::string_view) override { return 0; }
    double label_length(std::string_view) override { return 0; }
    bool play(std::string_view name, bool random) override
    {
        calls << "play " << name << ' ' << random << ';';
        return answer;
    }
    bool play_from(std::string_view name, double start) override
    {
        calls << "play_from " << name << ' ' << start << ';';
        return answer;
    }
    bool play_times(std::string_view name, double start, std::int32_t count) override
    {
        calls << "play_times " << name << ' ' << start << ' ' << count << ';';
        return answer;
    }
    void stop() override { calls << "stop;"; }
    void advance(double) override {}
    void place(const render::params_t*, const float*, const float*, const float*, std::uint32_t) override {}
    void render(const render::params_t&, std::int32_t, puppet::render_param_t&) override {}

    std::ostringstream calls;
    bool answer = false;
};

class recording_host_t final : public puppet::part_host_t {
public:
    puppet::holder_t& holder() override { return held; }
    bool returns_to_passive() const override { return to_passive; }
    bool restarts() const override { return restart; }
    bool random_phase() const override { return random; }
    void restore_passive(bool force) override { held.calls << "restore " << force << ';'; }
    void drop_motion() override { held.calls << "drop;"; }

    recording_holder_t held;
    bool to_passive = false, restart = false, random = false;
};

anime_part_t part(std::uint32_t flags, const char* name = "RUN")
{
    anime_part_t made;
    made.flags = flags;
    made.count = 3;
    made.start = 0.25;
    made.name = name;
    return made;
}

TEST(PuppetApplyPart, TheEndOfAMotion)
{
    struct case_t {
        bool to_passive, restart;
        const char* calls;
    };
    const case_t cases[] = {
        {true, true, "restore 0;"},
        {true, false, "restore 0;"},
        {false, true, "restore 1;"},
        {false, false, "drop;stop;"},
    };
    for (const case_t& c : cases) {
        recording_host_t host;
        host.to_passive = c.to_passive;
        host.restart = c.restart;
        host.held.answer = true;
        EXPECT_FALSE(puppet::apply_part(host, nullptr));
        EXPECT_EQ(host.held.calls.str(), c.calls);
    }
}

TEST(PuppetApplyPart, PartsByTheirFlags)
{
    struct case_t {
        std::uint32_t flags;
        bool random;
        const char* calls;
    };
    const case_t cases[] = {
        {0x0, false, "stop;"},
        {0x6, false, "stop;"}, // a count and a start but no name
        {0x8 | 0x2 | 0x4, false, "play_times RUN 0.25 3;"},
        {0x8 | 0x2, false, "play_times RUN 0 3;"},
        {0x8 | 0x2 | 0x1, false, "play_times RUN 0 3;"},
        {0x8 | 0x4, false, "play_from RUN 0.25;"},
        {0x8, false, "play RUN 0;"},
        {0x8 | 0x1, true, "play RUN 1;"},
    };
    for (const case_t& c : cases)
        for (const bool answer : {false, true}) {
            recording_host_t host;
            host.random = c.random;
            host.held.answer = answer;
            const anime_part_t step = part(c.flags);
            const bool started = puppet::apply_part(host, &step);
            EXPECT_EQ(host.held.calls.str(), c.calls) << std::hex << c.flags;
            // A part without a name stops the holder and counts as started.
            EXPECT_EQ(started, (c.flags & 0x8) == 0 || answer) << std::hex << c.flags;
        }
}

} // namespace
} // namespace orvane::test
