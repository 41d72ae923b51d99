#!/usr/bin/env bash
# Drives the program from outside the way a screen reader sees it: under Xvfb
# with the accessibility bus, on a small wallet, it presses Ctrl+F, types a
# card's name, Return and Ctrl+Shift+C, reads the clipboard, and lists the
# names of the main window's controls as AT-SPI gives them.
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
"$cli" create "$wallet" --classic >/dev/null
"$cli" add-category "$wallet" Mail >/dev/null
"$cli" add-card "$wallet" Mail/Webmail Password username=anna password='Tr0ub4dor&3-horse' >/dev/null
"$cli" add-card "$wallet" Mail/Bank Password username=bob password=other >/dev/null

exec dbus-run-session -- xvfb-run -a -s "-screen 0 1024x768x24" \
    env QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 \
    /usr/bin/python3 "$top/tools/atspi_check.py" "$work/prefix/bin/keldra" "$wallet"
