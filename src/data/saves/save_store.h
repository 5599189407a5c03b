#pragma once
#include "data/saves/save_image.h"

#include <functional>
#include <string>

// The save files below the write folder: writing and reading them, the slot operations of the
// save and load menus, the start-up pass and the slot list. Every write replaces its file in one
// move, after keeping the previous file's content as "save%03d.bak"; a file therefore always
// holds either its old or its new content, whenever the program stops.
namespace orvane::data {

// "…\save\save%03d.dat", its backup "….bak" and its thumbnail "….bmp".
std::u16string save_file_path(int number);
std::u16string save_backup_path(int number);
std::u16string save_thumbnail_path(int number);
// A save file's path as the file system opens it ('/' between its folders), for log lines.
std::string path_as_opened(const std::u16string& path);

// Writes the file of a slot (or of another save file number); the header table follows for
// slots 0-110. False, with a log line, when the file could not be written.
bool write_save_file(int number, const save_image_t& image);

// Reads and checks a whole save file: true with `out` filled; otherwise false with `status`
// saying whether the file is missing or how it is damaged (a damaged file is logged).
struct save_read_t {
    bool missing = false;
    save_read_error error = save_read_error::none;
};
bool read_save_file(int number, save_image_t& out, save_read_t& status);

// The slot operations of the menus, each keeping the header table current; false when refused
// or when the files could not be changed.
bool copy_slot(int target, int source); // target 0-99, source 0-109 and used
bool swap_slots(int a, int b);          // both 0-99, at least one used
bool delete_slot(int slot);             // 0-99

// The start-up pass: removes temporary files left in the save folder by an interrupted write,
// restores each missing or damaged save file from a sound backup, then reads the header table
// and the quick-save state.
void prepare_save_files();

// Reads every slot's header into the table again and refreshes the quick-save state; with a
// writer, hands it the text of each slot's save and load command (40400 + slot, 40200 + slot).
using slot_menu_writer = std::function<void(int command, const std::string& text)>;
void list_save_files(const slot_menu_writer& writer);

// Whether the quick-save slot holds a save, as last read.
void refresh_quick_save_state();
bool quick_save_exists();

// The text of a slot's menu items: "%03d yyyy/mm/dd hh:mm title" in local time, or the slot
// number and dashes for an empty slot.
std::string slot_menu_text(int slot, const slot_header_t& header);

} // namespace orvane::data
