"""What every art generator shares: children, rounding, point lists, stars, colours and
writing a library file, so the files they write all look alike."""
import json
import math
import os

LIBRARY = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "library")

# The sun-and-moon switcher: its radius, and its y in the beach, the seabed and the ship. It
# stays clear below the overlay's top buttons (their captions end at y 152) with the tray open,
# which lifts the scene by 113, and above the beach's street lamp (y 396) with the tray closed.
SWITCHER_R = 56
SWITCHER_Y = 330


def library_path(name):
    """Where the generated file `name` (e.g. "haidi.json") lives."""
    return os.path.join(LIBRARY, name)


def c(**kw):
    """One child of a symbol, written as keywords."""
    return kw


def r1(v):
    """Coordinates keep one decimal: the files stay short and their diffs readable."""
    return round(v, 1)


def flat(points, dx=0, dy=0, s=1):
    """[(x, y), ...] as [x, y, x, y, ...], scaled by s, moved by (dx, dy) and rounded."""
    out = []
    for x, y in points:
        out += [r1(x * s + dx), r1(y * s + dy)]
    return out


def star(x, y, r_out, r_in):
    """A five-pointed star around (x, y), a point up, as a flat polygon."""
    pts = []
    for i in range(10):
        a = -math.pi / 2 + i * math.pi / 5
        r = r_out if i % 2 == 0 else r_in
        pts.append((x + r * math.cos(a), y + r * math.sin(a)))
    return flat(pts)


def rgb(col):
    """"#rrggbb" as three numbers."""
    return [int(col[i:i + 2], 16) for i in (1, 3, 5)]


def mix(col, toward, t):
    """col moved the part t of the way toward the colour `toward` ((r, g, b))."""
    return "#" + "".join("%02x" % round(v * (1 - t) + n * t) for v, n in zip(rgb(col), toward))


def write(lib, out):
    """Writes lib to out: one symbol a block and one child a line, for readable diffs."""
    def dump(v):
        return json.dumps(v, ensure_ascii=False)

    lines = ["{"]
    items = list(lib.items())
    for i, (k, v) in enumerate(items):
        end = "," if i + 1 < len(items) else ""
        if not isinstance(v, dict) or "children" not in v:
            lines.append("  %s: %s%s" % (dump(k), dump(v), end))
            continue
        head = {kk: vv for kk, vv in v.items() if kk != "children"}
        hs = dump(head)[1:-1]
        lines.append("  %s: {%s%s\"children\": [" % (dump(k), hs, ", " if hs else ""))
        kids = v["children"]
        for j, kid in enumerate(kids):
            lines.append("    %s%s" % (dump(kid), "," if j + 1 < len(kids) else ""))
        lines.append("  ]}%s" % end)
    lines.append("}")
    with open(out, "w", encoding="utf-8") as f:
        f.write("\n".join(lines) + "\n")
