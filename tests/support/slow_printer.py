#!/usr/bin/env python3
"""A printer slower than the programs, for the printer tests: it reads what it is given at RATE
bytes a second, a small piece at a time straight from its standard input (or from the named pipe
FIFO), and appends each piece to OUT as soon as it is read. It ends when its input does.

usage: slow_printer.py [--from FIFO] RATE OUT
"""
import os
import sys
import time


def main():
    args = sys.argv[1:]
    source = 0
    if len(args) == 4 and args[0] == "--from":
        source = os.open(args[1], os.O_RDONLY)
        args = args[2:]
    if len(args) != 2:
        sys.exit(__doc__)
    rate = int(args[0])
    piece = max(rate // 50, 1)  # fifty pieces a second
    with open(args[1], "ab", buffering=0) as out:
        while True:
            data = os.read(source, piece)
            if not data:
                break
            out.write(data)
            time.sleep(len(data) / rate)


if __name__ == "__main__":
    main()
