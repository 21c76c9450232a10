#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need; asks for root rather than guessing sudo.
# --fuzz adds clang and its runtime libraries (libFuzzer, the sanitizers) for scripts/fuzz.
set -euo pipefail
packages=(build-essential cmake ninja-build pkg-config
  libbox2d-dev libpugixml-dev libstb-dev nlohmann-json3-dev zlib1g-dev libpng-dev
  libsdl2-dev libsdl2-mixer-dev fonts-dejavu-core
  libgtest-dev libgmock-dev libbenchmark-dev libdeflate-dev)
if [ "${1:-}" = "--fuzz" ]; then
  packages+=(clang libclang-rt-dev)
fi
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
# Wanted, not needed: the build leaves out what uses them (pixman: the peer renderer benchmark).
for p in libpixman-1-dev; do
  if [ "$(id -u)" -eq 0 ] && ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    { apt-get update -qq && DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "$p"; } ||
      echo "Optional package not installed: $p" >&2
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0
if [ "$(id -u)" -ne 0 ]; then
  echo "Missing packages. Run as root:" >&2
  echo "  apt-get update && apt-get install -y ${missing[*]}" >&2
  exit 1
fi
export DEBIAN_FRONTEND=noninteractive
apt-get update -qq
apt-get install -y -qq "${missing[@]}"
