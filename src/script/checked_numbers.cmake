# Rewrites tolua++'s plain (int) casts of number arguments in the generated package into the
# checked conversion, which is defined for NaN and for numbers beyond 32 bits.
# Usage: cmake -DSOURCE=<generated file> -P checked_numbers.cmake
file(READ ${SOURCE} text)
string(REGEX REPLACE "\\(\\(int\\)  tolua_tonumber\\(([^)]*)\\)\\)" "(orvane::script::to_int32(tolua_tonumber(\\1)))"
       text "${text}")
string(FIND "${text}" "(int)  tolua_to" unchecked)
if(NOT unchecked EQUAL -1)
  message(FATAL_ERROR "an integer argument of the script package is still converted unchecked")
endif()
file(WRITE ${SOURCE} "${text}")
