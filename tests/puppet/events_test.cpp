// Firing the events of a motion: smoke at a located point with the overlay switch on for the
// creation, the handler with its owner, a sound by name; and the store loaded from the data
// file again once its last holder went.
#include "fixed_locater.h"
#include "recording_effect_port.h"
#include "store_fixture.h"

#include "device/sound/sound_cache.h"
#include "support/sound/device_fixture.h"

#include <gtest/gtest.h>

namespace orvane::test {
namespace {

// Point 1 lies at (1, 2, 3); every other index locates nothing.
class event_node_t final : public puppet::event_host_t {
public:
    std::unique_ptr<puppet::locater_t> locater_by_index(std::int32_t index) override
    {
        asked.push_back(index);
        return index == 1 ? std::make_unique<fixed_locater_t>(D3DXVECTOR3(1, 2, 3)) : nullptr;
    }
    float event_scale() const override { return 2.0f; }
    const puppet::event_handler_t& handler() const override { return on_event; }

    std::vector<std::int32_t> asked;
    puppet::event_handler_t on_event;
};

class PuppetEvents : public testing::Test {
protected:
    void SetUp() override { core::install_effect_port(&port); }
    void TearDown() override { core::install_effect_port(nullptr); }

    recording_effect_port_t port;
    event_node_t node;
};

TEST_F(PuppetEvents, SmokeAtALocatedPointWithTheOverlaySwitchOnForTheCreation)
{
    puppet::smoke_t(1, 1.5f, false).fire(nullptr, node);
    EXPECT_EQ(port.take(), "puff 1 2 3 size 3 overlay 1;");
    // Raised: a quarter of the size higher, 0.4 s into its life.
    puppet::smoke_t(1, 1.5f, true).fire(nullptr, node);
    EXPECT_EQ(port.take(), "smoke 1 2.75 3 size 3 colour a0f0f0f0 drift 0 0.015 1 0 overlay 1;time 1 0.4;");
    EXPECT_FALSE(port.overlay);
    // No point there: nothing.
    puppet::smoke_t(-1, 1.5f, true).fire(nullptr, node);
    puppet::smoke_t(4, 1.5f, false).fire(nullptr, node);
    EXPECT_EQ(port.take(), "");
    EXPECT_EQ(node.asked, (std::vector<std::int32_t>{1, 1, -1, 4}));
}

TEST_F(PuppetEvents, TheHandlerIsCalledWithItsOwnerOnly)
{
    puppet::callback_t event(7, 2.5);
    event.fire(nullptr, node); // neither owner nor handler
    int owner_token = 0;
    // The handler only hands the owner on; the test's owner is a token.
    auto* owner = reinterpret_cast<puppet::puppet_t*>(&owner_token);
    event.fire(owner, node);
    std::vector<std::string> calls;
    node.on_event = [&](puppet::puppet_t& called, std::int32_t id, double value) {
        calls.push_back(std::to_string(&called == owner) + " " + std::to_string(id) + " " + std::to_string(value));
    };
    event.fire(nullptr, node);
    event.fire(owner, node);
    EXPECT_EQ(calls, (std::vector<std::string>{"1 7 2.500000"}));
}

using PuppetSoundEvent = SoundTest;

TEST_F(PuppetSoundEvent, PlaysTheSoundByNameAtItsVolumeFactor)
{
    write_data("sound\\se003.wav", constant_wav(4096, 16384));
    event_node_t node;
    puppet::sound_t(string_t("se003"), 0.5f).fire(nullptr, node);
    EXPECT_TRUE(sound::sound_cache_contains("se003"));
}

TEST(PuppetStoreFile, LoadedAgainAfterItsLastHolderWent)
{
    write_puppet_document(R"({"s": {"rat": {"RUN": [[8, "RUN"]]}}})");
    std::shared_ptr<puppet::store_t> first = puppet::store();
    EXPECT_EQ(first->entry('S', string_t("rat")).motions.size(), 1u);
    write_puppet_document(R"({"s": {"rat": {"RUN": [[8, "RUN"]], "HOP": [[8, "HOP"]]}}})");
    std::shared_ptr<puppet::store_t> second = puppet::store();
    EXPECT_EQ(second, first);
    first.reset();
    second.reset();
    std::shared_ptr<puppet::store_t> third = puppet::store();
    EXPECT_EQ(third->entry('S', string_t("rat")).motions.size(), 2u);
    third.reset();
    remove_puppet_document();
    // No file: an empty store.
    EXPECT_TRUE(puppet::store()->categories.empty());
}

} // namespace
} // namespace orvane::test
