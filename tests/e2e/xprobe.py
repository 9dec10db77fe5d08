#!/usr/bin/python3
"""What the end-to-end tests need from X beyond xdotool: a polite close, a
click whose moment is known, and the board read from the window's pixels.

  xprobe.py close WINDOW
      sends WM_DELETE_WINDOW, as a window manager's close box does
  xprobe.py clicks WINDOW X Y [X Y ...] [close]
      clicks at each point in turn and closes the window after them, all in
      one burst, so that the game meets the later ones inside the first click's handler
  xprobe.py markers WINDOW
      prints the square of each marker 0..7 as row,col, or - when it is not on the board
  xprobe.py solve WINDOW TIMEOUT X Y [SQUARES]
      clicks at (X, Y) in the window, waits until markers 1..7 all stand on
      the board, or until the markers show SQUARES ("5,2 2,3 ...": for a
      window whose half-painted board can show eight markers on the way),
      prints the seconds that took and the markers' squares
  xprobe.py colours WINDOW
      prints the colour at each square's centre as r,g,b, row by row
  xprobe.py pixel WINDOW X Y
      prints the colour at (X, Y) in the window as r,g,b
  xprobe.py captions WINDOW LEFT TOP WIDTH HEIGHT [LEFT TOP WIDTH HEIGHT ...]
      prints, for each rectangle, a fingerprint of its dark pixels (text and
      black lines), or - when it has none, as a disabled or hidden button
  xprobe.py text-lines WINDOW LEFT TOP WIDTH HEIGHT [OTHER_THAN]
      where the rectangle's text lies, in its own coordinates: the runs of
      rows that have any, as FIRST-LAST joined by commas (one run for each
      line of text that blank rows part), then the columns they span as
      FIRST-LAST, and a fingerprint of its pixels; or - when it has none.
      With OTHER_THAN, once that has changed and reads the same twice, so
      that no paint is caught halfway (within 20 s, else "timeout ...")
  xprobe.py class WINDOW
      prints the window's class, the second part of WM_CLASS
  xprobe.py changes WINDOW TIMEOUT X Y LEFT TOP WIDTH HEIGHT
      clicks at (X, Y) in the window and prints the seconds until the pixels
      of the rectangle differ from what they were before the click
"""
import collections
import sys
import time
import zlib

from Xlib import X, display, protocol
from Xlib.ext import xtest

# Marker fills, marker 0 first; squares' centres are 101 + 33 * column, 32 + 33 * row.
MARKER_FILLS = [(255, 255, 255), (255, 255, 0), (255, 128, 0), (255, 0, 0),
                (0, 255, 0), (0, 255, 255), (0, 0, 192), (0, 0, 0)]
LIGHT = (255, 255, 255)


def centre(row, column):
    return 101 + 33 * column, 32 + 33 * row


class Picture:
    """The window's pixels, read once."""

    def __init__(self, window):
        geometry = window.get_geometry()
        self.width = geometry.width
        self.data = window.get_image(0, 0, geometry.width, geometry.height, X.ZPixmap, 0xFFFFFFFF).data

    def colour(self, x, y):
        offset = (y * self.width + x) * 4
        blue, green, red = self.data[offset], self.data[offset + 1], self.data[offset + 2]
        return red, green, blue


def caption(picture, left, top, width, height):
    """Black text and lines, not the grey of a disabled caption nor a button's border or focus frame."""
    dark = [(x, y) for y in range(top, top + height) for x in range(left, left + width)
            if max(picture.colour(x, y)) < 110]
    return "%08x" % zlib.crc32(repr(dark).encode()) if dark else "-"


def text_lines(window, left, top, width, height):
    """Runs of rows with text, and the columns they span. Text is any pixel
    off the background, the rectangle's commonest colour: a smoothed glyph's
    grey pixels join its parts, as the tail of a "g" to its bowl."""
    data = window.get_image(left, top, width, height, X.ZPixmap, 0xFFFFFFFF).data
    pixels = {(x, y): tuple(data[(y * width + x) * 4:(y * width + x) * 4 + 3])
              for y in range(height) for x in range(width)}
    background = collections.Counter(pixels.values()).most_common(1)[0][0]
    ink = sorted(place for place, colour in pixels.items() if colour != background)
    if not ink:
        return "-"
    rows = sorted({y for _, y in ink})
    runs = [[rows[0], rows[0]]]
    for row in rows[1:]:
        if row == runs[-1][1] + 1:
            runs[-1][1] = row
        else:
            runs.append([row, row])
    columns = [x for x, _ in ink]
    return "%s %d-%d %08x" % (",".join("%d-%d" % tuple(run) for run in runs), min(columns), max(columns),
                              zlib.crc32(repr(ink).encode()))


