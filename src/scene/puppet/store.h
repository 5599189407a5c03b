#pragma once
// The puppet store: every puppet's motions as the data file "btPuppet" lists them, by kind
// letter and puppet name, loaded while an animation node holds it. A motion is compiled into a
// timeline of parts the first time it is used; a name without a motion in the data becomes a
// made-up motion that plays the holder's own animation of that name.
#include "foundation/text/rc_string.h"
#include "scene/puppet/apply_part.h"
#include "scene/puppet/events.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace orvane::ovd {
class value_t;
}

namespace orvane::puppet {

class holder_t;

// A motion as read, until its first use.
struct anime_src_t {
    std::shared_ptr<const std::vector<anime_part_t>> parts;
    double lead = 0;
    double hit = 0;
    double end = std::numeric_limits<double>::quiet_NaN();
    bool timed = false;
};

// The key times a played motion hands its caller, in this order.
struct motion_timing_t {
    double lead = 0;
    double hit = 0;
    double end = 0;
    double length = 0;
};

using timeline_t = std::multimap<double, anime_part_t>;
using event_list_t = std::multimap<double, std::unique_ptr<event_t>>;

// One motion of a puppet. The end marker of a timeline is a part with `end_marker` set.
struct anime_inf_t {
    static constexpr std::uint32_t end_marker = 0x80000000u;

    std::unique_ptr<anime_src_t> source = std::make_unique<anime_src_t>();
    timeline_t timeline;
    event_list_t events;
    motion_timing_t timing;
    bool timed = false;
    string_t after_pose;
    float pull = std::numeric_limits<float>::quiet_NaN();
};

using anime_map_t = std::unordered_map<string_t, std::shared_ptr<anime_inf_t>>;

// One puppet's record.
struct entry_t {
    anime_map_t motions;
    anime_map_t play_cache;
    anime_map_t passive_cache;
    std::int32_t label_scheme = 0;
    std::int32_t unique_model = 0;
    std::vector<string_t> point_names;
    std::vector<std::int32_t> shadow_points;
};

// Categories (kind letters) to puppets by name.
struct store_t {
    // Creates empty records for a missing category or name.
    entry_t& entry(std::int32_t category, const string_t& name);

    std::map<std::int32_t, std::unordered_map<string_t, entry_t>> categories;
};

enum class anime_kind_t { play = 0, passive = 1 };

// The loaded store, or a freshly loaded one when no node holds it any more.
std::shared_ptr<store_t> store();
// A store from "btPuppet" (data category 5); empty when the file is missing or unreadable.
std::shared_ptr<store_t> load_puppet_data();
// Fills `into` from a decoded document; wrong kinds are skipped member by member.
void load_puppet_data(store_t& into, const ovd::value_t& root);

// Reads a motion's "E" member: an array of [type, time, ...] events. The events replace the
// motion's when at least one was read.
void parse_events(entry_t& entry, const string_t& motion, const ovd::value_t& value);

// The motion record of `name` in `entry`, created fresh when missing.
anime_inf_t& motion_record(entry_t& entry, const string_t& name);

// The motion `name` of the puppet (`entry` of `category`), compiled; a motion the data does
// not give is made up from the name. `holder` times the parts that play holder motions.
anime_inf_t& find_anime(store_t& store, std::int32_t category, entry_t& entry, const string_t& name,
                        anime_kind_t kind, holder_t& holder);
// Builds the record's timeline from its source and drops the source.
void compile(anime_inf_t& motion, holder_t& holder);
// Inserts a copy of `part` at `time`, raised first above the last entry so times strictly rise.
void insert_part(timeline_t& timeline, double& time, const anime_part_t& part);
// How long `part` plays its holder motion `count` times.
double part_duration(const anime_part_t& part, std::int32_t count, holder_t& holder);

} // namespace orvane::puppet
