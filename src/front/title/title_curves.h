#pragma once
// The easing curves of the title's animations: each maps t in [0, 1] to the share of the
// animated amount reached.
namespace orvane::front {

inline constexpr int title_curve_count = 23;

// Curve `index` (0..22) at t; the index must be one of the table's.
float title_curve(int index, float t);

} // namespace orvane::front
