#pragma once
// Orders that let go of what kept something alive on screen (a floor object's presentation
// holder, a token), and the hiding and showing that a token keeps in force.
#include "battle/act/playback/order.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace orvane::battle::act {

class discard_t : public toppable_t {
public:
    bool applies() override { return !held.empty(); }
    command_chain_ptr apply(presentation_t& presentation, command_chain_ptr chain) override;

protected:
    // The release after `chain`; the order keeps its own references until it is destroyed.
    command_chain_ptr push_discard(presentation_t& presentation, const command_chain_ptr& chain) const;

public:

    std::vector<std::shared_ptr<void>> held;
};

// A unit's actor hidden (hide_t) or shown (show_t) while the token lives.
class show_hide_t : public toppable_t {
public:
    using toppable_t::toppable_t;

    std::int32_t serial = 0;
    std::weak_ptr<void> token;
    std::uint8_t shown = 0;
    std::uint8_t second = 0;
    std::int32_t mode = 0;

protected:
    fade_request_t fade_request() const;
};

class hide_t : public show_hide_t {
public:
    using show_hide_t::show_hide_t;
    command_chain_ptr apply(presentation_t& presentation, command_chain_ptr chain) override;
};

class show_t : public show_hide_t {
public:
    using show_hide_t::show_hide_t;
    command_chain_ptr apply(presentation_t& presentation, command_chain_ptr chain) override;
};

// Several units' actors hidden, each while its reference lives; `mode` is the fade option.
class hides_t : public toppable_t {
public:
    command_chain_ptr apply(presentation_t& presentation, command_chain_ptr chain) override;

    struct entry_t {
        std::int32_t unit_id = 0;
        std::weak_ptr<void> reference;
    };
    std::vector<entry_t> entries;
    std::uint8_t mode = 0;
};

class waited_discard_t : public discard_t {
public:
    command_chain_ptr apply(presentation_t& presentation, command_chain_ptr chain) override;
    double delay = 0.0; // seconds before the release
};

} // namespace orvane::battle::act
