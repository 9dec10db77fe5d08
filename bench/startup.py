#!/usr/bin/python3
"""How fast the game starts and how much memory it takes, beside an empty
window of its size (run it inside tests/e2e/in_xvfb.sh):

  tests/e2e/in_xvfb.sh bench/startup.py build/bench/bench/velmar_empty_window build/bench/src/velmar [N]

Each program is a command line, so the Windows program goes through wine
(bench/wine_start_up.sh does that).

Starts the two programs alternately, N times each (15 unless told) after one
start each that is not counted, and takes the time from the launch until the
program's top-level window is mapped (MapNotify on the root window) and until
its first frame reaches the screen (the first damage inside the window after
the map: work moved behind the map shows there). Then it closes the window
as a window manager's close box does and takes the program's peak resident
memory from the kernel when it ends.
"""
import os
import select
import shlex
import signal
import statistics
import sys
import tempfile
import time

from Xlib import X, display, protocol
from Xlib.ext import damage

TIMEOUT = 20.0


def spawn(command):
    quiet = [(os.POSIX_SPAWN_OPEN, fd, os.devnull, os.O_WRONLY, 0) for fd in (1, 2)]
    return os.posix_spawnp(command[0], command, os.environ, file_actions=quiet)


def next_event(screen, deadline, what):
    while time.monotonic() < deadline:
        if screen.pending_events():
            return screen.next_event()
        select.select([screen.fileno()], [], [], 0.1)
    raise SystemExit(f'{what} within {TIMEOUT:.0f} s')


def mapped_window(screen, pid):
    """The first window of process pid that is mapped on the root window, and when."""
    pid_atom = screen.intern_atom('_NET_WM_PID')
    deadline = time.monotonic() + TIMEOUT
    while True:
        event = next_event(screen, deadline, f'no window of process {pid} was mapped')
        if event.type != X.MapNotify:
            continue
        mapped_at = time.perf_counter()
        owner = event.window.get_full_property(pid_atom, X.AnyPropertyType)
        if owner is not None and owner.value[0] == pid:
            return event.window, mapped_at


def first_frame(screen, window):
    """When the first pixels are drawn inside the window."""
    place = window.get_geometry()
    deadline = time.monotonic() + TIMEOUT
    while True:
        event = next_event(screen, deadline, 'the window was not drawn')
        if event.type != screen.extension_event.DamageNotify:
            continue
        area = event.area
        if (area.x < place.x + place.width and place.x < area.x + area.width and
                area.y < place.y + place.height and place.y < area.y + area.height):
            return time.perf_counter()


def close(screen, window):
    protocols = screen.intern_atom('WM_PROTOCOLS')
    delete = screen.intern_atom('WM_DELETE_WINDOW')
    message = protocol.event.ClientMessage(window=window, client_type=protocols,
                                           data=(32, [delete, X.CurrentTime, 0, 0, 0]))
    window.send_event(message)
    screen.flush()


def peak_memory_kib(pid):
    """Waits for the program's end; kills it when it does not end by itself."""
    deadline = time.monotonic() + TIMEOUT
    while time.monotonic() < deadline:
        ended, _, usage = os.wait4(pid, os.WNOHANG)
        if ended == pid:
            return usage.ru_maxrss
        time.sleep(0.005)
    os.kill(pid, signal.SIGKILL)
    raise SystemExit(f'process {pid} did not end within {TIMEOUT:.0f} s of its close')


def start(screen, program):
    """Milliseconds from launch to the mapped window and to its first frame, and the peak memory in KiB."""
    screen.sync()
    while screen.pending_events():
        screen.next_event()
    launched_at = time.perf_counter()
    pid = spawn(shlex.split(program))
    window, mapped_at = mapped_window(screen, pid)
    drawn_at = first_frame(screen, window)
    close(screen, window)
    return (mapped_at - launched_at) * 1000, (drawn_at - launched_at) * 1000, peak_memory_kib(pid)


def main():
    if len(sys.argv) not in (3, 4):
        raise SystemExit(__doc__)
    programs = sys.argv[1:3]
    runs = int(sys.argv[3]) if len(sys.argv) == 4 else 15
    os.environ.setdefault('XDG_RUNTIME_DIR', tempfile.mkdtemp())  # private, or Qt warns
    try:  # read each event when it comes, not when a busy program leaves a core free; the programs keep nice 0
        os.sched_setscheduler(0, os.SCHED_OTHER | os.SCHED_RESET_ON_FORK, os.sched_param(0))
        os.nice(-10)
    except PermissionError:
        pass
    screen = display.Display()
    root = screen.screen().root
    root.change_attributes(event_mask=X.SubstructureNotifyMask)
    screen.damage_query_version()  # the server serves no damage to a client that has not asked
    root.damage_create(damage.DamageReportRawRectangles)  # every drawing on the screen
    for program in programs:
        start(screen, program)  # fills the file cache
    results = {program: [] for program in programs}
    for _ in range(runs):
        for program in programs:
            results[program].append(start(screen, program))

    rows = []
    for program in programs:
        mapped, drawn, memory = zip(*results[program])
        name = os.path.basename(shlex.split(program)[-1])
        rows.append((name, statistics.median(mapped), min(mapped), statistics.median(drawn),
                     statistics.median(memory) / 1024))
    print(f'{runs} starts each; peak resident memory: the median of the starts')
    print(f'{"":22}{"mapped: median":>16}{"fastest":>10}{"first frame":>14}{"peak memory":>14}')
    for name, median, fastest, drawn, memory in rows:
        print(f'{name:22}{median:>13.1f} ms{fastest:>7.1f} ms{drawn:>11.1f} ms{memory:>10.1f} MiB')
    (_, *base), (_, *game) = rows
    ratios = [ours / theirs for ours, theirs in zip(game, base)]
    print(f'{"ratio":22}{ratios[0]:>16.2f}{ratios[1]:>10.2f}{ratios[2]:>14.2f}{ratios[3]:>14.2f}')


if __name__ == '__main__':
    main()
