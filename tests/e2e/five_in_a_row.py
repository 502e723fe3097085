# SPDX-FileCopyrightText: 2026 The Quintora developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""A simple player for the end-to-end checks: it knows the board only as the player hears it.

The board is a dictionary from (x, y), counted from 0 at the top left, to HUMAN, COMPUTER or
EMPTY; the player attacks its own lines and blocks the computer's, nearest the centre first.
"""
HUMAN, COMPUTER, EMPTY = "your stone", "computer's stone", "empty"
DIRECTIONS = ((1, 0), (0, 1), (1, 1), (1, -1))


def cell_label(x, y):
    """The name the game gives cell (x, y) of a board of up to 26 columns: "E5"."""
    return "ABCDEFGHIJKLMNOPQRSTUVWXYZ"[x] + str(y + 1)


def empty_board(side):
    return {(x, y): EMPTY for y in range(side) for x in range(side)}


def run_length(cells, x, y, dx, dy, who):
    """Stones of who in a row through the empty cell (x, y), and how many ends are open."""
    count, open_ends = 1, 0
    for sign in (1, -1):
        cx, cy = x + sign * dx, y + sign * dy
        while cells.get((cx, cy)) == who:
            count += 1
            cx, cy = cx + sign * dx, cy + sign * dy
        if cells.get((cx, cy)) == EMPTY:
            open_ends += 1
    return count, open_ends


def value(count, open_ends):
    if count >= 5:
        return 10**7
    if open_ends == 0:
        return 0
    return (10 ** count) * (3 if open_ends == 2 else 1)


def best_cell(cells, side):
    def score(cell):
        x, y = cell
        attack = sum(value(*run_length(cells, x, y, dx, dy, HUMAN)) for dx, dy in DIRECTIONS)
        defence = sum(value(*run_length(cells, x, y, dx, dy, COMPUTER)) for dx, dy in DIRECTIONS)
        centre = -abs(x - side // 2) - abs(y - side // 2)
        return (attack * 1.1 + defence, centre)

    empty = [cell for cell, content in cells.items() if content == EMPTY]
    return max(empty, key=score)
