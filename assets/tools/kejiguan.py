#!/usr/bin/env python3
"""Writes assets/library/kejiguan.json: the science hall's dinosaur skeleton (five bones b1..b5
standing on a podium well above the floor line at y 280, where fallen bones rest) and the jigsaw game (boards puzzle1..puzzle3 of 2x2, 3x2 and
3x3 slots, each slot picture o<j> hidden until filled, a hidden `complete` picture, and the
nineteen loose pieces o<i>_<j> lying below the boards). Each piece shows its own cut of its
board's picture. Edit it and run it again."""
import math
import random
from artlib import c, r1, write, library_path


OUT = library_path("kejiguan.json")
NS = "ui.kejiguan::"
BONE = "#efe6cc"
BONE_DARK = "#7d6b4a"
HOLE = "#3b3226"
FLOOR = 280  # the skeleton's floor line: legs stand on it, fallen bones rest on it
HIND, FRONT = 0.85, 0.8
PODIUM = -30  # the top of the podium: the feet stand on it, far enough above the floor line
# that a fallen bone, lifted into the finger, is still well away from its home



# ---- skeleton ------------------------------------------------------------------------------

def long_bone(x1, y1, x2, y2, w, knob):
    """A shaft between two knobby ends."""
    dx, dy = x2 - x1, y2 - y1
    n = math.hypot(dx, dy) or 1
    px, py = -dy / n * w / 2, dx / n * w / 2
    return [c(circle=[x1, y1, knob], fill=BONE, stroke=BONE_DARK),
            c(circle=[x2, y2, knob], fill=BONE, stroke=BONE_DARK),
            c(polygon=[r1(x1 + px), r1(y1 + py), r1(x2 + px), r1(y2 + py), r1(x2 - px), r1(y2 - py),
                       r1(x1 - px), r1(y1 - py)], fill=BONE, stroke=BONE_DARK)]


def skull():
    k = [c(path="M -70 -10 Q -60 -45 -10 -45 L 50 -30 Q 75 -20 72 5 L 60 12 L -50 20 Q -72 15 -70 -10 Z",
           fill=BONE, stroke=BONE_DARK, strokeWidth=3),
         c(path="M -40 18 L 55 12 Q 50 32 20 36 L -30 38 Q -45 32 -40 18 Z", fill=BONE, stroke=BONE_DARK,
           strokeWidth=3)]
    k.append(c(circle=[-25, -18, 12], fill=HOLE))
    k.append(c(ellipse=[28, -22, 22, 12], fill=HOLE))
    for x in range(-25, 55, 13):
        k.append(c(polygon=[x, 12, x + 8, 12, x + 4, 24], fill="#ffffff", stroke=BONE_DARK, strokeWidth=1))
    return {"frames": 1, "children": k}


def ribcage():
    k = [c(path="M -170 -10 Q 0 -70 170 -25", fill="none", stroke=BONE_DARK, strokeWidth=18),
         c(path="M -170 -10 Q 0 -70 170 -25", fill="none", stroke=BONE, strokeWidth=12)]
    for i, x in enumerate(range(-120, 150, 40)):
        top = -10 - 50 * math.sin(math.pi * (x + 170) / 340)
        depth = 90 - abs(x) * 0.3
        k.append(c(path="M %d %d Q %d %d %d %d" % (x, r1(top), x - 30, r1(top + depth * 0.6), x - 8, r1(top + depth)),
                   fill="none", stroke=BONE_DARK, strokeWidth=11))
        k.append(c(path="M %d %d Q %d %d %d %d" % (x, r1(top), x - 30, r1(top + depth * 0.6), x - 8, r1(top + depth)),
                   fill="none", stroke=BONE, strokeWidth=6))
    for x in range(-160, 175, 22):
        top = -10 - 50 * math.sin(math.pi * (x + 170) / 340)
        k.append(c(circle=[x, r1(top), 9], fill=BONE, stroke=BONE_DARK))
    return {"frames": 1, "children": k}


def tail():
    k = []
    for i in range(9):
        x = 150 - i * 34
        y = -10 + i * i * 1.6
        r = 17 - i * 1.4
        k.append(c(ellipse=[r1(x - r * 1.2), r1(y - r), r1(r * 2.4), r1(r * 2)], fill=BONE, stroke=BONE_DARK))
        k.append(c(rect=[r1(x - 3), r1(y - r - 8), 6, 9], fill=BONE, stroke=BONE_DARK, strokeWidth=1))
    return {"frames": 1, "children": k}


def leg(size):
    s = size
    k = long_bone(0, -110 * s, 18 * s, -10 * s, 22 * s, 16 * s)   # thigh
    k += long_bone(18 * s, -10 * s, -6 * s, 90 * s, 16 * s, 12 * s)  # shin
    k.append(c(path="M %s %s L %s %s L %s %s L %s %s Z" % (r1(-30 * s), r1(130 * s), r1(-14 * s), r1(88 * s),
                                                         r1(10 * s), r1(88 * s), r1(45 * s), r1(130 * s)),
               fill=BONE, stroke=BONE_DARK))
    for tx in (-30, 5, 40):
        k.append(c(circle=[r1(tx * s), r1(126 * s), r1(6 * s)], fill=BONE, stroke=BONE_DARK))
    return {"frames": 1, "children": k}


