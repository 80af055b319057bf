#!/usr/bin/env bash
# Installs everything the build, the tests and the player need on Debian 12.
set -euo pipefail
export DEBIAN_FRONTEND=noninteractive
apt-get update
apt-get install -y --no-install-recommends \
  ca-certificates cmake ninja-build g++ clang libclang-rt-14-dev lld pkg-config \
  qt6-base-dev qt6-base-dev-tools libxcb-randr0-dev libxcb-damage0-dev libxcb-xtest0-dev libxcb-xfixes0-dev libxtst-dev \
  libmpv-dev libfluidsynth-dev fluid-soundfont-gm \
  libgtest-dev libgmock-dev libbenchmark-dev \
  clang-format clang-tidy python3 fonts-liberation fonts-dejavu-core fonts-dejavu-extra xvfb xauth \
  openbox
