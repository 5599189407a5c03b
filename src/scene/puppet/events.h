#pragma once
// The timed events of a motion: a sound, a call of the puppet's event handler, or smoke at a
// point of the puppet. They belong to the store; the motion clock fires them.
#include "foundation/text/rc_string.h"
#include "scene/puppet/holder.h"

#include <cstdint>
#include <functional>
#include <memory>

namespace orvane::puppet {

class puppet_t;

using event_handler_t = std::function<void(puppet_t&, std::int32_t, double)>;

// What the events need of the animation node that fires them.
class event_host_t {
public:
    virtual ~event_host_t() = default;
    // The locator of the entry's point name at `index`; null out of range or where the holder
    // cannot locate frames.
    virtual std::unique_ptr<locater_t> locater_by_index(std::int32_t index) = 0;
    // The node's size times its width factor.
    virtual float event_scale() const = 0;
    virtual const event_handler_t& handler() const = 0;
};

class event_t {
public:
    virtual ~event_t() = default;
    // `owner` is null for a duplicated node that has no handle yet.
    virtual void fire(puppet_t* owner, event_host_t& node) = 0;
};

class sound_t final : public event_t {
public:
    sound_t(string_t name, float volume) : name(std::move(name)), volume(volume) {}
    void fire(puppet_t* owner, event_host_t& node) override;

    string_t name;
    float volume;
};

class callback_t final : public event_t {
public:
    callback_t(std::int32_t id, double value) : id(id), value(value) {}
    void fire(puppet_t* owner, event_host_t& node) override;

    std::int32_t id;
    double value;
};

class smoke_t final : public event_t {
public:
    smoke_t(std::int32_t point, float size, bool raised) : point(point), size(size), raised(raised) {}
    void fire(puppet_t* owner, event_host_t& node) override;

    std::int32_t point;
    float size;
    bool raised;
};

} // namespace orvane::puppet
