"""The Qt program as the scenarios play it: read as a screen reader reads it,
through AT-SPI, and driven through X with xdotool at the places AT-SPI gives.
Needs a D-Bus session with the accessibility bus: see in_own_bus."""
import atexit
import os
import re
import subprocess
import sys
import tempfile
import time

from catalogue import language_arguments, shown, shown_pattern
from scenarios import link_arguments

HERE = os.path.dirname(os.path.abspath(__file__))
# The game's texts in the language played.
MAIN_CAPTION = shown("Velmar - Problem")
MAIN_CAPTION_PATTERN = re.sub(r"([][.^$*+?(){}|\\])", r"\\\1", MAIN_CAPTION)  # for xdotool
HISTORY_CAPTION = shown("Suchverlauf")
INFO_CAPTION = shown("Info über Velmar - Problem")
WINDOWS = {INFO_CAPTION: "Info", shown("Hilfe zu Velmar"): "Hilfe",
           HISTORY_CAPTION: "Suchverlauf"}
BUTTONS = {shown(caption): control for caption, control in (
    ("Info", "cmdInfo"), ("Neu", "cmdClear"), ("Setzen", "cmdSetzen"), ("Lösung", "cmdStart"), ("Weiter", "cmdStart"),
    ("Stop", "cmdStop"), ("Ende", "cmdExit"), ("Check", "cmdCheck"))}
CHECK_BOX = shown("Besetzte Felder anzeigen")
QUEEN = re.compile(re.escape(shown("Dame %1")).replace("%1", r"(\d)") + ",")  # "Dame 2, gelb"
SQUARE = shown("Zeile %1, Spalte %2")  # "Zeile 6, Spalte 3"
MARKER_PLACE = re.compile(re.escape(shown("auf %1")).replace(
    "%1", re.escape(SQUARE).replace("%1", r"(\d)").replace("%2", r"(\d)")))
TEMPO_TIP = shown_pattern("Tempo der Suche: %1. Die rechte Maustaste ändert es.")
CODE, WHY, COUNTERS, STACK, STEP = (shown(name) for name in (
    "Die Suche in Pseudocode", "Warum", "Zähler", "Damen der Suche", "Schritt"))
# The Suchverlauf's textbook pane: its parts as a screen reader names them.
LESSON_STACK, TREE, POSITION = (shown(name) for name in ("Aufrufe von Setze", "Suchbaum", "Stand"))
SEARCH_NAMES = [shown(name) for name in ("Velmars Suche", "Eine Dame je Zeile", "Mit Vorausschau")]
# The captions of the pane's controls as the catalogue has them, with the letter Alt takes.
MARKED_CAPTIONS = ("Schritt &vor", "Schritt &zurück", "&Teilschritt vor", "Te&ilschritt zurück", "&Ende des Laufs",
                   "&N", "&alle Lösungen")
HISTORY_CAPTION_PATTERN = re.sub(r"([][.^$*+?(){}|\\])", r"\\\1", HISTORY_CAPTION)
# A spot of the window's own background, left of the board under the markers.
BACKGROUND = (20, 290)
KEYS = {"Escape": "Escape", "Return": "Return", "Enter": "KP_Enter", "Space": "space", "Tab": "Tab",
        "Plus": "plus", "Minus": "minus", "PageDown": "Next", "PageUp": "Prior", "Up": "Up", "Down": "Down",
        "Left": "Left", "Right": "Right", "Home": "Home", "End": "End", "Period": "period", "Comma": "comma"}
# Parts whose words are Qt's own, as the scroll bars' "Line up": not the game's texts.
OWN_WORDS_OF_QT = {"scroll bar"}
MODIFIERS = {"Ctrl": "ctrl", "Shift": "shift", "Alt": "alt"}


