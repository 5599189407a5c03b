# Shell functions of the scripts that run the program headless on the sample game, sourced by them
# (bench/camp/camp_frame, bench/interface/floor_frame, bench/sample/steady_frame and others). The
# caller sets `root` (the source tree), `build` (the build folder) and `work` (a scratch folder of
# its own).

# The sample game built into "$work/program" with the program beside it.
install_sample_game() {
  mkdir -p "$work/program"
  "$build/tools/orvane-data/orvane-data" build-game "$root/data" "$work/program" >/dev/null
  cp "$build/lorvik_1" "$work/program/"
}

# The folder packed as the test archive game90.pak, stamped later than the game's files, so that
# its scripts replace the sample's.
pack_test_archive() {
  "$build/tools/orvane-data/orvane-data" build-archive "$1" "$work/program/game90.pak" --time 4102444800 >/dev/null
}

# The sample town as the game's entry, packed as a test archive in place of the sample's entry
# script: a fresh party goes straight into the town, whose square offers the camp by tick 60.
enter_sample_town() {
  mkdir -p "$work/entry/script"
  cat >"$work/entry/script/start.lua" <<'LUA'
label "top" (function()
  BTL_ResetGameData()
  enter_sample_party()
  return "e", "town", "top"
end)
LUA
  pack_test_archive "$work/entry"
}

# The recording's lines that open the camp on the square of the town enter_sample_town enters:
# Down and Return on the square's choice, done by tick 68.
open_camp_on_square() {
  printf '%s\n' "5 move 100 100" "60 key Down down" "62 key Down up" "66 key Return down" "68 key Return up"
}

# A suite folder (tests/e2e/suites/<name>, or one laid out like it) packed as the end-to-end
# harness packs it (tests/e2e/sample_run.cpp): the shared check lines (tests/e2e/suites/checks.lua)
# put before its entry script and, where it has a part of the global script, between the
# sample's global script and that part.
pack_suite() {
  local suites="$root/tests/e2e/suites" source="$work/packed_suite"
  rm -rf "$source" && cp -r "$1" "$source"
  cat "$suites/checks.lua" "$1/script/start.lua" >"$source/script/start.lua"
  if [ -f "$1/script/_global.lua" ]; then
    { cat "$root/data/game00/script/_global.lua"; echo; cat "$suites/checks.lua" "$1/script/_global.lua"; echo; } \
      >"$source/script/_global.lua"
  fi
  pack_test_archive "$source"
}

# A fresh home folder "$work/home" (no settings or log from before) whose settings are those of a
# player who answered No to the network question; each argument "Name=value" adds a whole-number
# setting of the main key ("ScreenWidth=960").
fresh_home() {
  local settings="$work/home/.config/MarlinnWorks/lorvik_1_trial"
  rm -rf "$work/home" && mkdir -p "$settings"
  {
    printf '; settings of one registry key, one value a line\r\n'
    for setting in ConnectNetwork=0 AutoUpdate=0 "$@"; do
      printf '"%s"=dword:%08x\r\n' "${setting%%=*}" "${setting#*=}"
    done
  } >"$settings/main.reg"
}

# The program's log in the fresh home folder.
program_log() {
  echo "$work/home/Documents/MarlinnWorks/lorvik_1_trial/lorvik_1.log"
}

# The program run headless on the recording $1, in "$work/program" with "$work/home" for its
# home; the other arguments go before it (a measuring command, or env with settings of its own).
run_headless() {
  local replay="$1"
  shift
  (cd "$work/program" && exec env -u DISPLAY -u WAYLAND_DISPLAY -u XDG_CONFIG_HOME -u XDG_DATA_HOME \
    HOME="$work/home" SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy ALSOFT_DRIVERS=null \
    ORVANE_REPLAY="$replay" "$@" ./lorvik_1)
}

# The program run headless on the recording $1 with frames $2 to $3 timed by the preloaded frame
# timer (bench/common/frame_times.cpp) into the report $4, one line a frame: "<frame> <ns>".
# Fails when the run ended before frame $3.
run_timing_frames() {
  rm -f "$4"
  run_headless "$1" env ORVANE_FRAME_TIMES="$2:$3" ORVANE_FRAME_TIMES_REPORT="$4" \
    LD_PRELOAD="$build/bench/common/libframe_times.so" >/dev/null 2>&1 || true
  if [ ! -s "$4" ]; then
    echo "a run on $1 ended before frame $3" >&2
    return 1
  fi
}

# The median of the numbers on standard input, one a line.
median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

# The median frame time in microseconds of frames $2 to $3 of the frame timer's report $1.
frames_median() {
  awk -v from="$2" -v to="$3" '$1 >= from && $1 <= to { print $2 / 1000 }' "$1" | median
}

# The program asks before it ends on a recording's close request (after its last tick): the
# answer "はい", the key Y tapped ten ticks after the last tick $1.
answer_quit_after() {
  printf '%d key Y down\n%d key Y up\n' $(($1 + 10)) $(($1 + 12))
}
