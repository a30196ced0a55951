#!/usr/bin/env python3
"""A season's files for the end-to-end printer tests, written byte for byte as the programs
keep them: GAMES team games in DralGame.DAT, as many player games in Pitcher.Ran (position 1)
and as many pitcher games in Pitcher1.Ran (pitcher 1). Game numbers 101 on, so that their text
order is their order.

usage: season_files.py FOLDER GAMES
"""
import os
import sys


def record(length, fields):
    """fields: (offset, width, text) each; the rest blanks."""
    out = bytearray(b" " * length)
    for offset, width, text in fields:
        out[offset:offset + width] = text.encode("ascii").ljust(width)[:width]
    return bytes(out)


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    folder, games = sys.argv[1], int(sys.argv[2])
    os.makedirs(folder, exist_ok=True)
    numbers = [str(100 + n) for n in range(1, games + 1)]
    files = {
        "DralGame.DAT": [record(130, [(0, 5, g), (5, 8, "06-01-26"), (13, 20, "Team " + g), (33, 4, "3")])
                         for g in numbers],
        "Pitcher.Ran": [record(112, [(0, 3, g), (3, 25, "Pat Jones"), (40, 3, "4"), (70, 3, " 4")])
                        for g in numbers],
        "Pitcher1.Ran": [record(60, [(0, 24, "Ann Lee"), (24, 3, g), (29, 2, "5"), (41, 3, " 5")])
                         for g in numbers],
    }
    for name, records in files.items():
        with open(os.path.join(folder, name), "wb") as f:
            f.write(b"".join(records))


if __name__ == "__main__":
    main()
