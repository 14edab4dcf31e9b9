#!/usr/bin/env python3
"""The example command of examples/library/Midpoints.cpp in Python over the jwwgaibu
package: a point at the midpoint of every selected line, the radius of every selected
circle as a text, in the host's current settings. Writes the same bytes as the C++ and C
examples.
    python3 midpoints.py [FOLDER]   the exchange file in FOLDER, else beside this script"""
import os
import sys

import jwwgaibu


def main(argv: list) -> int:
    folder = argv[1] if len(argv) > 1 else os.path.dirname(os.path.abspath(argv[0]))
    try:
        jg = jwwgaibu.open(folder)  # reads the file and arms the writer
    except jwwgaibu.Error as e:
        print(f"midpoints: {e}", file=sys.stderr)
        return 1  # nothing written: no stray exchange file
    saved = True
    try:
        with jg:  # saved when the block ends without an exception
            if jg.header.Zusun:  # "bz" only when the file held it
                jg.SendMem("bz")
            # Draw as the user draws now; points in the current colour too.
            jg.S_CurAttr()
            jg.S_PCol(jg.current.CurCol, jwwgaibu.MODE_HOST)
            lines = list(jg.lines())
            for line in lines:
                jg.S_Ten((line.x1 + line.x2) / 2, (line.y1 + line.y2) / 2)
            circles = list(jg.circles())
            for circle in circles:  # numbers as the host reads them
                jg.S_Text(0, circle.cx, circle.cy, 1, 0, "R" + jwwgaibu.DToStr(circle.cr))
            commands = jg.commands()
    except jwwgaibu.Error as e:
        print(f"midpoints: {e}", file=sys.stderr)
        saved = False
    for i in jg.lost_lines:
        print(f"midpoints: characters lost in {commands[i]}", file=sys.stderr)
    print(f"{len(lines)} lines, {len(circles)} circles, {len(commands)} commands" + ("" if saved else " (not saved)"))
    return 0 if saved else 1


if __name__ == "__main__":
    sys.exit(main(sys.argv))
