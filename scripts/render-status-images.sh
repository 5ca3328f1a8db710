#!/usr/bin/env bash
# Renders the connection-status shields (the tray icon, 512 px) into images/. Run after changing them.
set -euo pipefail
cd "$(dirname "$0")/../images"

shield="path 'M256 40 L416 100 V232 C416 336 348 418 256 462 C164 418 96 336 96 232 V100 Z'"

convert-im6.q16 -size 512x512 xc:none -fill '#53C990' -draw "$shield" \
    -fill none -stroke '#FFFFFF' -strokewidth 40 \
    -draw "stroke-linecap round stroke-linejoin round path 'M176 250 L234 308 L340 192'" \
    PNG32:image-connection-status-connected.png
convert-im6.q16 -size 512x512 xc:none -fill '#A9B3D3' -draw "$shield" \
    -fill none -stroke '#FFFFFF' -strokewidth 40 \
    -draw "stroke-linecap round path 'M186 250 H326'" \
    PNG32:image-connection-status-disconnected.png
