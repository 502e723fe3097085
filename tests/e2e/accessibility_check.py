# SPDX-FileCopyrightText: 2026 The Quintora developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""Plays a game through the accessibility bus and the keyboard alone, as a blind player would.

Run by accessibility.sh inside a private session bus and X server, while the game runs. It reads
the board only through the cells' names, moves the cursor with the arrow keys and plays with
Space; it checks the titles and their menus from the keyboard, the move number, the focus that
follows the computer's reply and the news of the game's end.
"""
import subprocess
import sys
import time
import warnings

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

from five_in_a_row import COMPUTER, EMPTY, HUMAN, best_cell  # noqa: E402

# This Debian's bindings offer only the action calls that newer ones call deprecated.
warnings.filterwarnings("ignore", category=DeprecationWarning)
Atspi.init()

SIDE = 10
focused_names = []


def fail(message):
    print("FAIL: " + message, file=sys.stderr)
    sys.exit(1)


def pump(seconds):
    """Lets the events that arrived reach the listener."""
    context = GLib.MainContext.default()
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        while context.pending():
            context.iteration(False)
        time.sleep(0.02)


def on_focus(event):
    if event.detail1 == 1 and event.source is not None:
        focused_names.append(event.source.get_name())


def find_application():
    desktop = Atspi.get_desktop(0)
    for _ in range(150):
        for i in range(desktop.get_child_count()):
            app = desktop.get_child_at_index(i)
            if app is not None and app.get_name().lower() == "quintora":
                return app
        time.sleep(0.1)
    fail("no application named Quintora on the accessibility bus")


def is_grid(node):
    return "Table" in node.get_interfaces()


def descendants(node, depth=0):
    """Everything under node but the cells of grids."""
    yield node
    if depth > 6 or is_grid(node):
        return
    for i in range(node.get_child_count()):
        child = node.get_child_at_index(i)
        if child is not None:
            yield from descendants(child, depth + 1)


def key(*names):
    subprocess.run(["xdotool", "key", "--delay", "60", *names], check=True)
    pump(0.15)


def read_board(table):
    cells = {}
    for y in range(SIDE):
        for x in range(SIDE):
            name = table.get_accessible_at(y, x).get_name()
            label, _, content = name.partition(", ")
            expected = "ABCDEFGHIJ"[x] + str(y + 1)
            if label != expected or content not in (HUMAN, COMPUTER, EMPTY):
                fail(f"cell {expected} is named {name!r}")
            cells[(x, y)] = content
    return cells


def focused_cell(table):
    for y in range(SIDE):
        for x in range(SIDE):
            if table.get_accessible_at(y, x).get_state_set().contains(Atspi.StateType.FOCUSED):
                return x, y
    fail("no cell of the board has the focus")


def move_cursor(table, target):
    x, y = focused_cell(table)
    tx, ty = target
    steps = (["Right"] * (tx - x) + ["Left"] * (x - tx) + ["Down"] * (ty - y) + ["Up"] * (y - ty))
    if steps:
        key(*steps)
    if focused_cell(table) != target:
        fail(f"the cursor went to {focused_cell(table)}, not {target}")


def main():
    app = find_application()
    nodes = list(descendants(app))
    buttons = {n.get_name() for n in nodes if n.get_role() == Atspi.Role.PUSH_BUTTON}
    for title in ("Game", "Options", "Help"):
        if title not in buttons:
            fail(f"no push button {title!r}; found {sorted(buttons)}")
    # A pane with the table interface: screen readers read a table's whole row on each change.
    tables = [n for n in nodes if n.get_role() == Atspi.Role.PANEL and is_grid(n) and n.get_name() == "Board"]
    if not tables:
        fail("no grid named Board")
    table = tables[0]
    if table.get_n_rows() != SIDE or table.get_n_columns() != SIDE:
        fail(f"the board has {table.get_n_rows()} x {table.get_n_columns()} cells")

    listener = Atspi.EventListener.new(on_focus)
    listener.register("object:state-changed:focused")
    check_menus(nodes)

    # Beginner level, then the cursor to the centre: keys only from here on.
    key("ctrl+F1")
    key("Home")
    if focused_cell(table) != (4, 4):
        fail("Home does not put the cursor at the centre")

    for game in range(1, 6):
        for turn in range(SIDE * SIDE):
            cells = read_board(table)
            target = best_cell(cells, SIDE)
            move_cursor(table, target)
            del focused_names[:]
            key("space")
            pump(0.3)
            after = read_board(table)
            if after[target] != HUMAN:
                fail(f"Space did not play at {target}")
            description = table.get_description()
            if description == "Five in a row: you win!":
                print(f"won game {game} after {turn + 1} turns")
                check_end(app, table, turn + 1)
                return
            # The computer's last stone comes first in the news of its five or of a full board.
            if "Five in a row" in description or "The board is full" in description:
                print(f"game {game} ended: {description}")
                break
            replies = [c for c in after if after[c] == COMPUTER and cells[c] != COMPUTER]
            if len(replies) != 1:
                fail(f"{len(replies)} new stones of the computer after turn {turn + 1}")
            reply = replies[0]
            reply_name = table.get_accessible_at(reply[1], reply[0]).get_name()
            if reply_name not in focused_names:
                fail(f"the reply {reply_name!r} did not take the focus; focus went to {focused_names}")
            if focused_cell(table) != reply:
                fail("the cursor does not follow the computer's reply")
        key("F2")
        key("Home")
    fail("no game won in five")


def expect_focus(what, starts_with):
    if not any(name.startswith(starts_with) for name in focused_names):
        fail(f"{what}: no item {starts_with!r} took the focus; focus went to {focused_names}")
    del focused_names[:]


def check_menus(nodes):
    """The titles' menus open from the keyboard and from a screen reader's press, as a menu bar's do."""
    del focused_names[:]
    key("F10")
    expect_focus("F10", "New game")
    key("Right")
    expect_focus("Right to the Options menu", "Language")
    key("Right")
    expect_focus("Right into the language submenu", "Deutsch")
    key("Right")
    expect_focus("Right to the Help menu", "Help")
    key("Escape")
    game_title = next(n for n in nodes if n.get_role() == Atspi.Role.PUSH_BUTTON and n.get_name() == "Game")
    if Atspi.Action.get_n_actions(game_title) < 1 or Atspi.Action.get_action_name(game_title, 0).lower() != "press":
        fail("the Game title has no press action")
    Atspi.Action.do_action(game_title, 0)
    pump(0.3)
    # Opened as by a click, the menu has no chosen item until the first arrow key.
    key("Down")
    expect_focus("pressing the Game title", "New game")
    key("Escape")


def check_end(app, table, turns):
    band = [n for n in descendants(app) if n.get_name() == f"Move {turns}"]
    if not band:
        fail(f"the move number does not read 'Move {turns}'")
    # A finished game takes no stone: Space on an empty cell changes nothing.
    before = read_board(table)
    empty = next(c for c, content in before.items() if content == EMPTY)
    move_cursor(table, empty)
    key("space")
    if read_board(table) != before:
        fail("a finished game took a stone")


if __name__ == "__main__":
    main()
