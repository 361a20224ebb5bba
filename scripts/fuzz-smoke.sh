#!/usr/bin/env bash
# Builds the libFuzzer targets (clang, in their own build directory) and runs each one for
# FUZZ_SECONDS (60) from its committed seed corpus, all in parallel. Fails when a target
# reports a crash, a leak, a timeout, running out of memory or a sanitizer error; prints the
# number of executions of each. FUZZ_TARGETS (names separated by blanks) runs only those. The
# reference database must be built (make build).
set -uo pipefail
cd "$(dirname "$0")/.."

build=${FUZZ_BUILD:-build-fuzz}
seconds=${FUZZ_SECONDS:-60}
jobs=${JOBS:-$(nproc)}
# target:corpus:dictionary
targets=(
  read_validate_fuzz:ach:ach
  round_trip_fuzz:ach:ach
  command_line_fuzz:command_line:command_line
  bulk_config_fuzz:bulk_config:bulk_config
)
if [ -n "${FUZZ_TARGETS:-}" ]; then
  chosen=()
  for entry in "${targets[@]}"; do
    [[ " $FUZZ_TARGETS " == *" ${entry%%:*} "* ]] && chosen+=("$entry")
  done
  targets=("${chosen[@]}")
fi

if [ ! -f database/tarnwick-db_2_1_210.mv.db ]; then
  echo "fuzz: no reference database under database/ (run make build first)" >&2
  exit 1
fi
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
      -DTARNWICK_FUZZ=ON -DTARNWICK_TESTS=OFF >/dev/null || exit 1
cmake --build "$build" -j "$jobs" --target fuzz_targets || exit 1

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

echo
echo "Fuzzing each target for ${seconds} s"
for entry in "${targets[@]}"; do
  IFS=: read -r target corpus dict <<<"$entry"
  mkdir -p "$work/$target/corpus" "$work/$target/artifacts"
  # New inputs go to the scratch corpus; the committed seeds are only read.
  "$build/$target" -max_total_time="$seconds" -max_len=8192 -timeout=10 -rss_limit_mb=2048 \
    -print_final_stats=1 -dict="fuzz/$dict.dict" -artifact_prefix="$work/$target/artifacts/" \
    "$work/$target/corpus" "fuzz/corpus/$corpus" >"$work/$target/log" 2>&1 &
  echo $! >"$work/$target/pid"
done

status=0
for entry in "${targets[@]}"; do
  target=${entry%%:*}
  wait "$(cat "$work/$target/pid")"
  rc=$?
  log="$work/$target/log"
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -n 1)
  if [ "$rc" -ne 0 ] || grep -qE 'ERROR: (libFuzzer|AddressSanitizer|LeakSanitizer)|runtime error:|FUZZ FINDING' "$log" ||
     [ -n "$(ls -A "$work/$target/artifacts")" ]; then
    echo "fuzz: $target FAILED (status $rc, ${runs:-?} executions):"
    grep -E -A40 'ERROR: |runtime error:|FUZZ FINDING' "$log" | head -n 80
    for artifact in "$work/$target/artifacts"/*; do
      [ -e "$artifact" ] && echo "input (base64): $(base64 -w0 "$artifact" | head -c 4000)"
    done
    status=1
  else
    echo "fuzz: $target ok, ${runs:-?} executions in ${seconds} s"
  fi
done
exit "$status"
