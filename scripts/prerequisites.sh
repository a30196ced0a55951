#!/usr/bin/env bash
# Makes sure the build prerequisites are present: installs them with apt-get when run as root,
# otherwise stops with the exact install line.
set -euo pipefail

packages=(cmake ninja-build g++ pkg-config libncurses-dev libgtest-dev libbenchmark-dev tmux
          libcli11-dev nlohmann-json3-dev libfmt-dev chromium)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

line="apt-get install -y ${missing[*]}"
if [ "$(id -u)" -eq 0 ]; then
  echo "Installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq "${missing[@]}"
else
  echo "Missing build prerequisites. Install them with:" >&2
  echo "  sudo $line" >&2
  exit 1
fi
