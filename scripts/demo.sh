#!/usr/bin/env bash
# Runs the tool on the bundled sample data, from the repository root (where the build puts
# the reference database).
set -u
cli=${1:-build/tarnwick-cli}
cd "$(dirname "$0")/.."

run() {
  echo
  echo "\$ tarnwick-cli $*"
  "$cli" "$@"
  echo "(exit status $?)"
}

run -v -i samples/clean.ach
run -v -i samples/with-findings.ach
run -v -j -q -i samples/with-findings.ach
run -b -c samples/bulk-update.ini -i samples/clean.ach -o build/clean-updated.ach
run -v -i build/clean-updated.ach
exit 0
