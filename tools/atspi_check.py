"""Starts the program on a wallet and works it over AT-SPI and the keyboard,
as a screen reader user would: find as you type, copy the secret, read the
clipboard, and list every named control of the main window."""
import subprocess
import sys
import time

import pyatspi

program, wallet = sys.argv[1], sys.argv[2]
subprocess.Popen(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"])
time.sleep(1)
app = subprocess.Popen([program, wallet])


def find_app():
    for _ in range(60):
        for candidate in pyatspi.Registry.getDesktop(0):
            # The launcher starts the program as a child of its own.
            if candidate and candidate.name in ("Wallet", "keldra", "Keldra"):
                return candidate
        time.sleep(0.5)
    sys.exit("the program did not show on the accessibility bus")


def keys(*combo):
    subprocess.run(["xdotool", "key", "--clearmodifiers", *combo], check=True)
    time.sleep(0.7)


def walk(node, depth=0):
    """Every node below `node` with its role and name, as a screen reader lists them."""
    for child in node:
        if child is None:
            continue
        name = child.name or ""
        if child.getRoleName() not in ("filler", "panel", "scroll bar", "unknown") or name:
            print("  " * depth + f"{child.getRoleName()}: {name!r}")
        if depth < 8 and child.getRoleName() not in ("table", "tree table", "list", "tree"):
            walk(child, depth + 1)


try:
    accessible = find_app()
    time.sleep(2)
    window = accessible[0]
    print(f"window: {window.name!r}")
    # Xvfb has no window manager: the keyboard goes to the window once it is focused.
    subprocess.run(["xdotool", "search", "--sync", "--name", "Keldra", "windowfocus", "--sync"], check=False)
    time.sleep(0.5)
    keys("ctrl+f")
    subprocess.run(["xdotool", "type", "--delay", "80", "Webmail"], check=True)
    time.sleep(1)
    keys("Return")
    keys("ctrl+shift+c")
    clip = subprocess.run(["xclip", "-o", "-selection", "clipboard"], capture_output=True, text=True)
    print(f"clipboard after Ctrl+F, 'Webmail', Return, Ctrl+Shift+C: {clip.stdout!r}")
    print("controls of the main window:")
    walk(window, 1)
finally:
    app.terminate()
    app.wait(10)
