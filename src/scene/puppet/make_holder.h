#pragma once
// The holder of a puppet by the kind letter of its data entry.
#include "scene/field/model.h"
#include "scene/puppet/holder.h"

namespace orvane::puppet {

// The animation node's model draw hook, given the node as its hook value; installed by the
// node's library (until then puppet models draw without one).
scene::model_draw_hook_t& node_model_draw_hook();

// "S" a sprite holder over the sprite of `name`; "A" and "M" a character and a model holder;
// any other letter, and an asset that does not load, an inert holder that draws nothing.
// Never null.
std::unique_ptr<holder_t> make_holder(char kind, const basic_string_t<char>& name, bool fast_turn,
                                      std::int32_t unique_model, std::int32_t label_scheme, implement_t* node);

} // namespace orvane::puppet