def skeleton(lib):
    # The bones' homes: the art's placement is what the game snaps back to. Every bone stands
    # on the podium or above it, more than 300 units over the floor line where it comes to rest.
    lib[NS + "KongLongGuSkull"] = skull()
    lib[NS + "KongLongGuRibs"] = ribcage()
    lib[NS + "KongLongGuTail"] = tail()
    lib[NS + "KongLongGuFrontLeg"] = leg(FRONT)
    lib[NS + "KongLongGuHindLeg"] = leg(HIND)
    lib[NS + "KongLongGu"] = {"frames": 1, "children": [
        # The podium, its top slab and the floor in front of it.
        c(rect=[-480, FLOOR - 10, 960, 26], fill="#cbbf9f"),
        c(rect=[-450, PODIUM, 900, FLOOR - 20 - PODIUM], fill="#90a4ae", stroke="#546e7a", strokeWidth=4),
        c(rect=[-470, PODIUM - 14, 940, 18], fill="#b0bec5", stroke="#546e7a", strokeWidth=3),
        c(rect=[-410, PODIUM + 50, 820, FLOOR - 120 - PODIUM], fill="#a3b3ba"),
        c(path="M -60 140 Q -40 90 0 90 L 20 70 Q 32 62 42 70 L 40 78 L 26 80 L 14 100 Q 18 114 8 122 L 12 138 "
               "L 4 138 L 0 124 L -14 124 L -16 138 L -24 138 L -22 122 Q -40 122 -60 140 Z",
          fill="#cfd8dc", stroke="#607d8b", strokeWidth=3),
        c(name="b3", symbol=NS + "KongLongGuTail", at=[-300, -270]),
        c(name="b5", symbol=NS + "KongLongGuHindLeg", at=[-80, r1(PODIUM - 136 * HIND)]),
        c(name="b2", symbol=NS + "KongLongGuRibs", at=[10, -250]),
        c(name="b4", symbol=NS + "KongLongGuFrontLeg", at=[120, r1(PODIUM - 136 * FRONT)]),
        c(name="b1", symbol=NS + "KongLongGuSkull", at=[250, -300]),
    ]}


# ---- jigsaw --------------------------------------------------------------------------------

def circle_poly(cx, cy, rx, ry=None, n=28):
    ry = rx if ry is None else ry
    return [(cx + rx * math.cos(2 * math.pi * i / n), cy + ry * math.sin(2 * math.pi * i / n)) for i in range(n)]


def clip(poly, x0, y0, x1, y1):
    """Sutherland-Hodgman against an axis-aligned box."""
    def cut(pts, inside, cross):
        out = []
        for i, p in enumerate(pts):
            q = pts[i - 1]
            if inside(p):
                if not inside(q):
                    out.append(cross(q, p))
                out.append(p)
            elif inside(q):
                out.append(cross(q, p))
        return out

    def at_x(x):
        return lambda a, b: (x, a[1] + (b[1] - a[1]) * (x - a[0]) / (b[0] - a[0]))

    def at_y(y):
        return lambda a, b: (a[0] + (b[0] - a[0]) * (y - a[1]) / (b[1] - a[1]), y)

    pts = poly
    for inside, cross in ((lambda p: p[0] >= x0, at_x(x0)), (lambda p: p[0] <= x1, at_x(x1)),
                          (lambda p: p[1] >= y0, at_y(y0)), (lambda p: p[1] <= y1, at_y(y1))):
        if not pts:
            break
        pts = cut(pts, inside, cross)
    return pts


def picture1():
    """Sun over the sea with a sailing boat, 220 x 220."""
    return [("#8fd3ff", [(0, 0), (220, 0), (220, 220), (0, 220)]),
            ("#ffd23f", circle_poly(60, 58, 36)),
            ("#2f9bd6", [(0, 130), (40, 122), (80, 132), (120, 122), (160, 132), (200, 122), (220, 128), (220, 220), (0, 220)]),
            ("#ffffff", [(120, 40), (120, 118), (170, 118)]),
            ("#e5484d", [(92, 118), (188, 118), (172, 146), (106, 146)]),
            ("#6d4c2f", [(117, 36), (123, 36), (123, 120), (117, 120)])]


def picture2():
    """A big orange fish among bubbles and weed, 330 x 220."""
    body = circle_poly(160, 110, 95, 60, 32)
    return [("#1f7fb8", [(0, 0), (330, 0), (330, 220), (0, 220)]),
            ("#4caf50", [(20, 220), (30, 150), (45, 100), (55, 160), (60, 220)]),
            ("#4caf50", [(280, 220), (290, 130), (300, 80), (315, 140), (318, 220)]),
            ("#ff8c2b", [(70, 110), (10, 50), (25, 110), (10, 170)]),
            ("#ff8c2b", body),
            ("#ffb36b", [(150, 52), (190, 20), (205, 58)]),
            ("#ffffff", circle_poly(215, 92, 16)),
            ("#1d1d1d", circle_poly(220, 92, 7)),
            ("#c7ecff", circle_poly(280, 40, 12)),
            ("#c7ecff", circle_poly(300, 70, 8))]


