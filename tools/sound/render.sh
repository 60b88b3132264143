#!/usr/bin/env bash
# Installs what is missing, then renders the music and the effects into assets/sounds/.
set -euo pipefail
cd "$(dirname "$0")/../.."
source tools/setup/packages.sh

install_missing "${SOUND_PACKAGES[@]}"
exec python3 tools/sound/render.py
