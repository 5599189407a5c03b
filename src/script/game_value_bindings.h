#pragma once
// The game-data value bindings: numbered game variables, the dungeon kind and name look-ups.
#include <string>

namespace orvane::script::api {

void BTL_SalvageImported();
bool BTL_ApplyImported();
void BTL_ResetCannotImportItems();
int DAT_GetSigned(double index);
double DAT_GetUnsigned(double index);
void DAT_SetSigned(double index, double value);
void DAT_SetUnsigned(double index, double value);
double DAT_GetReal(double index);
void DAT_SetReal(double index, double value);
std::string DAT_GetString(double index);
void DAT_SetString(double index, const char* value);
bool DAT_IsMazeLike();
int DAT_GetMazeRank();
std::string DAT_ToName(int id);
std::string DAT_GetEquipName(int kind, double serial, bool short_form, bool with_plus);

} // namespace orvane::script::api