def picture3():
    """A green dinosaur on the grass, 240 x 240."""
    return [("#bfe9ff", [(0, 0), (240, 0), (240, 240), (0, 240)]),
            ("#ffd23f", circle_poly(200, 40, 24)),
            ("#7cc95a", [(0, 190), (240, 180), (240, 240), (0, 240)]),
            ("#3f9a3f", circle_poly(110, 150, 70, 40, 32)),
            ("#3f9a3f", [(150, 135), (175, 70), (195, 70), (185, 150)]),
            ("#3f9a3f", circle_poly(192, 62, 26, 18)),
            ("#3f9a3f", [(45, 150), (0, 120), (50, 175)]),
            ("#2f7a2f", [(70, 175), (90, 175), (90, 215), (70, 215)]),
            ("#2f7a2f", [(130, 175), (150, 175), (150, 215), (130, 215)]),
            ("#ffffff", circle_poly(200, 56, 6)),
            ("#1d1d1d", circle_poly(202, 56, 3))]


BOARDS = [  # (columns, rows, tile size, picture, board origin in the game)
    (2, 2, 110, picture1(), (0, 0)),
    (3, 2, 110, picture2(), (300, 0)),
    (3, 3, 80, picture3(), (710, 0)),
]


def poly_child(fill, pts, dx, dy):
    flat = []
    for x, y in pts:
        flat += [r1(x - dx), r1(y - dy)]
    return c(polygon=flat, fill=fill)


def jigsaw(lib):
    game = []
    pieces = []
    for bi, (cols, rows, t, pic, (bx, by)) in enumerate(BOARDS, start=1):
        lib[NS + "Puzzle%dPicture" % bi] = {"frames": 1, "children":
            [poly_child(f, p, 0, 0) for f, p in pic] +
            [c(rect=[0, 0, cols * t, rows * t], fill="none", stroke="#14324d", strokeWidth=4)]}
        board = [c(rect=[-10, -10, cols * t + 20, rows * t + 20], fill="#c8a06a", stroke="#6b5230", strokeWidth=3),
                 c(rect=[0, 0, cols * t, rows * t], fill="#f3e7cf")]
        slots = []
        for j in range(rows * cols):
            col, row = j % cols, j // cols
            x0, y0 = col * t, row * t
            cx, cy = x0 + t / 2, y0 + t / 2
            kids = []
            for f, p in pic:
                cut = clip(p, x0, y0, x0 + t, y0 + t)
                if len(cut) >= 3:
                    kids.append(poly_child(f, cut, cx, cy))
            kids.append(c(rect=[-t / 2, -t / 2, t, t], fill="none", stroke="#14324d", strokeWidth=3))
            lib[NS + "Puzzle%dPart%d" % (bi, j + 1)] = {"frames": 1, "children": kids}
            board.append(c(rect=[x0 + 2, y0 + 2, t - 4, t - 4], fill="none", stroke="#a08050", strokeWidth=1))
            slots.append(c(name="o%d" % (j + 1), symbol=NS + "Puzzle%dPart%d" % (bi, j + 1), at=[cx, cy]))
            pieces.append((bi, j + 1, t))
        # A faint print of the whole picture shows where the pieces go.
        board.append(c(symbol=NS + "Puzzle%dPicture" % bi, alpha=0.25))
        lib[NS + "Puzzle%d" % bi] = {"frames": 1, "children": board + slots + [
            c(name="complete", symbol=NS + "Puzzle%dPicture" % bi)]}
        game.append(c(name="puzzle%d" % bi, symbol=NS + "Puzzle%d" % bi, at=[bx, by]))
    # Loose pieces in three rows on the table below the boards, shuffled the same way on every run.
    order = pieces[:]
    random.Random(11).shuffle(order)
    for n, (bi, j, t) in enumerate(order):
        row, k = n // 7, n % 7
        x = 60 + k * 140 + (70 if row == 1 else 0)
        y = 370 + row * 118 + (8 if k % 2 else -6)
        game.append(c(name="o%d_%d" % (bi, j), symbol=NS + "Puzzle%dPart%d" % (bi, j), at=[x, y],
                      rotation=(k % 3 - 1) * 6))
    lib[NS + "PuzzleGame"] = {"frames": 1, "children": game}




def main():
    lib = {"_about": "Stand-in art of the science hall's skeleton and jigsaw games, written by "
                     "assets/tools/kejiguan.py. Design units, y down."}
    skeleton(lib)
    jigsaw(lib)
    write(lib, OUT)


if __name__ == "__main__":
    main()