def outlined(picture, x, y):
    """A dark outline crosses the row left and right of x: a disc is drawn there."""
    dark = [dx for dx in range(-10, 11) if sum(picture.colour(x + dx, y)) < 300]
    return bool(dark) and min(dark) < 0 < max(dark)


def markers(window):
    """Marker i's square, or None. The white marker on a white square shows by its dark outline."""
    picture = Picture(window)
    squares = [None] * 8
    for row in range(8):
        for column in range(8):
            x, y = centre(row, column)
            colour = picture.colour(x, y)
            if colour == LIGHT:
                if any(outlined(picture, x, y + dy) for dy in range(-1, 5)):
                    squares[0] = (row, column)
            elif colour in MARKER_FILLS:
                squares[MARKER_FILLS.index(colour)] = (row, column)
    return squares


def click(x, window, click_x, click_y):
    origin = window.translate_coords(x.screen().root, 0, 0)  # the screen's corner, seen from the window
    xtest.fake_input(x, X.MotionNotify, x=click_x - origin.x, y=click_y - origin.y)
    xtest.fake_input(x, X.ButtonPress, 1)
    xtest.fake_input(x, X.ButtonRelease, 1)


def close(x, window):
    protocols = x.intern_atom("WM_PROTOCOLS")
    delete = x.intern_atom("WM_DELETE_WINDOW")
    event = protocol.event.ClientMessage(window=window, client_type=protocols,
                                         data=(32, [delete, X.CurrentTime, 0, 0, 0]))
    window.send_event(event, event_mask=X.NoEventMask)


def describe(squares):
    return " ".join("-" if s is None else "%d,%d" % s for s in squares)


def main():
    command, window_id = sys.argv[1], int(sys.argv[2], 0)
    x = display.Display()
    window = x.create_resource_object("window", window_id)
    # Sync, not just flush, before leaving: the X server drops what it has not
    # yet handled of a client that hangs up, and a busy server may not have.
    if command == "close":
        close(x, window)
        x.sync()
    elif command == "clicks":
        points = [int(value) for value in sys.argv[3:] if value != "close"]
        for i in range(0, len(points), 2):
            click(x, window, points[i], points[i + 1])
        if sys.argv[-1] == "close":
            close(x, window)
        x.sync()
    elif command == "markers":
        print(describe(markers(window)))
    elif command == "solve":
        timeout, click_x, click_y = float(sys.argv[3]), int(sys.argv[4]), int(sys.argv[5])
        wanted = sys.argv[6] if len(sys.argv) > 6 else None
        click(x, window, click_x, click_y)
        x.sync()
        clicked = time.monotonic()
        while time.monotonic() - clicked < timeout:
            squares = markers(window)
            if describe(squares) == wanted or (wanted is None and all(square is not None for square in squares[1:])):
                print("%.3f %s" % (time.monotonic() - clicked, describe(squares)))
                return 0
            time.sleep(0.002)
        print("timeout %s" % describe(markers(window)))
        return 1
    elif command == "colours":
        picture = Picture(window)
        print(" ".join("%d,%d,%d" % picture.colour(*centre(row, column)) for row in range(8) for column in range(8)))
    elif command == "pixel":
        print("%d,%d,%d" % Picture(window).colour(int(sys.argv[3]), int(sys.argv[4])))
    elif command == "captions":
        picture = Picture(window)
        rects = [int(value) for value in sys.argv[3:]]
        print(" ".join(caption(picture, *rects[i:i + 4]) for i in range(0, len(rects), 4)))
    elif command == "text-lines":
        rect = [int(value) for value in sys.argv[3:7]]
        now = text_lines(window, *rect)
        if len(sys.argv) > 7:
            before, start = None, time.monotonic()
            while now == sys.argv[7] or now != before:
                if time.monotonic() - start > 20:
                    print("timeout %s" % now)
                    return 1
                time.sleep(0.02)
                before, now = now, text_lines(window, *rect)
        print(now)
    elif command == "class":
        print(window.get_wm_class()[1])
    elif command == "changes":
        timeout, click_x, click_y = float(sys.argv[3]), int(sys.argv[4]), int(sys.argv[5])
        left, top, width, height = (int(value) for value in sys.argv[6:10])
        before = window.get_image(left, top, width, height, X.ZPixmap, 0xFFFFFFFF).data
        click(x, window, click_x, click_y)
        x.sync()
        clicked = time.monotonic()
        while time.monotonic() - clicked < timeout:
            if window.get_image(left, top, width, height, X.ZPixmap, 0xFFFFFFFF).data != before:
                print("%.3f" % (time.monotonic() - clicked))
                return 0
            time.sleep(0.001)
        print("timeout")
        return 1
    else:
        print(__doc__, file=sys.stderr)
        return 2
    return 0


if __name__ == "__main__":
    sys.exit(main())
