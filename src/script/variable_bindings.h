#pragma once
// The script-variable and global-variable bindings.

namespace orvane::script::api {

int GetVar(const char* name);
double GetVarF(const char* name);
int GetVarB1st(const char* name);
int GetVarB2nd(const char* name);
void SetVar(const char* name, double value);
void SetVarF(const char* name, double value);
void SetVarB(const char* name, double low, double high);
bool HasVar(const char* name);
void EraseVar(const char* name);
void InitGlobalVar();
int GetGlobalVar(const char* name);
void SetGlobalVar(const char* name, double value);
bool HasGlobalVar(const char* name);
void AddMemoryVerName(const char* name);
// Writes this variable, or every memory variable when the name begins with "*", into the memory
// save file's block; names the block does not hold yet are not added.
void RedefinitionMemoryVar(const char* name);

} // namespace orvane::script::api
