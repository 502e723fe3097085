# SPDX-FileCopyrightText: 2026 The Quintora developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""Plays a game by keys and listens to what Orca says, as a blind player would.

Run by orca.sh while the game and Orca run; the argument is the file where speech-dispatcher
writes each utterance it speaks, one a line. The board is known only from what is heard: the
computer's replies are taken from the news Orca reads. Every wait has a deadline.
"""
import re
import subprocess
import sys
import time

from five_in_a_row import COMPUTER, EMPTY, HUMAN, best_cell, cell_label, empty_board

SIDE = 10
CENTRE = ((SIDE - 1) // 2, (SIDE - 1) // 2)
CELL = re.compile(r"^([A-Z]+)(\d+), (your stone|computer's stone|empty)\.?$")
REPLY = re.compile(r"The computer played ([A-Z])(\d+)\.")


def fail(message):
    print("FAIL: " + message, file=sys.stderr)
    sys.exit(1)


class Speech:
    """What Orca said, read from the speech file as it grows."""

    def __init__(self, path):
        self.path = path
        self.offset = 0
        self.heard = []  # every utterance, for the report
        self.partial = ""

    def _read(self):
        try:
            with open(self.path, encoding="utf-8", errors="replace") as log:
                log.seek(self.offset)
                chunk = log.read()
                self.offset = log.tell()
        except FileNotFoundError:
            return []
        lines = (self.partial + chunk).split("\n")
        self.partial = lines.pop()
        found = [line.strip() for line in lines if line.strip()]
        self.heard.extend(found)
        return found

    def forget(self):
        """Drops what was said so far, so that the next wait hears only new speech."""
        time.sleep(0.2)
        self._read()

    def until(self, wanted, seconds=12, what=""):
        """Everything said until an utterance containing one of wanted; fails at the deadline."""
        wanted = [wanted] if isinstance(wanted, str) else wanted
        said = []
        end = time.monotonic() + seconds
        while time.monotonic() < end:
            said.extend(self._read())
            if any(w in s for s in said for w in wanted):
                return said
            time.sleep(0.05)
        fail(f"{what or wanted}: Orca did not say {wanted!r}; it said {said!r}")

    def next(self, seconds=12, what=""):
        """The next things said, whatever they are; fails when nothing is said by the deadline."""
        end = time.monotonic() + seconds
        while time.monotonic() < end:
            said = self._read()
            if said:
                return said + self.settle()
            time.sleep(0.05)
        fail(f"{what}: Orca said nothing")

    def settle(self, quiet=0.7, seconds=8):
        """Everything said until Orca has been quiet for a while."""
        said = []
        end = time.monotonic() + seconds
        last = time.monotonic()
        while time.monotonic() < end and time.monotonic() - last < quiet:
            new = self._read()
            if new:
                said.extend(new)
                last = time.monotonic()
            time.sleep(0.05)
        return said


def key(*names):
    subprocess.run(["xdotool", "key", "--delay", "80", *names], check=True, timeout=20)


def cells_in(said):
    return [s for s in said if CELL.match(s)]


def expect_cell_alone(speech, keyname, label, content=None):
    """A cursor key: Orca names the cell reached, and no other cell of its row."""
    speech.forget()
    key(keyname)
    said = speech.until(label + ", ", what=f"{keyname} to {label}")
    said += speech.settle(quiet=0.3, seconds=3)
    cells = cells_in(said)
    if len(cells) != 1 or not cells[0].startswith(label + ", "):
        fail(f"{keyname} to {label}: Orca read {cells!r}, not the one cell")
    if content is not None and CELL.match(cells[0]).group(3) != content:
        fail(f"{label} is read as {cells[0]!r}, not {content!r}")


def say_once(speech, keys, wanted, what):
    speech.forget()
    key(*keys)
    said = speech.until(wanted, what=what)
    said += speech.settle()
    count = sum(1 for s in said if wanted in s)
    if count != 1:
        fail(f"{what}: {wanted!r} was said {count} times: {said!r}")
    return said


def move_cursor(speech, cursor, target, board, step_by_step):
    """Arrow keys from cursor to target. Step by step, each key must name its one cell; else
    the keys go at once and whatever Orca reads must be cells of the way, ending at target."""
    x, y = cursor
    steps, way = [], []
    while (x, y) != target:
        tx, ty = target
        if x != tx:
            step, x = ("Right", x + 1) if tx > x else ("Left", x - 1)
        else:
            step, y = ("Down", y + 1) if ty > y else ("Up", y - 1)
        steps.append(step)
        way.append((x, y))
    if step_by_step:
        for step, cell in zip(steps, way):
            expect_cell_alone(speech, step, cell_label(*cell), board[cell])
    elif steps:
        speech.forget()
        key(*steps)
        label = cell_label(*target)
        said = speech.until(label + ", ", what=f"the way to {label}")
        said += speech.settle(quiet=0.3, seconds=3)
        names = {cell_label(*cell) for cell in way}
        strays = [c for c in cells_in(said) if c.partition(",")[0] not in names]
        if strays or not cells_in(said)[-1].startswith(label + ", "):
            fail(f"on the way to {label} Orca read {cells_in(said)!r}")
    return target


def read_dialog(speech, menu_keys, item, contents, by_tab):
    """Opens a dialog from the Game menu with F10 and menu_keys, then Enter: Orca must read
    every one of contents as it opens and by_tab on Tab. Escape closes it."""
    speech.forget()
    key("F10", *menu_keys)
    speech.until(item, what=f"the {item} item")
    speech.settle()
    key("Return")
    said = speech.until(contents[0], what=f"the {item} window")
    said += speech.settle()
    missing = [wanted for wanted in contents if wanted not in " ".join(said)]
    if missing:
        fail(f"the {item} window does not read {missing!r}: {said!r}")
    speech.forget()
    key("Tab")
    said = speech.next(what=f"Tab in the {item} window")
    if by_tab not in " ".join(said):
        fail(f"Tab in the {item} window does not read {by_tab!r}: {said!r}")
    key("Escape")
    speech.settle()


def play_game(speech, board, cursor):
    """Plays until the player's five, starting a new game after each one lost, five games at
    most (the beginner's moves differ from game to game and now and then beat this player);
    the cursor starts at cursor. Returns the turns of the game won."""
    for game in range(1, 6):
        turns = play_one_game(speech, board, cursor, first=game == 1)
        if turns is not None:
            return turns
        speech.forget()
        key("F2")
        speech.until("New game", what="F2 after a lost game")
        speech.settle()
        # Home puts the cursor in the centre; it is quiet when the cursor is there already.
        key("Home")
        speech.settle()
        board.update(empty_board(SIDE))
        cursor = CENTRE
    fail("no game won in five")


def play_one_game(speech, board, cursor, first):
    """One game from an empty board: the turns played when the player made five, None when the
    computer did or the board filled up."""
    for turn in range(1, SIDE * SIDE // 2):
        target = best_cell(board, SIDE)
        # The first turns listen to every key; later ones only to where the keys lead.
        cursor = move_cursor(speech, cursor, target, board, step_by_step=turn <= 3)
        speech.forget()
        key("space")
        said = speech.until(["The computer played", "Five in a row", "The board is full"],
                            what=f"Space on {cell_label(*target)}")
        said += speech.settle()
        board[target] = HUMAN
        if any("Five in a row: you win!" in s for s in said):
            print(f"won after {turn} turns")
            return turn
        if any("Five in a row" in s or "The board is full" in s for s in said):
            print(f"the game ended without the player's five: {said!r}")
            return None
        replies = [REPLY.search(s) for s in said if REPLY.search(s)]
        if len(replies) != 1:
            fail(f"the reply was announced {len(replies)} times: {said!r}")
        reply = (ord(replies[0].group(1)) - ord("A"), int(replies[0].group(2)) - 1)
        board[reply] = COMPUTER
        cells = cells_in(said)
        if [c.rstrip(".") for c in cells] != [cell_label(*reply) + ", computer's stone"]:
            fail(f"after the reply Orca read the cells {cells!r}")
        cursor = reply
        if first and turn == 1:
            # The cursor waits on the reply: a stone there is refused, and the player hears why.
            say_once(speech, ["space"], cell_label(*reply) + " is taken.", "Space on the reply")
    return None


def main():
    speech = Speech(sys.argv[1])
    speech.until(", empty", what="the window takes the focus")
    speech.settle()

    # Beginner level starts a new game, which is news.
    say_once(speech, ["ctrl+F1"], "New game", "Ctrl+F1")
    board = empty_board(SIDE)
    # The first arrow shows the cursor in the centre, the second moves it.
    key("Right")
    speech.settle()
    expect_cell_alone(speech, "Right", "F5", EMPTY)
    cursor = (5, 4)

    # The hint and a cell that is taken are told; the move number on request.
    speech.forget()
    key("h")
    said = speech.until("Hint: ", what="H")
    said += speech.settle()
    if sum(1 for s in said if "Hint: " in s) != 1:
        fail(f"the hint was said more than once: {said!r}")

    turns = play_game(speech, board, cursor)
    say_once(speech, ["m"], f"Move {turns}", "M for the move number")
    say_once(speech, ["space"], "The game is over.", "Space after the five")
    # Undo takes back the winning stone alone; Redo puts it back, and the five with it.
    say_once(speech, ["ctrl+z"], "Turn taken back.", "Ctrl+Z")
    said = say_once(speech, ["shift+ctrl+z"], "Turn replayed.", "Shift+Ctrl+Z")
    if not any("Five in a row: you win!" in s for s in said):
        fail(f"the replayed five is not told: {said!r}")

    # The Game menu from the keyboard, twice.
    for _ in range(2):
        speech.forget()
        key("F10")
        speech.until("New game", what="F10")
        speech.settle()
        key("Escape")
        speech.settle()

    # The statistics and the about box: their contents as they open, a cell or a link by Tab.
    read_dialog(speech, ["Up", "Up"], "Statistics", ["Games finished", "You won", "Computer won", "Drawn"],
                "Games finished")
    read_dialog(speech, ["Left", "Up"], "About", ["Version", "@"], "link")

    say_once(speech, ["F2"], "New game", "F2")
    # Escape hides the window; the player hears so.
    say_once(speech, ["Escape"], "minimised", "Escape")
    print("\n".join(speech.heard))


if __name__ == "__main__":
    main()
