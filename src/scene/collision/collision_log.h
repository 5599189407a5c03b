#pragma once
// The collision's log lines: "Collision: <where>: <what>".

namespace orvane::scene {

void log_collision(const char* where, const char* what);

} // namespace orvane::scene
