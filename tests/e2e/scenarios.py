#!/usr/bin/python3
"""Plays a table of scenarios (tests/scenarios/*.json) on a desktop front end.

  scenarios.py linux TABLE.json VELMAR
      the Qt program, read through AT-SPI and driven with xdotool (in_xvfb.sh)
  scenarios.py windows TABLE.json VELMAR_EXE PROBE_EXE
      velmar.exe under wine, read and driven by the probe inside wine (in_xvfb.sh)

With VELMAR_SCENARIO_LANGUAGE=en the program starts with --sprache en, and
every text the table gives in German is checked in English, made from the
catalogue of texts (catalogue.py). Each scenario starts the program once. A check polls until it holds; the limit
only keeps a broken game from hanging the test. A check marked "stays" claims
that something does not happen: it must hold throughout a second. The format
is described in tests/scenarios/README.md; the table is held to
tests/scenarios/schema.json, and to what this runner plays, before it is played.
"""
import json
import os
import re
import sys
import time

sys.dont_write_bytecode = True  # no __pycache__ in the source tree
from catalogue import PSEUDO, unmarked, without_marks  # noqa: E402
from catalogue import shown as in_language  # noqa: E402

SCHEMA = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "scenarios", "schema.json")
PATIENCE = 120  # seconds: a guard against hanging, never a measure of speed
STAYS = 1.0
POLL = 0.02
TRACE = os.environ.get("VELMAR_SCENARIO_TRACE") is not None  # prints each step as it begins


class Failed(Exception):
    pass


def markers_match(pattern, seen):
    """"5,2 1,3 - ...": each marker's square, "-" beside the board, "*" anywhere."""
    wanted = pattern.split(" ")
    if len(wanted) != 8:
        raise Failed("a board names eight markers: '%s'" % pattern)
    return all(w in ("*", s) for w, s in zip(wanted, seen))


class Player:
    """Runs one scenario's steps on a started game."""

    def __init__(self, game, schema):
        self.game = game
        self.inputs = schema["inputs"]
        self.before_input = None  # the markers as they stood before the latest input

    def run(self, steps):
        for number, step in enumerate(steps, 1):
            if TRACE:
                print("     %7.3f %s" % (time.monotonic(), json.dumps(step, ensure_ascii=False)), flush=True)
            try:
                self.step(step)
                if PSEUDO:
                    self.all_from_the_catalogue()
            except Exception as failure:  # a check that failed, or an input or a reading that broke
                text = str(failure) or repr(failure)
                raise Failed("step %d %s: %s" % (number, json.dumps(step, ensure_ascii=False), text)) from None

    def all_from_the_catalogue(self):
        found = ["%s: %r" % (where, text) for where, text in self.game.texts() if unmarked(text)]
        if found:
            raise Failed("texts from outside the catalogue:\n       " + "\n       ".join(found))

    def step(self, step):
        if "repeat" in step:
            for _ in range(step["repeat"]):
                self.run(step["steps"])
            return
        inputs = [key for key in step if key in self.inputs]
        checks = [key for key in step if key != "stays" and key not in self.inputs]
        if inputs:
            self.before_input = self.game.markers()
            getattr(self.game, inputs[0])(shown_input(inputs[0], step[inputs[0]]))
            return
        claims = [self.claim(check, shown_check(check, step[check])) for check in checks]
        if step.get("stays", False) or step.get("markers") == "still":
            self.hold(claims)
        else:
            for claim in claims:
                self.poll(*claim)

    def claim(self, what, expected):
        """What to read, when it holds, and how to name it in a failure."""
        game = self.game
        if what == "markers" and expected == "still":
            stood = game.markers()
            return game.markers, lambda seen: seen == stood, "the markers to stand still on '%s'" % " ".join(stood)
        if what == "markers" and expected == "moved":
            before = self.before_input
            return game.markers, lambda seen: seen != before, "the markers to move from '%s'" % " ".join(before)
        if what == "ended":
            return game.ended, lambda status: status is not None and ended_well(status), "the game to end with status 0"
        holds = {
            "markers": lambda seen: markers_match(expected, seen),
            "lesson": lambda seen: history_matches(expected, seen),
            "enabled": lambda seen: sorted(seen) == sorted(expected),
            "windows": lambda seen: sorted(seen) == sorted(expected),
            "history": lambda seen: history_matches(expected, seen),
            "said": lambda seen: expected in seen,
        }.get(what, lambda seen: seen == expected)
        read = getattr(game, what)
        if PSEUDO:  # the German, marked: read as the German
            return (lambda: without_marks(read())), holds, "%s %s" % (what, json.dumps(expected, ensure_ascii=False))
        return read, holds, "%s %s" % (what, json.dumps(expected, ensure_ascii=False))

    @staticmethod
    def poll(read, holds, what):
        deadline = time.monotonic() + PATIENCE
        while True:
            seen = read()
            if holds(seen):
                return
            if time.monotonic() > deadline:
                raise Failed("waited %d s for %s, saw %s" % (PATIENCE, what, shown(seen)))
            time.sleep(POLL)

    @staticmethod
    def hold(claims):
        end = time.monotonic() + STAYS
        while True:
            for read, holds, what in claims:
                seen = read()
                if not holds(seen):
                    raise Failed("expected %s to stay, saw %s" % (what, shown(seen)))
            if time.monotonic() > end:
                return
            time.sleep(POLL * 5)


def shown_input(what, value):
    """An input as the player gives it in the language played: the menu's item by its text."""
    if what == "menu":
        return "/".join(in_language(text) for text in value.split("/"))
    if what == "stepField" and not value.isdigit():
        return in_language(value)
    return value


def shown_check(what, expected):
    """What a check expects, in the language played; in the pseudo-language the German, read without its marks."""
    if PSEUDO:
        return expected
    if what in ("status", "caption", "tempo"):
        return in_language(expected)
    if what == "said":
        name, _, said = expected.partition(": ")
        return "%s: %s" % (name, in_language(said))
    if what in ("history", "lesson"):
        fields = {}
        for field, wanted in expected.items():
            if field == "counters":
                wanted = {in_language(name): value for name, value in wanted.items()}
            elif field == "stack":
                wanted = [in_language(line) for line in wanted]
            elif isinstance(wanted, str):
                wanted = in_language(wanted)
            fields[field] = wanted
        return fields
    return expected


def history_matches(expected, seen):
    """Only the fields the check gives, and of the counters only the ones it names."""
    for field, wanted in expected.items():
        if field != "counters":
            if seen.get(field) != wanted:
                return False
            continue
        counters = seen.get("counters", {})
        unknown = [name for name in wanted if seen.get("open", True) and name not in counters]
        if unknown:
            raise Failed("the Suchverlauf has no counter %s" % unknown)
        if any(counters.get(name) != value for name, value in wanted.items()):
            return False
    return True


def link_arguments(link):
    """"damen=11,25&schritt=284", a link's words, as the desktop's options: --damen 11,25 --schritt 284;
    a word without a value is an option alone: "suche=zeilen&alle" is --suche zeilen --alle."""
    words = []
    for pair in link.split("&"):
        name, has_value, value = pair.partition("=")
        words += ["--" + name] + ([value] if has_value else [])
    return words


def ended_well(status):
    if status != 0:
        raise Failed("the game ended with status %s" % status)
    return True


def shown(value):
    if isinstance(value, list):
        return "'%s'" % " ".join(value)
    return json.dumps(value, ensure_ascii=False)


def for_this_platform(scenario, platform):
    return platform in scenario.get("platforms", ("linux", "windows", "web"))


def flat_steps(steps):
    for step in steps:
        if "repeat" in step:
            yield from flat_steps(step["steps"])
        else:
            yield step


