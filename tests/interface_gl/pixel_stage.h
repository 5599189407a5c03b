#pragma once
// The actor stage of the pixel tests: no scene, no rooms; with a table given, the radar reads
// its actors from it.
#include "core/core.h"
#include "interface/actors/actor/actor_stage.h"
#include "interface/actors/actor/actor_table.h"

namespace orvane::test {

class pixel_stage_t : public Interface::actor_stage_t {
public:
    explicit pixel_stage_t(core::core_t& core) : core_(core) {}
    core::has_3d_implement_t* scene() const override { return nullptr; }
    core::core_t& node_core() const override { return core_; }
    Interface::marker_book_t& marker_book() override { return markers; }
    std::int32_t room_at(std::int32_t, std::int32_t) const override { return -1; }
    std::int32_t radar_actors_version() const override { return table ? table->actors_made : 0; }
    std::vector<std::weak_ptr<Interface::actor_t>> radar_actors() const override
    {
        std::vector<std::weak_ptr<Interface::actor_t>> all;
        if (table)
            table->for_each([&](Interface::actor_t& actor) { all.push_back(actor.weak_self()); });
        return all;
    }

    Interface::marker_book_t markers;
    Interface::actor_table_t* table = nullptr;

private:
    core::core_t& core_;
};

} // namespace orvane::test
