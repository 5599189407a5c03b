#include "app/online/online_config.h"

namespace orvane::app {

std::string info_server_url = "https://info.marlinnworks.example/lorvik/";
std::string update_server_url = "https://update.marlinnworks.example/lorvik/";

} // namespace orvane::app
