#include "scene/puppet/store.h"

#include "foundation/ovd/ovd_document.h"
#include "scene/puppet/holder.h"
#include "scene/puppet/timing.h"

#include <limits>

namespace orvane::puppet {

namespace {

constexpr std::uint32_t play_made_up_flags = anime_part_t::has_count | anime_part_t::has_name;
constexpr std::uint32_t passive_made_up_flags = anime_part_t::has_name;
// A part that neither lasts nor plays a holder motion holds this long before the next.
constexpr double plain_part_time = 0.5;

// The made-up motion of `name`: its holder animation played once, or looped for a passive.
anime_inf_t& made_up_motion(entry_t& entry, const string_t& name, anime_kind_t kind)
{
    anime_map_t& cache = kind == anime_kind_t::play ? entry.play_cache : entry.passive_cache;
    std::shared_ptr<anime_inf_t>& slot = cache[name];
    if (!slot) {
        anime_part_t part;
        part.name = name;
        if (kind == anime_kind_t::play) {
            part.flags = play_made_up_flags;
            part.count = 1;
        } else {
            part.flags = passive_made_up_flags;
        }
        slot = std::make_shared<anime_inf_t>();
        slot->source->parts = std::make_shared<const std::vector<anime_part_t>>(1, part);
    }
    return *slot;
}

} // namespace

entry_t& store_t::entry(std::int32_t category, const string_t& name)
{
    return categories[category][name];
}

std::shared_ptr<store_t> store()
{
    static std::weak_ptr<store_t> loaded;
    std::shared_ptr<store_t> held = loaded.lock();
    if (!held) {
        held = load_puppet_data();
        loaded = held;
    }
    return held;
}

std::shared_ptr<store_t> load_puppet_data()
{
    auto made = std::make_shared<store_t>();
    const ovd::document_t document = ovd::load_document({"btPuppet", false, false});
    load_puppet_data(*made, document.root);
    return made;
}

anime_inf_t& motion_record(entry_t& entry, const string_t& name)
{
    std::shared_ptr<anime_inf_t>& slot = entry.motions[name];
    if (!slot)
        slot = std::make_shared<anime_inf_t>();
    return *slot;
}

anime_inf_t& find_anime(store_t& store, std::int32_t category, entry_t& entry, const string_t& name,
                        anime_kind_t kind, holder_t& holder)
{
    auto own = entry.motions.find(name);
    const bool own_usable = own != entry.motions.end() && own->second;
    if (!own_usable || (own->second->source && !own->second->source->parts)) {
        // The default puppet (no name) of the category lends its parts, and only its parts.
        auto found_category = store.categories.find(category);
        if (found_category != store.categories.end()) {
            auto fallback = found_category->second.find(string_t());
            if (fallback != found_category->second.end() && &fallback->second != &entry) {
                auto lent = fallback->second.motions.find(name);
                if (lent != fallback->second.motions.end() && lent->second && lent->second->source) {
                    anime_inf_t& taker = motion_record(entry, name);
                    if (taker.source)
                        taker.source->parts = lent->second->source->parts;
                    own = entry.motions.find(name);
                }
            }
        }
    }
    anime_inf_t* motion = nullptr;
    if (own != entry.motions.end() && own->second)
        motion = own->second.get();
    else
        motion = &made_up_motion(entry, name, kind);
    if (motion->source)
        compile(*motion, holder);
    return *motion;
}

void insert_part(timeline_t& timeline, double& time, const anime_part_t& part)
{
    if (!timeline.empty() && time <= timeline.rbegin()->first)
        time = next_up(timeline.rbegin()->first);
    timeline.emplace_hint(timeline.end(), time, part);
}

double part_duration(const anime_part_t& part, std::int32_t count, holder_t& holder)
{
    const double length = holder.motion_length(part.name.view());
    if ((part.flags & anime_part_t::has_start) == 0)
        return count * length;
    double start = part.start;
    normalize_start(start, count, length);
    return count > 0 ? (count - 1) * length + (length - start) : 0.0;
}

void compile(anime_inf_t& motion, holder_t& holder)
{
    const std::unique_ptr<anime_src_t> source = std::move(motion.source);
    double time = 0;
    if (source->parts && !source->parts->empty()) {
        const std::vector<anime_part_t>& parts = *source->parts;
        for (std::size_t index = 0; index + 1 < parts.size(); ++index) {
            const anime_part_t& part = parts[index];
            insert_part(motion.timeline, time, part);
            if (part.flags & anime_part_t::has_duration)
                time += part.duration;
            else if (part.flags & anime_part_t::has_name)
                time += part_duration(part, part.flags & anime_part_t::has_count ? part.count : 1, holder);
            else
                time += plain_part_time;
        }
        const anime_part_t& last = parts.back();
        insert_part(motion.timeline, time, last);
        constexpr std::uint32_t plays_holder_times = anime_part_t::has_count | anime_part_t::has_name;
        if ((last.flags & (anime_part_t::has_duration | anime_part_t::has_count)) == 0)
            time = std::numeric_limits<double>::infinity(); // the last part holds for ever
        else if (last.flags & anime_part_t::has_duration)
            time += last.duration;
        else if ((last.flags & plays_holder_times) == plays_holder_times)
            time += part_duration(last, last.count, holder);
        anime_part_t marker;
        marker.flags = anime_inf_t::end_marker;
        insert_part(motion.timeline, time, marker);
    }
    motion.timing.length = motion.timeline.empty() ? 0.0 : motion.timeline.rbegin()->first;
    motion.timing.lead = source->lead;
    motion.timed = source->timed;
    motion.timing.hit = source->hit;
    motion.timing.end = std::isnan(source->end) ? source->hit : std::max(source->end, next_up(source->hit));
}

} // namespace orvane::puppet
