#pragma once
// The presentation as the battle world sees it. The world never touches actors, the HUD or the
// camera: it calls these entries and hands the command nodes they answer to the presentation
// driver. The defaults here are the null presentation, whose commands finish at once; the
// presentation layer installs its own port, and tests a recording one.
#include <cstdint>
#include <memory>
#include <vector>

namespace orvane::battle {

class system_t;

// One command node of the presentation; the world only learns when it has finished.
class presentation_command_t {
public:
    explicit presentation_command_t(bool finished = false) : finished_(finished) {}
    virtual ~presentation_command_t() = default;

    bool finished() const { return finished_; }
    void finish() { finished_ = true; }

private:
    bool finished_;
};
using presentation_command_ptr = std::shared_ptr<presentation_command_t>;

// The presentation of one battle (its facade).
class presentation_t {
public:
    virtual ~presentation_t() = default;

    // Creates the actor of a unit id ahead of its use, once per id.
    virtual void add_unit_actor(std::int32_t /*unit_id*/) {}
    // The two switches of the battle log's display.
    virtual void set_log_display(bool /*first*/, bool /*second*/) {}
    // Adds a reference to the resources of every actor that has a puppet, so that they outlive
    // the battle (carried over to the next floor).
    virtual void collect_actor_resources(std::vector<std::shared_ptr<void>>& /*resources*/) {}
    // Keeps an object kept alive with a unit alive with that unit's actor instead, until the
    // actor's orders have played.
    virtual void keep_alive(std::int32_t /*unit_id*/, std::shared_ptr<void> /*attachment*/) {}
    // A pause of the presentation.
    virtual presentation_command_ptr wait(double /*seconds*/) { return finished_command(); }

protected:
    static presentation_command_ptr finished_command() { return std::make_shared<presentation_command_t>(true); }
};

// What the presentation offers without a battle: the maker of a battle's presentation and the
// operation guide.
class presentation_port_t {
public:
    virtual ~presentation_port_t() = default;

    virtual std::shared_ptr<presentation_t> make(system_t& /*system*/) { return std::make_shared<presentation_t>(); }
    // Puts the operation guide back to its defaults.
    virtual void reset_operation_guide() {}
};

// The installed port, or the null presentation's.
presentation_port_t& presentation_port();
// Null puts the null presentation back.
void install_presentation_port(presentation_port_t* port);

} // namespace orvane::battle
