#!/usr/bin/python3
"""What a screen reader learns of the game, read through AT-SPI.

  atspi_probe.py names      prints every object of the main window: role, name, description, focused
  atspi_probe.py wait       waits until the game's application is on the accessibility bus
  atspi_probe.py listen     prints the focus and name changes a screen reader hears, as
                            type|name with the name asked for when heard, until it is ended
"""
import sys
import time

import pyatspi


# Only a guard against hanging: the game may be slow to come on a busy machine.
PATIENCE = 20


def application():
    desktop = pyatspi.Registry.getDesktop(0)
    deadline = time.monotonic() + PATIENCE
    while time.monotonic() < deadline:
        for i in range(desktop.childCount):
            app = desktop.getChildAtIndex(i)
            if app is not None and app.name == "Velmar":
                return app
        time.sleep(0.05)
    raise SystemExit("the game is not on the accessibility bus")


def main_window(app):
    for i in range(app.childCount):
        window = app.getChildAtIndex(i)
        if window.name == "Velmar - Problem":
            return window
    raise SystemExit("no window 'Velmar - Problem'")


def listen():
    """A game started after this registered learns of it as it starts; one
    already running learns of it later, and what it sends meanwhile is lost."""

    def heard(event):
        print("%s|%s" % (event.type, event.source.name), flush=True)

    pyatspi.Registry.registerEventListener(heard, "focus:", "object:property-change:accessible-name")
    print("listening", flush=True)
    pyatspi.Registry.start()


def main():
    if sys.argv[1] == "listen":
        listen()
        return 0
    app = application()
    if sys.argv[1] == "wait":
        return 0
    window = main_window(app)
    for i in range(window.childCount):
        child = window.getChildAtIndex(i)
        focused = child.getState().contains(pyatspi.STATE_FOCUSED)
        print("%s|%s|%s|%s" % (child.getRoleName(), child.name, child.description, "focused" if focused else ""))
    return 0


if __name__ == "__main__":
    sys.exit(main())
