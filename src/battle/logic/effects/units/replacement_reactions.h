#pragma once
// What becomes of a unit that a blow marked for a change of form, once every action of the skill
// use has run on it: it turns into another kind, splits into a pair or breaks into a group. The
// new units are placed around it (its own cells count as free meanwhile), take over its passives
// and the hit state of its subject, and appear as its actor goes. Nothing is written when no new
// unit could be placed. The old unit's box is always put back; the unit itself stays.
namespace orvane::battle::act {
class action_t;
class subject_t;
} // namespace orvane::battle::act

namespace orvane::battle::logic {

class unit_state_t;

// The snapshot's transform row: one unit of that kind with the old unit's hit points.
void react_transform(act::action_t& order, act::subject_t& subject, unit_state_t& target);
// The snapshot's group record: one unit per row, each with about half the old unit's hit points.
void react_split_group(act::action_t& order, act::subject_t& subject, unit_state_t& target);
// The snapshot's pair record: its rows side by side, each with the ratio of its own maximum.
void react_split_pair(act::action_t& order, act::subject_t& subject, unit_state_t& target);

// The three in turn, each as far as the snapshot holds its record.
void run_replacement_reactions(act::action_t& order, act::subject_t& subject, unit_state_t& target);

} // namespace orvane::battle::logic
