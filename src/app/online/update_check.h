#pragma once
#include "app/online/http_port.h"
#include "app/online/update_download.h"
#include "platform/win/dialog.h"

#include <string>

// The update check of start-up and of the settings page: asks the update server for a newer
// version and, when the player agrees, downloads it. The downloaded installer is never run
// here: the player is told where it is.
namespace orvane::app {

// Sends the version query and reads the reply (at most 4096 bytes); true when the reply's
// status says a newer version exists.
bool query_update_version(http_connection_t& connection, std::string& reply);

// 1 when an update was downloaded and the program should end so that it can be installed;
// 0 otherwise (no update, declined, cancelled, failed).
int check_for_update(HWND parent);

// Start-up's check, made only while the network and automatic updates are both allowed; true
// when an update was downloaded and the program ends so that it can be installed.
bool update_ends_start();

// The download dialog over a started download: its status, progress and cancel button; it
// ends with the download's command.
platform::win::dialog_t update_download_dialog(const std::string& title, update_download_t& download);

} // namespace orvane::app
