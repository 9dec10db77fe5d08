"""velmar.exe under wine as the scenarios play it: the probe inside wine
starts the game, reads its windows and plays the mouse and the keys. One
probe answers one scenario's commands, a line each, so that wine starts a
program only twice a scenario."""
import atexit
import os
import re
import subprocess

from catalogue import LANGUAGE, language_arguments, shown, shown_pattern
from scenarios import link_arguments

WINE = "/usr/lib/wine/wine64"
WINESERVER = "/usr/lib/wine/wineserver"
HERE = os.path.dirname(os.path.abspath(__file__))
# The game's texts in the language played.
TEMPO_TIP = shown_pattern("Tempo der Suche: %1. Die rechte Maustaste ändert es.")
MAIN_CAPTION_PATTERN = re.sub(r"([][.^$*+?(){}|\\])", r"\\\1", shown("Velmar - Problem"))  # for xdotool


def dos_path(path):
    """Wine's drive Z: is the root of the Unix file system."""
    return "Z:" + os.path.abspath(path).replace("/", "\\")


class WineGame:
    STARTS = ("tempo", "seed", "link")
    HISTORY = ("open", "state", "notice", "line", "reason", "counters", "stack")
    LESSON = ("title", "state", "position", "notice", "line", "reason", "counters", "stack", "tree")

    def __init__(self, game_exe, probe_exe):
        if "WINEPREFIX" not in os.environ:
            raise SystemExit("set WINEPREFIX to the wine prefix of the tests")
        os.environ.setdefault("WINEDEBUG", "-all")
        self.game_exe = dos_path(game_exe)
        self.probe_exe = probe_exe
        self.probe = None
        # A server left from a run without this X server would serve a display
        # that is gone; this run's own goes with the X server.
        subprocess.run([WINESERVER, "-w"])
        atexit.register(subprocess.run, [WINESERVER, "-k"])

    def ask(self, *fields):
        """The probe's answer to one command, its lines without the closing "= ok"."""
        self.probe.stdin.write("\t".join(str(f) for f in fields) + "\n")
        self.probe.stdin.flush()
        lines = []
        while True:
            line = self.probe.stdout.readline()
            if not line:
                raise RuntimeError("the probe ended at '%s'" % " ".join(str(f) for f in fields))
            line = line.rstrip("\r\n")
            if line == "= ok":
                return lines
            if line.startswith("= error: "):
                raise RuntimeError(line[len("= error: "):])
            lines.append(line)

    def read(self, *fields):
        return "\n".join(self.ask(*fields))

    # The program -------------------------------------------------------------

    def start(self, options):
        # The game the probe starts inherits its environment, and with it the scenario's seed.
        env = dict(os.environ, VELMAR_LANGUAGE=LANGUAGE)  # the probe reads the game's texts in it
        if "seed" in options:
            env["VELMAR_RANDOM_SEED"] = str(options["seed"])
        # The pointer off the game's windows: over a square it would change the status line.
        subprocess.run(["xdotool", "mousemove", "0", "0"], check=True)
        self.probe = subprocess.Popen([WINE, self.probe_exe, "serve"], stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                      text=True, encoding="utf-8", env=env)
        # Kept settings would carry one scenario's tempo or Suchverlauf into the next.
        self.ask("start", self.game_exe, "--keine-einstellungen", *language_arguments(),
                 *(["--tempo", options["tempo"]] if "tempo" in options else []),
                 *(link_arguments(options["link"]) if "link" in options else []))

    def stop(self):
        if self.probe is not None:
            try:
                self.ask("quit")
            except Exception:
                pass
            self.probe.stdin.close()
            self.probe.wait(timeout=30)
            self.probe = None

    def log(self):
        return ""

    def screenshot(self, path):
        subprocess.run(["import", "-window", "root", "-depth", "8", path])

    # Reading -----------------------------------------------------------------

    def status(self):
        return self.read("status")

    def markers(self):
        return self.read("markers").split(" ")

    def enabled(self):
        return self.read("enabled").split()

    def caption(self):
        return self.read("text", "cmdStart")

    def tempo(self):
        tip = TEMPO_TIP.match(self.read("tooltip", "cmdStart"))
        return tip[1] if tip else None

    def windows(self):
        return self.read("windows").split() + (["Suchverlauf"] if self.history_open() else [])

    def history_open(self):
        return self.read("history-state") == "open"

    def history(self):
        """The Suchverlauf as the scenarios check it."""
        if not self.history_open():
            return {"open": False}
        counters = [line.split("\t") for line in self.ask("history-counters")]
        return {
            "open": True,
            "state": self.read("history-text", "state"),
            "notice": self.read("history-text", "notice"),
            "line": self.read("history-code"),
            "reason": self.read("history-text", "why"),
            "counters": {name: "%s %s" % (run, since_neu) for name, run, since_neu in counters},
            "stack": self.ask("history-stack"),
        }

    def lesson(self):
        """The textbook pane as the scenarios check it; {"open": False} while it does not show."""
        if not self.history_open() or self.read("lesson-shown") != "shown":
            return {"open": False}
        counters = [line.split("\t") for line in self.ask("lesson-rows", "counters") if "\t" in line]
        return {
            "title": self.read("lesson-text", "title"),
            "state": self.read("lesson-text", "state"),
            "position": self.read("lesson-text", "position"),
            "notice": self.read("lesson-text", "notice"),
            "line": self.read("lesson-code").strip(),
            "reason": self.read("lesson-text", "why"),
            "counters": {name: value for name, value in counters},
            "stack": self.ask("lesson-lines", "stack"),
            "tree": self.read("lesson-text", "tree"),
        }

    def texts(self):
        """Every text of the game's windows shown, with where it is."""
        return [tuple(line.split("\t", 1)) for line in self.ask("texts") if "\t" in line]

    def ended(self):
        answer = self.read("ended")
        return None if answer == "running" else int(answer)

    # Input -------------------------------------------------------------------

    def click(self, name):
        self.ask("click", name)

    def dblclick(self, name):
        self.ask("dblclick", name)

    def square(self, where):
        self.ask("click-square", *where.split(","))

    def hover(self, where):
        self.ask("move-to-square", *where.split(","))

    def key(self, names):
        self.ask("key", *names.split(" "))

    def stepField(self, step):
        """Types a step into the Suchverlauf's step field over what it holds, and Return."""
        self.ask("history-click", "step")
        self.ask("history-key", "Home", "Shift+End", *list(step), "Return")

    def choose(self, choice):
        """The search first, then N, then the goal, through the Suchverlauf's controls."""
        if "search" in choice:
            self.ask("choose", "search", choice["search"])
        if "n" in choice:
            self.ask("choose", "n", choice["n"])
        if "all" in choice:
            self.ask("choose", "all", "true" if choice["all"] else "false")

    def press(self, caption):
        self.ask("press", caption)

    def treeKey(self, names):
        self.ask("tree-key", *names.split(" "))

    def focus(self, name):
        self.ask("focus", name)

    def open(self, what):
        assert what == "menu"
        self.ask("open-menu")

    def menu(self, path):
        self.ask("menu", path)

    def close(self, _):
        """The close box, through X as a window manager closes a window."""
        window = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^%s$" % MAIN_CAPTION_PATTERN],
                                capture_output=True, text=True).stdout.split()
        subprocess.run([os.path.join(HERE, "xprobe.py"), "close", window[0]], check=True)
