#!/usr/bin/env bash
# Runs the tool on the bundled sample data, from the repository root.
set -u
cli=${1:-build/tarnwick-cli}
cd "$(dirname "$0")/.."
echo "\$ tarnwick-cli -h"
"$cli" -h
exit 0
