#pragma once

namespace orvane::product {

// The names the program files its settings and writes under.
inline constexpr char maker_key[] = "MarlinnWorks";
inline constexpr char product_key[] = "lorvik_1_trial";
// The product code: the log file's name and other per-product files.
inline constexpr char product_code[] = "lorvik_1";
// Where the crash-guard notice's support mail goes.
inline constexpr char support_mail_address[] = "support@marlinnworks.example";

} // namespace orvane::product
