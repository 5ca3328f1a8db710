#!/usr/bin/env bash
# Installs every Debian package the client, its tests and its local demo need.
set -euo pipefail

packages=(
  build-essential cmake ninja-build ccache pkg-config git clang-format
  qt6-base-dev qt6-base-dev-tools qt6-base-private-dev
  qt6-declarative-dev qt6-declarative-dev-tools qt6-declarative-private-dev
  qt6-remoteobjects-dev qml6-module-qtremoteobjects
  qt6-multimedia-dev pulseaudio pulseaudio-utils
  qt6-shadertools-dev qt6-shader-baker qt6-svg-dev
  qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools
  qt6-qpa-plugins qt6-image-formats-plugins
  qml6-module-qtqml qml6-module-qtqml-models qml6-module-qtqml-workerscript
  qml6-module-qtquick qml6-module-qtquick-controls qml6-module-qtquick-templates
  qml6-module-qtquick-layouts qml6-module-qtquick-shapes qml6-module-qtquick-window
  qml6-module-qt-labs-platform qml6-module-qttest
  libsodium-dev libgl-dev libxkbcommon-dev
  xvfb xauth x11-utils xdotool imagemagick
  weston qt6-wayland libwayland-dev
  python3 dbus desktop-file-utils appstream appstream-compose
  haskell-status-notifier-item-utils trayer
  fonts-noto-cjk
  fonts-noto-core
  xdg-utils
  clang-14 libclang-rt-14-dev lld
  iso-codes
)

SUDO=
if [ "$(id -u)" -ne 0 ]; then SUDO=sudo; fi

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  $SUDO apt-get update
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y --no-install-recommends "${missing[@]}"
fi
