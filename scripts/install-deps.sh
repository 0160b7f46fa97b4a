#!/usr/bin/env bash
# Installs the Debian 12 packages that building and testing need.
set -euo pipefail
"$(dirname "$0")/install-packages.sh" g++ cmake make libgtest-dev libgmock-dev libbenchmark-dev \
  libjpeg-dev clang libclang-rt-14-dev