def in_own_bus():
    """Runs this program again inside a D-Bus session of its own with the
    accessibility bus, which the game joins when QT_LINUX_ACCESSIBILITY_ALWAYS_ON is set."""
    if os.environ.get("VELMAR_SCENARIO_BUS") != os.environ.get("DBUS_SESSION_BUS_ADDRESS", "none"):
        os.execvp("dbus-run-session", ["dbus-run-session", "--", "/bin/sh", "-c",
                                       'VELMAR_SCENARIO_BUS="$DBUS_SESSION_BUS_ADDRESS" exec "$@"', "sh",
                                       sys.executable] + sys.argv)
    launcher = subprocess.Popen(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"])
    atexit.register(launcher.terminate)  # before the X server it is connected to goes
    return launcher


def shown_caption(caption):
    """A control's caption as a screen reader names it in the language played: without the Alt letter's mark."""
    marked = next((german for german in MARKED_CAPTIONS if german.replace("&", "") == caption), caption)
    return shown(marked).replace("&", "")


def xdotool(*arguments):
    return subprocess.run(["xdotool"] + [str(a) for a in arguments], check=True, capture_output=True,
                          text=True).stdout.strip()


def key_sequence(name):
    """"Ctrl+Z" as xdotool names it: ctrl+z."""
    *modifiers, key = name.split("+")
    key = KEYS.get(key, key.lower() if len(key) == 1 else key)
    return "+".join([MODIFIERS[m] for m in modifiers] + [key])


class QtGame:
    STARTS = ("tempo", "seed", "link")
    HISTORY = ("open", "state", "notice", "line", "reason", "counters", "stack")

    def __init__(self, binary):
        self.bus = in_own_bus()
        import pyatspi  # only inside the bus
        from gi.repository import GLib
        self.pyatspi = pyatspi
        self.context = GLib.MainContext.default()
        self.binary = binary
        self.process = None
        self.menus = []
        self.folder = tempfile.TemporaryDirectory()  # removed when the runner ends
        self.runtime = self.folder.name
        os.chmod(self.runtime, 0o700)
        # Popup menus are no children of the application: a screen reader learns of them as they show.
        pyatspi.Registry.registerEventListener(self.heard, "object:state-changed:showing")

    def heard(self, event):
        try:
            if event.source.getRoleName() == "popup menu" and event.source not in self.menus:
                self.menus.append(event.source)
        except Exception:
            pass  # an object of a game that has ended

    def pump(self):
        while self.context.iteration(False):
            pass

    # The program -------------------------------------------------------------

    def start(self, options):
        arguments = [self.binary] + language_arguments() + (["--tempo", options["tempo"]] if "tempo" in options else [])
        if "link" in options:
            arguments += link_arguments(options["link"]) + ["--keine-einstellungen"]
        # Each start from no kept settings, as the scenario's start describes it.
        env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", XDG_RUNTIME_DIR=self.runtime,
                   XDG_CONFIG_HOME=tempfile.mkdtemp(dir=self.runtime))
        if "seed" in options:
            env["VELMAR_RANDOM_SEED"] = str(options["seed"])
        # The pointer off the game's windows: over a square it would change the status line.
        xdotool("mousemove", 0, 0)
        self.output = tempfile.TemporaryFile()
        self.process = subprocess.Popen(arguments, env=env, stdout=self.output, stderr=subprocess.STDOUT)
        self.menus = []
        deadline = time.monotonic() + 30
        self.app = self.window = self.x_window = None
        while self.app is None or self.x_window is None:
            if self.process.poll() is not None:
                raise RuntimeError("the game ended with status %d at its start" % self.process.returncode)
            if time.monotonic() > deadline:
                raise RuntimeError("the window '%s' did not appear" % MAIN_CAPTION)
            self.pump()
            self.app = self.app or self.application()
            found = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^%s$" % MAIN_CAPTION_PATTERN],
                                   capture_output=True, text=True).stdout.split()
            self.x_window = found[0] if found else None
            time.sleep(0.02)
        self.window = self.top_level(MAIN_CAPTION)
        # The window's parts stay the same objects for the whole game; only
        # which of them are children changes, as "Check" shows and hides.
        self.parts = []
        parts = self.window_parts()
        self.label = next(c for c in parts if c.getRoleName() == "label")
        self.start_button = next(c for c in parts if BUTTONS.get(c.name) == "cmdStart")
        queens = {int(QUEEN.match(c.name)[1]): c for c in parts if QUEEN.match(c.name)}
        self.dame = [queens[number] for number in sorted(queens)]
        self.felder = {c.name.split(":")[0]: c for c in parts if c.getRoleName() == "table cell"}

    def application(self):
        desktop = self.pyatspi.Registry.getDesktop(0)
        for i in range(desktop.childCount):
            app = desktop.getChildAtIndex(i)
            try:
                if app is not None and app.get_process_id() == self.process.pid:
                    return app if app.childCount > 0 else None
            except Exception:
                continue  # an application that has just left the bus
        return None

    def stop(self):
        if self.process is not None and self.process.poll() is None:
            self.process.kill()
            self.process.wait()

    def log(self):
        self.output.seek(0)
        return self.output.read().decode(errors="replace")

    said = log

    def screenshot(self, path):
        subprocess.run(["import", "-window", "root", "-depth", "8", path])

    # Reading -----------------------------------------------------------------

    def top_level(self, name):
        for i in range(self.app.childCount):
            window = self.app.getChildAtIndex(i)
            if window is not None and window.name == name:
                return window
        return None

    def children(self, parent=None):
        parent = parent or self.window
        return [parent.getChildAtIndex(i) for i in range(parent.childCount)]

    def texts(self):
        """Every name and description a screen reader reads in the game's windows
        that show and their menus, with the role of what bears it."""
        self.pump()
        found = []

        def read(accessible, depth=0):
            if accessible is None or not self.showing(accessible) or depth > 12:
                return
            role = accessible.getRoleName()
            if role in OWN_WORDS_OF_QT:
                return
            for text in (accessible.name, accessible.description):
                if text:
                    found.append((role, text))
            for child in self.children(accessible):
                read(child, depth + 1)

        if self.process.poll() is not None:
            return found  # a game that has ended shows nothing
        try:
            for window in self.children(self.app):
                read(window)
            for menu in self.menus:
                read(menu)
        except Exception as failure:
            if "no longer exists" not in str(failure):
                raise
            return []  # a game that is ending: its windows go as they are read
        return found

    def showing(self, accessible):
        return accessible.getState().contains(self.pyatspi.STATE_SHOWING)

    def window_parts(self):
        """The main window's children with their roles, read again only when their number changes."""
        if self.window.childCount != len(self.parts):
            self.parts = self.children()
            self.roles = [c.getRoleName() for c in self.parts]
        return self.parts

    def buttons(self):
        parts = self.window_parts()
        return [c for c, role in zip(parts, self.roles) if role == "push button"]

    def status(self):
        return self.label.name

    def markers(self):
        """Each marker's square, 0-based as "row,column", from what a screen reader hears: "auf Zeile 6, Spalte 3"."""
        squares = []
        for marker in self.dame:
            place = MARKER_PLACE.fullmatch(marker.description)
            squares.append("%d,%d" % (int(place[1]) - 1, int(place[2]) - 1) if place else "-")
        return squares

    def enabled(self):
        return [BUTTONS[b.name] for b in self.buttons()
                if b.getState().contains(self.pyatspi.STATE_ENABLED) and self.showing(b)]

    def caption(self):
        return self.start_button.name

    def tempo(self):
        tip = TEMPO_TIP.match(self.start_button.description)
        return tip[1] if tip else None

    def windows(self):
        self.pump()
        open_windows = [WINDOWS[w.name] for w in self.children(self.app) if w.name in WINDOWS and self.showing(w)]
        return open_windows + (["menu"] if any(self.showing(menu) for menu in self.menus) else [])

    def history(self):
        """The Suchverlauf as the scenarios check it; its labels have no text of
        their own for AT-SPI, so each is read by its name and found by its place."""
        window = self.top_level(HISTORY_CAPTION)
        if window is None or not self.showing(window):
            return {"open": False}
        parts = self.children(window)
        labels = [c for c in parts if c.getRoleName() == "label"]
        code = next(c for c in parts if c.name == CODE)
        lit = [line.name for line in self.children(code) if line.getState().contains(self.pyatspi.STATE_SELECTED)]
        # The reason's label follows the pseudocode; it bears the reason as its
        # name once a reason was announced, "Warum" before.
        why = parts[parts.index(code) + 1]
        # The notice follows the state, where it shows; a hidden one is no child.
        after_state = parts[parts.index(labels[0]) + 1]
        counters = next(c for c in parts if c.name == COUNTERS).queryTable()
        stack = next(c for c in parts if c.name == STACK)
        return {
            "open": True,
            "state": labels[0].name,
            "notice": after_state.name if after_state.getRoleName() == "label" else "",
            "line": lit[0] if lit else "",
            "reason": "" if why.name == WHY else why.name,
            "counters": {counters.getRowHeader(row).name: "%s %s" % tuple(
                counters.getAccessibleAt(row, column).name for column in range(2)) for row in range(counters.nRows)},
            "stack": [line.name for line in self.children(stack)],
        }

    def lesson_pane(self):
        """The Suchverlauf's textbook pane, when it shows: the window's last part."""
        window = self.top_level(HISTORY_CAPTION)
        if window is None or not self.showing(window):
            return None
        parts = self.children(window)
        pane = parts[-1] if parts else None
        return pane if pane is not None and pane.getRoleName() == "filler" and self.showing(pane) else None

    def lesson(self):
        """The textbook pane as the scenarios check it. Its labels bear their texts as
        their names; the title, the state and the notice follow the check box
        "alle Lösungen", and the position and the reason say in their
        descriptions what they are."""
        pane = self.lesson_pane()
        if pane is None:
            return {"open": False}
        parts = self.children(pane)
        roles = [part.getRoleName() for part in parts]
        after_choice = roles.index("check box")
        described = {part.description: part for part in parts if part.getRoleName() == "label"}
        named = {part.name: part for part in parts if part.getRoleName() in ("list", "table", "filler")}
        code = named[CODE]
        lit = [line.name for line in self.children(code) if line.getState().contains(self.pyatspi.STATE_SELECTED)]
        table = named[COUNTERS].queryTable()
        counters = {}
        for row in range(table.nRows):
            for column in range(0, table.nColumns - 1, 2):
                name = table.getAccessibleAt(row, column).name
                if name:
                    counters[name] = table.getAccessibleAt(row, column + 1).name
        return {
            "title": parts[after_choice + 1].name,
            "state": parts[after_choice + 2].name,
            "notice": parts[after_choice + 3].name,
            "position": described[POSITION].name,
            "line": lit[0].lstrip(" ") if lit else "",
            "reason": described[WHY].name,
            "counters": counters,
            "stack": [line.name for line in self.children(named[LESSON_STACK])],
            "tree": named[TREE].description,
        }

    def ended(self):
        return self.process.poll()

    # Input -------------------------------------------------------------------

    def click_at(self, accessible, count=1):
        box = accessible.queryComponent().getExtents(self.pyatspi.DESKTOP_COORDS)
        xdotool("mousemove", box.x + box.width // 2, box.y + box.height // 2,
                "click", "--repeat", count, "--delay", 80, 1)

    def control(self, name):
        for child in self.window_parts():
            if BUTTONS.get(child.name) == name or (name == "chkColor" and child.name == CHECK_BOX):
                return child
        raise RuntimeError("no control %s on the screen" % name)

    def info_part(self, role):
        dialog = self.top_level(INFO_CAPTION)
        parts = [c for c in self.children(dialog) if c.getRoleName() == role and c.name] if dialog else []
        if not parts:
            raise RuntimeError("no %s in an open info dialog" % role)
        return parts[0]

    def click(self, name):
        self.click_at(self.info_part("push button") if name == "Command1" else self.control(name))

    def dblclick(self, name):
        assert name == "Label1"
        self.click_at(self.info_part("label"), count=2)

    def feld(self, where):
        row, column = (int(v) for v in where.split(","))
        return self.felder[SQUARE.replace("%1", str(row + 1)).replace("%2", str(column + 1))]

    def square(self, where):
        self.click_at(self.feld(where))

    def hover(self, where):
        box = self.feld(where).queryComponent().getExtents(self.pyatspi.DESKTOP_COORDS)
        xdotool("mousemove", box.x + box.width // 2, box.y + box.height // 2)

    def key(self, names):
        # Keys go where the keyboard's focus is, as a window manager keeps it on
        # one of the game's windows: on the main window when none has it.
        focused = subprocess.run(["xdotool", "getwindowfocus", "getwindowpid"], capture_output=True, text=True).stdout
        if focused.strip() != str(self.process.pid):
            xdotool("windowfocus", "--sync", self.x_window)
        xdotool("key", *[key_sequence(name) for name in names.split(" ")])

    def stepField(self, step):
        """Types a step into the Suchverlauf's step field over what it holds, and Return."""
        window = self.top_level(HISTORY_CAPTION)
        field = next((c for c in self.children(window) if c.name == STEP), None) if window else None
        if field is None:
            raise RuntimeError("no step field in an open Suchverlauf")
        self.click_at(field)
        xdotool("key", "ctrl+a", *list(step), "Return")

    def history_keys(self):
        """The Suchverlauf takes the keyboard, as a player's click on it gives it."""
        found = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^%s$" % HISTORY_CAPTION_PATTERN],
                               capture_output=True, text=True).stdout.split()
        if not found:
            raise RuntimeError("no Suchverlauf on the screen")
        xdotool("windowfocus", "--sync", found[0])

    def pane_part(self, role, name=None):
        """A part of the Suchverlauf that shows: of the textbook pane when it shows, else of Velmar's."""
        pane = self.lesson_pane()
        window = self.top_level(HISTORY_CAPTION)
        for part in self.children(pane or window) if (pane or window) else []:
            if part.getRoleName() == role and (name is None or part.name == name) and self.showing(part):
                return part
        raise RuntimeError("no %s %s in the Suchverlauf" % (role, name or ""))

    def choose(self, choice):
        """The search, N and whether all solutions, through the Suchverlauf's controls as a player sets them."""
        self.history_keys()
        if "search" in choice:
            combo = self.pane_part("combo box")
            wanted, now = SEARCH_NAMES.index(shown(choice["search"])), SEARCH_NAMES.index(combo.name)
            if wanted != now:
                self.click_at(combo)  # its list opens below it
                items = self.children(self.children(combo)[0])
                self.wait_for(lambda: self.showing(items[wanted]), "the list of searches")
                self.click_at(items[wanted])
            self.wait_for(lambda: (self.lesson_pane() is None) == (wanted == 0), "the pane of %s" % choice["search"])
        if "n" in choice:
            size = self.pane_part("spin button", shown_caption("N"))
            size.queryComponent().grabFocus()
            xdotool("key", "ctrl+a", *list(str(choice["n"])), "Return")
        if "all" in choice:
            box = self.pane_part("check box", shown_caption("alle Lösungen"))
            if box.getState().contains(self.pyatspi.STATE_CHECKED) != choice["all"]:
                self.click_at(box)
        # The keys that follow go to the Suchverlauf (its list of searches took
        # the keyboard for a moment), and there to the pane, not into the field of N.
        self.history_keys()
        self.pane_part("push button", shown_caption("Schritt vor")).queryComponent().grabFocus()

    def press(self, caption):
        """A button of the textbook pane by its caption."""
        self.history_keys()
        self.click_at(self.pane_part("push button", shown_caption(caption)))

    def treeKey(self, names):
        """The keyboard's focus to the search tree, and these keys there."""
        self.history_keys()
        self.pane_part("filler", TREE).queryComponent().grabFocus()
        self.wait_for(lambda: self.pane_part("filler", TREE).getState().contains(self.pyatspi.STATE_FOCUSED),
                      "the focus on the tree")
        xdotool("key", *[key_sequence(name) for name in names.split(" ")])

    @staticmethod
    def wait_for(holds, what):
        deadline = time.monotonic() + 20  # a guard against hanging only
        while not holds():
            if time.monotonic() > deadline:
                raise RuntimeError("waited in vain for %s" % what)
            time.sleep(0.02)

    def focus(self, name):
        self.control(name).queryComponent().grabFocus()

    def open(self, what):
        assert what == "menu"
        xdotool("mousemove", "--window", self.x_window, *BACKGROUND, "click", 3)
        return self.shown_menu(besides=None)

    def shown_menu(self, besides):
        deadline = time.monotonic() + 20
        while time.monotonic() < deadline:
            self.pump()
            shown = [menu for menu in self.menus if menu != besides and self.showing(menu)]
            if shown:
                return shown[0]
            time.sleep(0.02)
        raise RuntimeError("no menu showed")

    def menu(self, path):
        """"Tempo/Sofort": an item of the context menu, through its submenus."""
        menu = self.open("menu")
        texts = path.split("/")
        for depth, text in enumerate(texts):
            items = [c for c in self.children(menu) if c.name.split("\t")[0] == text]
            if not items:
                raise RuntimeError("no item '%s' in the menu: %s" % (text, [c.name for c in self.children(menu)]))
            self.click_at(items[0])
            if depth < len(texts) - 1:
                menu = self.shown_menu(besides=menu)

    def close(self, _):
        subprocess.run([os.path.join(HERE, "xprobe.py"), "close", self.x_window], check=True)
