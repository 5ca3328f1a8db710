#!/usr/bin/env bash
# Renders the PNG images into images/: the connection-status shields (512 px; the light pair is also
# the tray icon) and the light login picture (400 x 284, twice its shown size). Run after changing them.
set -euo pipefail
cd "$(dirname "$0")/../images"

shield="path 'M256 40 L416 100 V232 C416 336 348 418 256 462 C164 418 96 336 96 232 V100 Z'"
check="stroke-linecap round stroke-linejoin round path 'M176 250 L234 308 L340 192'"
bar="stroke-linecap round path 'M186 250 H326'"

# shield file, shield fill, mark colour, mark
render_shield() {
    convert-im6.q16 -size 512x512 xc:none -fill "$2" -draw "$shield" \
        -fill none -stroke "$3" -strokewidth 40 -draw "$4" "PNG32:$1"
}

render_shield image-connection-status-connected.png '#53C990' '#FFFFFF' "$check"
render_shield image-connection-status-disconnected.png '#A9B3D3' '#FFFFFF' "$bar"
render_shield image-connection-status-connected-dark.png '#53C990' '#0B1030' "$check"
render_shield image-connection-status-disconnected-dark.png '#34468F' '#A9B3D3' "$bar"

# The same drawing as image-login-dark.svg, in the light colours, at twice the size.
convert-im6.q16 -size 400x284 xc:none -draw "scale 2,2
    fill '#FFFFFF' stroke '#DCE2EF' stroke-width 1.5 roundrectangle 30,14 170,128 16,16
    fill none stroke '#95B9FD' stroke-width 2.5 stroke-linecap round path 'M22 96 H50 M150 32 H180 M158 40 H176'
    stroke none fill '#95B9FD' circle 44,38 48,38 circle 168,112 171,112
    fill '#E1EBFE' stroke '#6B9EFC' stroke-width 2
    path 'M100 26 L134 39 V66 C134 89 119 106 100 116 C81 106 66 89 66 66 V39 Z'
    stroke none fill '#202B51' circle 100,63 109,63 path 'M95.5 68 L93 88 H107 L104.5 68 Z'
    fill '#53C990' circle 136,104 151,104
    fill none stroke '#FFFFFF' stroke-width 3 stroke-linecap round stroke-linejoin round
    path 'M129 104 L134 109 L143 99'" PNG32:image-login.png
