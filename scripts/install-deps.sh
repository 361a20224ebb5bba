#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need. Idempotent; quiet when all is there.
set -euo pipefail

packages=(
  build-essential cmake make git
  libsqlite3-dev sqlite3
  libspdlog-dev libfmt-dev
  nlohmann-json3-dev
  libpcre2-dev
  libinih-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  pkg-config clang libclang-rt-14-dev
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
echo "Installing: ${missing[*]}"
if ! $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null 2>&1; then
  $SUDO apt-get update -qq >/dev/null
  $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi
