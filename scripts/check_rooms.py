#!/usr/bin/python3
"""Fails when a front end includes a header of the core that its row in the
table of rooms (docs/ARCHITECTURE.md) does not name. Every header of src/ui
is open to the front ends; the core's are src/view, src/model, src/window and
src/play.   Usage: check_rooms.py [PROJECT_ROOT]"""
import pathlib
import re
import sys

FRONT_ENDS = ["src/qt", "src/win32", "web/src"]
CORE = ["src/view", "src/model", "src/window", "src/play"]

root = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else pathlib.Path(__file__).resolve().parent.parent)
table = (root / "docs/ARCHITECTURE.md").read_text(encoding="utf-8")


def allowed_core_headers(room):
    for line in table.splitlines():
        cells = [cell.strip() for cell in line.strip().strip("|").split("|")]
        if len(cells) == 4 and cells[0] == "`%s`" % room:
            return set(re.findall(r"`([\w.]+\.h)`", cells[2]))
    sys.exit("the table of rooms has no row for %s" % room)


core_headers = {path.name for folder in CORE for path in (root / folder).glob("*.h")}
faults = []
for room in FRONT_ENDS:
    allowed = allowed_core_headers(room)
    for source in sorted((root / room).glob("*.[ch]*")):
        for number, line in enumerate(source.read_text(encoding="utf-8").splitlines(), 1):
            included = re.match(r'\s*#\s*include\s+"([^"]+)"', line)
            if included and included.group(1) in core_headers and included.group(1) not in allowed:
                faults.append("%s:%d: %s may not include %s" % (source.relative_to(root), number, room,
                                                               included.group(1)))
print("\n".join(faults) if faults else "every front end keeps to its room")
sys.exit(1 if faults else 0)
