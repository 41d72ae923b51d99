#!/usr/bin/env bash
# Drives the program from outside the way a screen reader sees it: under Xvfb
# with the accessibility bus, on a small wallet with a password, it runs the
# daily loop by keyboard alone (unlock, find, copy, lock) and counts its keys,
# gives a wrong password, reads the clipboard, and lists the names of the
# main window's controls as AT-SPI gives them. Exits 1 when a step fails.
# Usage: atspi-check.sh [BUILD_DIR]   (installs that build into a temporary prefix first)
#   (installs xdotool, at-spi2-core and python3-pyatspi when they are missing)
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
missing=()
for p in xvfb xauth xdotool xclip at-spi2-core python3-pyatspi dbus-daemon; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
    DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
fi
build=${1:-$top/build}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export HOME=$work XDG_CONFIG_HOME=$work/config XDG_RUNTIME_DIR=$work/run
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"

# The installed program, in a folder of its own: its launcher makes the settings on the first start.
cmake --install "$build" --prefix "$work/prefix" >/dev/null
cli=$work/prefix/bin/keldra-cli
wallet=$work/small.wal
password='correct horse'
printf '%s\n' "$password" > "$work/pw"
"$cli" create "$wallet" --new-password-file "$work/pw" >/dev/null
"$cli" add-category "$wallet" Mail --password-file "$work/pw" >/dev/null
"$cli" add-card "$wallet" Mail/Webmail Password username=anna password='Tr0ub4dor&3-horse' --password-file "$work/pw" >/dev/null
"$cli" add-card "$wallet" Mail/Bank Password username=bob password=other --password-file "$work/pw" >/dev/null

dbus-run-session -- xvfb-run -a -s "-screen 0 1024x768x24" \
    env QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 \
    /usr/bin/python3 "$top/tools/atspi_check.py" "$work/prefix/bin/keldra" "$wallet" "$password"
