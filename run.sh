#!/usr/bin/env bash
# Installs what is missing, builds, and starts Orvo on its bundled data.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/bootstrap.sh
orvo_install_packages
orvo_build
exec ./build/bin/Orvo "$@"