def schema_faults(scenarios, schema):
    """Each key a table uses that the schema does not have, and each step that is
    neither one input nor one or more checks, named by its scenario."""
    faults = []

    def strangers(where, given, known):
        faults.extend("%s: '%s' is no %s key of the schema" % (where, key, known)
                      for key in given if key not in schema[known])

    def nested(steps, name):
        for step in steps:
            where = "'%s', step %s" % (name, json.dumps(step, ensure_ascii=False))
            if "repeat" in step:
                strangers(where, step, "repeat")
                nested(step.get("steps", []), name)
                continue
            strangers(where, [key for key in step if key not in schema["inputs"] + schema["checks"]], "step")
            strangers(where, step.get("history", {}), "history")
            inputs = [key for key in step if key in schema["inputs"]]
            checks = [key for key in step if key in schema["checks"]]
            if len(inputs) > 1 or (inputs and checks) or not (inputs or checks):
                faults.append("%s: a step is one input or one or more checks" % where)

    for scenario in scenarios:
        name = scenario.get("name", "?")
        strangers("'%s'" % name, scenario, "scenario")
        strangers("'%s'" % name, scenario.get("start", {}), "start")
        strangers("'%s'" % name, scenario.get("platforms", []), "platforms")
        nested(scenario.get("steps", []), name)
    return faults


def used_keys(scenario, schema):
    """What a scenario needs of a runner: (the schema's part, key)."""
    used = {("start", key) for key in scenario.get("start", {})}
    for step in flat_steps(scenario["steps"]):
        used |= {("inputs" if key in schema["inputs"] else "checks", key) for key in step if key != "stays"}
        used |= {("history", field) for field in step.get("history", {})}
    return used


def unplayed_keys(scenarios, schema, game):
    """The keys of the schema that scenarios for this platform use and this game cannot play."""
    played = {("start", key) for key in game.STARTS} | {("history", field) for field in game.HISTORY}
    played |= {(part, key) for part in ("inputs", "checks")
               for key in schema[part] if callable(getattr(game, key, None))}
    return sorted({"%s %s ('%s')" % (part, key, s["name"]) for s in scenarios for part, key in used_keys(s, schema)
                   if (part, key) not in played})


def main():
    platform, table = sys.argv[1], sys.argv[2]
    sys.dont_write_bytecode = True  # no __pycache__ in the source tree
    sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
    if platform == "linux":
        from qt_game import QtGame as Game
    elif platform == "windows":
        from wine_game import WineGame as Game
    else:
        raise SystemExit("no desktop front end '%s'" % platform)
    with open(SCHEMA, encoding="utf-8") as file:
        schema = json.load(file)
    with open(table, encoding="utf-8") as file:
        scenarios = json.load(file)["scenarios"]
    faults = schema_faults(scenarios, schema)
    if faults:
        raise SystemExit("%s does not keep to %s:\n  %s" % (table, os.path.normpath(SCHEMA), "\n  ".join(faults)))
    scenarios = [s for s in scenarios if for_this_platform(s, platform)]
    if not scenarios:
        raise SystemExit("%s has no scenario for %s" % (table, platform))
    unplayed = unplayed_keys(scenarios, schema, Game)
    if unplayed:
        raise SystemExit("%s: the %s runner does not play %s" % (table, platform, ", ".join(unplayed)))
    game = Game(*sys.argv[3:])
    failures = 0
    for scenario in scenarios:
        started = time.monotonic()
        try:
            game.start(scenario.get("start", {}))
            Player(game, schema).run(scenario["steps"])
            print("ok   %5.1f s  %s" % (time.monotonic() - started, scenario["name"]), flush=True)
        except Exception as failure:  # also a game that would not start
            failures += 1
            shot = "scenario-%s-%d.png" % (re.sub(r"\W+", "-", os.path.basename(table)), failures)
            game.screenshot(shot)
            print("FAIL %5.1f s  %s\n     %s\n     screenshot: %s\n%s" % (
                time.monotonic() - started, scenario["name"], str(failure) or repr(failure), os.path.abspath(shot),
                game.log()), flush=True)
        finally:
            game.stop()
    print("%d of %d scenarios passed" % (len(scenarios) - failures, len(scenarios)))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
