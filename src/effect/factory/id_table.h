#pragma once
// The handlers of the numbered effects, filled into the dispatch table block by block; a handler
// serves every id of its row.
#include "effect/factory/play_effect.h"

#include <initializer_list>

namespace orvane::effect {

// The handler for each of the ids.
void serve(effect_handler_table_t& table, std::initializer_list<std::int32_t> ids, effect_handler_t handler);
// The handler for first to last, both included.
void serve_range(effect_handler_table_t& table, std::int32_t first, std::int32_t last, effect_handler_t handler);

void serve_ids_1_to_100(effect_handler_table_t& table);
void serve_ids_101_to_200(effect_handler_table_t& table);
void serve_ids_201_to_300(effect_handler_table_t& table);
void serve_ids_301_to_358(effect_handler_table_t& table);
void serve_ids_359_to_479(effect_handler_table_t& table);
void serve_ids_480_to_600(effect_handler_table_t& table);
void serve_ids_601_to_716(effect_handler_table_t& table);

} // namespace orvane::effect
