"""Starts the program on a wallet and works it over AT-SPI and the keyboard,
as a screen reader user would. First the daily loop, counting every key
pressed besides the typed text: start, unlock (the password and Return),
find (Ctrl+F and the card's name), copy its password (Ctrl+Shift+C, on the
highlighted hit, without opening the card) and lock (Ctrl+L). Then a wrong
password, said in the prompt, which keeps the keyboard. Last, every named
control of the main window."""
import subprocess
import sys
import time

import pyatspi

program, wallet, password = sys.argv[1], sys.argv[2], sys.argv[3]
subprocess.Popen(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"])
time.sleep(1)
app = subprocess.Popen([program, wallet])
keys_pressed = []
failures = []


def find_app():
    for _ in range(60):
        for candidate in pyatspi.Registry.getDesktop(0):
            # The launcher starts the program as a child of its own.
            if candidate and candidate.name in ("Wallet", "keldra", "Keldra"):
                return candidate
        time.sleep(0.5)
    sys.exit("the program did not show on the accessibility bus")


def focus_window(title):
    """Xvfb has no window manager: the keyboard goes to a window once it is focused (no key of the person's)."""
    try:
        subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--name", title, "windowfocus", "--sync"],
                       check=False, timeout=15)
    except subprocess.TimeoutExpired:
        print(f"no window {title!r} shows")
    time.sleep(0.5)


def key(combo):
    keys_pressed.append(combo)
    subprocess.run(["xdotool", "key", "--clearmodifiers", combo], check=True)
    time.sleep(0.8)


def type_text(text):
    subprocess.run(["xdotool", "type", "--delay", "60", text], check=True)
    time.sleep(0.8)


def clipboard():
    return subprocess.run(["xclip", "-o", "-selection", "clipboard"], capture_output=True, text=True).stdout


def nodes(node, depth=0):
    """Every node below `node` with its depth, as a screen reader walks them."""
    for child in node:
        if child is None:
            continue
        yield depth, child
        if depth < 10 and child.getRoleName() not in ("table", "tree table", "list", "tree"):
            yield from nodes(child, depth + 1)


def showing(accessible, name):
    """Whether a control of that name shows in one of the program's windows."""
    for window in accessible:
        for _, node in nodes(window):
            if node.name == name and node.getState().contains(pyatspi.STATE_SHOWING):
                return True
    return False


def check(what, good):
    print(("ok    " if good else "FAIL  ") + what)
    if not good:
        failures.append(what)


try:
    accessible = find_app()
    # Start: the wallet asks for its password.
    focus_window("Enter password")
    type_text(password)
    key("Return")
    check("unlocked by the password and Return", showing(accessible, "Search"))
    focus_window("Keldra")
    key("ctrl+f")
    type_text("Webmail")
    key("ctrl+shift+c")
    copied = clipboard()
    check(f"Ctrl+Shift+C on the highlighted hit copied its password ({copied!r})", copied == "Tr0ub4dor&3-horse")
    key("ctrl+l")
    check("Ctrl+L locked the wallet (the locked page shows)", showing(accessible, "Unlock"))
    count = len(keys_pressed)
    print(f"daily loop: {count} keys besides the typed text ({', '.join(keys_pressed)}); KeePassXC 2.7.4 takes 4")
    check("the daily loop takes at most 5 keys", count <= 5)

    # A wrong password is said in the prompt, which comes again with the keyboard in its field.
    key("Return")
    focus_window("Enter password")
    type_text("not the password")
    key("Return")
    focus_window("Enter password")
    check("a wrong password is said in the prompt", showing(accessible, "Password is incorrect!"))
    type_text(password)
    key("Return")
    check("the right one then unlocks", showing(accessible, "Search"))

    focus_window("Keldra")
    print("controls of the main window:")
    for depth, node in nodes(accessible[0], 1):
        name = node.name or ""
        if node.getRoleName() not in ("filler", "panel", "scroll bar", "unknown") or name:
            print("  " * depth + f"{node.getRoleName()}: {name!r}")
finally:
    app.terminate()
    app.wait(10)
sys.exit(1 if failures else 0)
