#!/usr/bin/env python3
"""Writes assets/library/outdoor-sea.json: the far end of the beach (x 12000 to 19500): the sea
with its shore, sandbar, lighthouse and pier, the pirate ship's berth, the boards and swim rings,
the beach finds and their jewel, the life-vest stands, the balloons, the drift bottle, the buried
box, the sand sculpture and the parrot. placements() says where they stand on the outdoor floor
(outdoor.py collects it). Edit it, run it, then run outdoor.py."""
import math

from artlib import c, mix, star, write, library_path
from characters import garment

OUT = library_path("outdoor-sea.json")

# The sea's origin on the floor: its settling band (y -300 to 524) fills the floor from y 256 down
# to its bottom edge at 1080, and its shore meets the floor's drop range end (14870) at the bottom.
SEA_AT = (15060, 556)
SHORE = ((-1871, -212), (-196, 532))
PIER = [(2885, -138), (2997, -224), (3093, -265), (3200, -294)]
BOAT_AT = (1976, -240)  # the world view centres the revealed ship at floor x 17036
SEA_TOP, SEA_BOTTOM, SEA_RIGHT = -345, 660, 4500
BAR = (229, 1186, 66)

WATER = ["#1f7fb8", "#2489c4", "#2a95cf", "#35a3da", "#45b3e3", "#59c2ea", "#6fd0ef"]


def shore_x(y):
    (x1, y1), (x2, y2) = SHORE
    return x1 + (y - y1) * (x2 - x1) / (y2 - y1)


HEADLAND_FOOT = (-1700, -110)


def water_left(y):
    # Above the headland's foot the water starts right of the headland, not on the shore line.
    return shore_x(y) if y >= HEADLAND_FOOT[1] else max(shore_x(y), HEADLAND_FOOT[0])


def band(y0, y1):
    left = [(water_left(y1), y1)]
    if y0 < HEADLAND_FOOT[1] < y1:
        left.append((water_left(HEADLAND_FOOT[1]), HEADLAND_FOOT[1]))
    left.append((water_left(y0), y0))
    out = [SEA_RIGHT, y0, SEA_RIGHT, y1]
    for x, y in left:
        out += [round(x), y]
    return out


def backdrop():
    k = []
    step = (SEA_BOTTOM - SEA_TOP) / len(WATER)
    for i, col in enumerate(WATER):
        y0 = round(SEA_TOP + i * step)
        y1 = round(SEA_TOP + (i + 1) * step) + 2
        k.append(c(polygon=band(y0, y1), fill=col))
    k.append(c(polygon=band(SEA_TOP, SEA_TOP + 14), fill="#c4ecff", alpha=0.8))
    # wet sand and foam along the shore
    foot = HEADLAND_FOOT[1]
    k.append(c(polygon=[round(shore_x(foot)) - 60, foot, round(shore_x(foot)), foot,
                        round(shore_x(SEA_BOTTOM)), SEA_BOTTOM, round(shore_x(SEA_BOTTOM)) - 60, SEA_BOTTOM],
               fill="#d9b56a"))
    for dx, a in ((0, 0.85), (26, 0.45)):
        y = foot
        pts = []
        while y <= SEA_BOTTOM:
            pts.append("%s %d %d" % ("M" if not pts else "L", round(shore_x(y) + dx + (8 if (y // 40) % 2 else -8)), y))
            y += 40
        k.append(c(path=" ".join(pts), fill="none", stroke="#ffffff", strokeWidth=10 if dx == 0 else 6, alpha=a))
    # glints on the water
    for i in range(46):
        y = SEA_TOP + 40 + (i * 131) % (SEA_BOTTOM - SEA_TOP - 60)
        x = round(water_left(y) + 120 + (i * 587) % (SEA_RIGHT - water_left(y) - 160))
        w = 24 + (i * 7) % 30
        k.append(c(path="M %d %d Q %d %d %d %d Q %d %d %d %d" % (x - w, y, x - w / 2, y - 9, x, y, x + w / 2, y + 9, x + w, y),
                   fill="none", stroke="#e6f7ff", strokeWidth=4, alpha=0.7))
    # the headland with its lighthouse, where the far water meets the sky
    k.append(c(path="M -2620 -100 Q -2560 -230 -2380 -270 Q -2150 -310 -1930 -300 Q -1760 -350 -1600 -350 L -1570 -240 L -1540 -100 Z",
               fill="#8d8070", stroke="#6d6258", strokeWidth=4))
    k.append(c(path="M -2600 -150 Q -2500 -250 -2300 -282 Q -2150 -300 -2000 -274 Q -2200 -250 -2380 -200 Z",
               fill="#6fbf73"))
    k.append(c(ellipse=[-2660, -130, 1140, 50], fill="#ffffff", alpha=0.6))
    k.append(c(path="M -1600 -350 L -1570 -240 L -1540 -100", fill="none", stroke="#6d6258", strokeWidth=6))
    lx, ly = -2250, -276
    k.append(c(polygon=[lx - 34, ly, lx + 34, ly, lx + 22, ly - 190, lx - 22, ly - 190], fill="#fafafa", stroke="#b71c1c", strokeWidth=3))
    for y0 in (ly - 50, ly - 130):
        k.append(c(polygon=[lx - 31, y0, lx + 31, y0, lx + 28, y0 - 36, lx - 28, y0 - 36], fill="#e53935"))
    k.append(c(rect=[lx - 26, ly - 226, 52, 36], fill="#fff176", stroke="#37474f", strokeWidth=3))
    k.append(c(polygon=[lx - 34, ly - 226, lx + 34, ly - 226, lx, ly - 262], fill="#e53935", stroke="#b71c1c", strokeWidth=2))
    k.append(c(polygon=[lx + 26, ly - 212, lx + 150, ly - 240, lx + 150, ly - 184], fill="#fff59d", alpha=0.45))
    # the sandbar in front, where nothing floats: sand, rocks, a crab and a little flag
    l, r, top = BAR
    k.append(c(path="M %d %d L %d %d Q %d %d %d %d L %d %d Q %d %d %d %d L %d %d Z" % (
        l - 10, SEA_BOTTOM, l + 4, top + 120, l + 30, top, l + 240, top, r - 200, top, r - 20, top, r + 10, top + 120,
        r + 10, SEA_BOTTOM), fill="#f4d58d", stroke="#e0b860", strokeWidth=6))
    k.append(c(path="M %d %d Q %d %d %d %d" % (l + 40, top + 40, (l + r) / 2, top + 10, r - 40, top + 40),
               fill="none", stroke="#ffffff", strokeWidth=8, alpha=0.7))
    for x, y, w, h in ((l + 80, top + 90, 200, 120), (l + 230, top + 150, 140, 90), (r - 260, top + 70, 180, 110)):
        k.append(c(ellipse=[x, y, w, h], fill="#9e8f80", stroke="#6d6258", strokeWidth=4))
        k.append(c(ellipse=[x + w * 0.2, y + h * 0.15, w * 0.35, h * 0.25], fill="#bdb2a6"))
    k += crab(l + 560, top + 260)
    k += starfish(l + 420, top + 380, "#ff8a65")
    k += starfish(r - 160, top + 330, "#ffb74d")
    k.append(c(rect=[r - 330, top - 90, 8, 160], fill="#8d6e63"))
    k.append(c(polygon=[r - 322, top - 90, r - 240, top - 66, r - 322, top - 42], fill="#e53935"))
    # the jetty out to sea: characters stand on its boards
    line = [(2790, -70)] + PIER + [(3300, -312)]
    top_pts = " ".join("%s %d %d" % ("M" if i == 0 else "L", x, y) for i, (x, y) in enumerate(line))
    bottom_pts = " ".join("L %d %d" % (x, y + 34) for x, y in reversed(line))
    for x, y in line[1:]:
        k.append(c(rect=[x - 8, y, 16, 180], fill="#6d4c41"))
    k.append(c(path=top_pts + " " + bottom_pts + " Z", fill="#a1785a", stroke="#5d4037", strokeWidth=4))
    for i in range(len(line) - 1):
        (x1, y1), (x2, y2) = line[i], line[i + 1]
        for t in (0.33, 0.66):
            x, y = x1 + (x2 - x1) * t, y1 + (y2 - y1) * t
            k.append(c(path="M %d %d L %d %d" % (x, y, x, y + 34), fill="none", stroke="#5d4037", strokeWidth=2))
    k.append(c(rect=[3290, -440, 10, 130], fill="#5d4037"))
    k.append(c(circle=[3295, -450, 16], fill="#fff176", stroke="#5d4037", strokeWidth=3))
    k += far_sea()
    return k


def sea():
    # The water, the headland, the sandbar and the pier follow day and night (the base's "day"
    # picture over a night one); the ship and the floaters in front are the sea's own children.
    k = [c(symbol="ui.shiwai::SeaBackdrop", name="backdrop")]
    k.append(c(symbol="ui.shiwai::HaiDaoChuanEntrance", name="boat", at=list(BOAT_AT)))
    k.append(c(symbol="ui.shiwai::YouYongQuanTianE", name="swanRing", at=[1380, 200]))
    k.append(c(symbol="ui.shiwai::HuaBan", name="surfBoard", at=[-150, 120]))
    k.append(c(symbol="ui.shiwai::YouYongQuan", name="seaRing", at=[2500, 330]))
    return {"frames": 1, "children": k}


def far_sea():
    # a little island far out, a buoy, a jumping fish and gulls over the open water
    k = [c(ellipse=[3700, -372, 420, 60], fill="#f4d58d", stroke="#d9b56a", strokeWidth=3),
         c(path="M 3905 -350 Q 3890 -420 3930 -480", fill="none", stroke="#8d6e63", strokeWidth=12)]
    for a in (-150, -100, -40, 10, 60):
        dx, dy = math.cos(math.radians(a)), math.sin(math.radians(a))
        k.append(c(path="M 3930 -480 Q %d %d %d %d" % (3930 + dx * 50, -500 + dy * 30, 3930 + dx * 90, -470 + dy * 50),
                   fill="none", stroke="#43a047", strokeWidth=10))
    k += [c(polygon=[3660, 250, 3740, 250, 3720, 160, 3680, 160], fill="#e53935", stroke="#37474f", strokeWidth=3),
          c(rect=[3676, 190, 48, 22], fill="#ffffff"), c(circle=[3700, 150, 12], fill="#fff176", stroke="#37474f", strokeWidth=3),
          c(ellipse=[3630, 238, 140, 30], fill="#e6f7ff", alpha=0.7)]
    k += [c(path="M 3150 40 Q 3200 -60 3280 -20", fill="none", stroke="#e6f7ff", strokeWidth=5, alpha=0.8),
          c(path="M 3190 -40 Q 3230 -90 3290 -60 L 3310 -86 L 3306 -44 Q 3240 -10 3190 -40 Z", fill="#ff8a65",
            stroke="#bf360c", strokeWidth=3),
          c(circle=[3214, -50, 4], fill="#212121")]
    for x, y in ((3300, -560), (3420, -600), (2500, -620), (900, -580)):
        k.append(c(path="M %d %d Q %d %d %d %d Q %d %d %d %d" % (x - 30, y, x - 15, y - 18, x, y, x + 15, y - 18, x + 30, y),
                   fill="none", stroke="#37474f", strokeWidth=4))
    return k


NIGHT_SKY = (13, 27, 61)
LIGHTS = ("#fff176", "#fff59d")


def darken(col):
    if not isinstance(col, str) or not col.startswith("#") or col in LIGHTS:
        return col
    return mix(col, NIGHT_SKY, 0.62)


def by_night(kids):
    return [dict(k, **{f: darken(k[f]) for f in ("fill", "stroke") if f in k}) for k in kids]


def crab(x, y):
    return [c(ellipse=[x - 34, y - 22, 68, 40], fill="#e53935", stroke="#b71c1c", strokeWidth=3),
            c(circle=[x - 40, y - 26, 12], fill="#e53935", stroke="#b71c1c", strokeWidth=2),
            c(circle=[x + 40, y - 26, 12], fill="#e53935", stroke="#b71c1c", strokeWidth=2),
            c(circle=[x - 12, y - 30, 7], fill="#ffffff"), c(circle=[x + 12, y - 30, 7], fill="#ffffff"),
            c(circle=[x - 12, y - 30, 3], fill="#212121"), c(circle=[x + 12, y - 30, 3], fill="#212121"),
            c(path="M %d %d Q %d %d %d %d" % (x - 12, y - 4, x, y + 6, x + 12, y - 4), fill="none", stroke="#4e0000", strokeWidth=3)]



def starfish(x, y, col):
    return [c(polygon=star(x, y, 30, 13), fill=col, stroke="#bf360c", strokeWidth=2),
            c(circle=[x - 6, y - 4, 3], fill="#3e2723"), c(circle=[x + 6, y - 4, 3], fill="#3e2723")]


def boat():
    # frame 1: the empty berth (bollards, a rope, a buoy); frame 2: the pirate ship, whose deck
    # (y 24 down to about 420) is where characters stand.
    berth = [c(rect=[-330, 330, 660, 40], fill="#a1785a", stroke="#5d4037", strokeWidth=3, frames=1)]
    for x in (-300, 0, 300):
        berth.append(c(rect=[x - 18, 270, 36, 70], fill="#5d4037", frames=1))
        berth.append(c(ellipse=[x - 26, 260, 52, 22], fill="#795548", frames=1))
    berth.append(c(path="M -300 290 Q -150 340 0 290 Q 150 340 300 290", fill="none", stroke="#efebe9", strokeWidth=6, frames=1))
    berth.append(c(circle=[120, 420, 44], fill="#ffffff", stroke="#e53935", strokeWidth=16, frames=1))
    berth.append(c(circle=[120, 420, 20], fill="#2a95cf", frames=1))
    berth.append(c(ellipse=[-200, 400, 160, 24], fill="#ffffff", alpha=0.5, frames=1))
    ship = [c(ellipse=[-560, 460, 1140, 90], fill="#1f7fb8", alpha=0.6, frames=2),
            c(path="M -540 200 L 580 200 L 470 520 Q 20 560 -430 520 Z", fill="#6d4c41", stroke="#3e2723", strokeWidth=5, frames=2),
            c(rect=[-470, 300, 920, 18], fill="#ffca28", frames=2),
            c(polygon=[-470, 20, 520, 20, 560, 200, 470, 420, -430, 420, -520, 200], fill="#bc8f5f", stroke="#5d4037", strokeWidth=5, frames=2)]
    for y in (80, 150, 220, 290, 360):
        ship.append(c(path="M -500 %d L 540 %d" % (y, y), fill="none", stroke="#a0764a", strokeWidth=3, frames=2))
    for x in (-300, -60, 180, 400):
        ship.append(c(circle=[x, 470, 18], fill="#212121", stroke="#ffca28", strokeWidth=4, frames=2))
    for mx, top, w in ((-180, -320, 300), (220, -260, 240)):
        ship.append(c(rect=[mx - 10, top, 20, 140 - top], fill="#5d4037", frames=2))
        ship.append(c(path="M %d %d Q %d %d %d %d L %d %d Q %d %d %d %d Z" % (
            mx - w / 2, top + 30, mx, top + 70, mx + w / 2, top + 30, mx + w / 2, top + 200, mx, top + 250, mx - w / 2, top + 200),
            fill="#fafafa", stroke="#9e9e9e", strokeWidth=3, frames=2))
    # a skull on the big sail and on the flag
    ship += [c(circle=[-180, -170, 40], fill="#212121", frames=2), c(circle=[-194, -176, 10], fill="#fafafa", frames=2),
             c(circle=[-166, -176, 10], fill="#fafafa", frames=2), c(rect=[-196, -146, 32, 14], fill="#212121", frames=2),
             c(polygon=[-170, -320, -80, -300, -170, -270], fill="#212121", frames=2),
             c(circle=[-145, -297, 8], fill="#fafafa", frames=2)]
    ship.append(c(polygon=[-540, 200, -620, 120, -600, 100, -520, 170], fill="#6d4c41", frames=2))
    # the cabin at the stern and the rail along the near side
    ship += [c(rect=[330, 40, 170, 150], fill="#a1785a", stroke="#5d4037", strokeWidth=4, frames=2),
             c(polygon=[316, 44, 514, 44, 490, 10, 340, 10], fill="#8d4a2f", stroke="#5d4037", strokeWidth=3, frames=2),
             c(circle=[370, 90, 18], fill="#fff59d", stroke="#5d4037", strokeWidth=3, frames=2),
             c(circle=[460, 90, 18], fill="#fff59d", stroke="#5d4037", strokeWidth=3, frames=2),
             c(roundRect=[395, 120, 40, 70, 8], fill="#5d4037", frames=2),
             c(path="M -430 380 L 470 380", fill="none", stroke="#5d4037", strokeWidth=6, frames=2)]
    ship += [c(rect=[x - 4, 380, 8, 40], fill="#5d4037", frames=2) for x in range(-420, 480, 90)]
    ship += [c(circle=[x, 300, 22], fill="#eceff1", stroke="#e53935", strokeWidth=8, frames=2) for x in (-380,)]
    ship.append(c(path="M -470 420 L 470 420", fill="none", stroke="#5d4037", strokeWidth=8, frames=2))
    return {"frames": 2, "actions": {"1": "stop", "2": "stop"}, "children": berth + ship}


def floater(kind):
    # The riders' container p sits at the board's origin: riders stand at y 141 on a surfboard
    # and at (-9, 105) in a ring.
    if kind == "HuaBan":
        front = []
        back = [c(name="water", ellipse=[-190, 128, 380, 52], fill="#e6f7ff", alpha=0.7),
                c(symbol="HuaBanArt", name="ban")]
    else:
        swan = kind == "YouYongQuanTianE"
        col = "#ffffff" if swan else "#ff7043"
        back = [c(name="water", ellipse=[-130, 90, 242, 56], fill="#e6f7ff", alpha=0.7),
                c(ellipse=[-95, 72, 172, 64], fill=col, stroke="#37474f", strokeWidth=3),
                c(ellipse=[-55, 86, 92, 28], fill="#2a95cf")]
        front = [c(path="M -95 104 Q -9 160 77 104 Q 77 138 -9 140 Q -95 138 -95 104 Z", fill=col, stroke="#37474f",
                   strokeWidth=3)]
        if swan:
            front += [c(path="M 60 100 Q 100 60 84 20 Q 70 -10 96 -24 Q 118 -30 124 -12 L 140 -6 L 122 0 Q 104 10 110 40 Q 124 80 80 116 Z",
                        fill="#ffffff", stroke="#37474f", strokeWidth=3),
                      c(circle=[108, -16, 4], fill="#212121")]
        else:
            for a in (30, 150):
                x = -9 + 86 * math.cos(math.radians(a))
                front.append(c(rect=[x - 8, 108, 16, 24], fill="#ffffff"))
    return {"frames": 1, "children": back + [c(symbol="SeaRiders", name="p")] + front}


BOARDS = {1: ("#ff7043", "#ffeb3b"), 2: ("#26c6da", "#ffffff"), 3: ("#ab47bc", "#ffd54f")}


def board_shape(n, y):
    col, stripe = BOARDS[n]
    return [c(ellipse=[-150, y - 18, 290, 36], fill=col, stroke="#37474f", strokeWidth=3, frame=n),
            c(rect=[-40, y - 16, 24, 32], fill=stripe, frame=n)]


def sail_board(n):
    col, stripe = BOARDS[n]
    return {"frames": 1, "children": [
        c(rect=[-140, -2, 280, 8], fill="#000000", alpha=0.12),
        c(polygon=[-130, -6, 120, -24, 136, -14, -120, 8], fill=col, stroke="#37474f", strokeWidth=3),
        c(rect=[-6, -250, 10, 236], fill="#eceff1", stroke="#607d8b", strokeWidth=1),
        c(polygon=[6, -248, 6, -30, 130, -40], fill=stripe, stroke="#37474f", strokeWidth=3),
        c(polygon=[6, -180, 6, -100, 90, -90], fill=col),
        c(name="holder", rect=[-2, -2, 4, 4], fill="#607d8b", at=[0, -110]),
        c(name="sand", path="M -150 10 Q -110 -40 -40 -30 Q 0 -60 50 -28 Q 120 -36 150 10 Z", fill="#e9c474",
          stroke="#d9b56a", strokeWidth=3)]}


FINDS = {
    1: "scallop", 2: "starfish", 3: "conch", 4: "sanddollar", 5: "crabshell", 6: "coral", 7: "snail", 8: "pebble",
    10: "seahorse", 11: "urchin"}


def find(n):
    kind = FINDS[n]
    if kind == "scallop":
        k = [c(path="M -30 -6 Q 0 -64 30 -6 L 8 0 L -8 0 Z", fill="#ffccbc", stroke="#bf6b4f", strokeWidth=3)]
        k += [c(path="M 0 -2 L %d -46" % x, fill="none", stroke="#bf6b4f", strokeWidth=2) for x in (-18, -6, 6, 18)]
    elif kind == "starfish":
        k = starfish(0, -26, "#ff8a65")
    elif kind == "conch":
        k = [c(path="M -34 -8 Q -30 -50 10 -54 L 36 -30 Q 20 -2 -34 -8 Z", fill="#ffe0b2", stroke="#a1887f", strokeWidth=3),
             c(path="M -20 -14 Q -8 -40 16 -42", fill="none", stroke="#f48fb1", strokeWidth=5)]
    elif kind == "sanddollar":
        k = [c(circle=[0, -22, 24], fill="#efebe9", stroke="#a1887f", strokeWidth=3), c(polygon=star(0, -22, 14, 5), fill="#d7ccc8")]
    elif kind == "crabshell":
        k = crab(0, -24)
    elif kind == "coral":
        k = [c(path="M -4 0 L -4 -30 L -22 -50 M -4 -30 L 14 -56 M 6 -42 L 24 -44", fill="none", stroke="#ec407a", strokeWidth=9)]
    elif kind == "snail":
        k = [c(circle=[0, -24, 22], fill="#ffd54f", stroke="#8d6e63", strokeWidth=3),
             c(path="M 0 -24 Q 10 -30 4 -38 Q -10 -40 -12 -24 Q -10 -8 8 -8", fill="none", stroke="#8d6e63", strokeWidth=3)]
    elif kind == "pebble":
        k = [c(path="M 0 -6 Q -36 -30 -18 -46 Q -4 -54 0 -38 Q 4 -54 18 -46 Q 36 -30 0 -6 Z", fill="#90a4ae", stroke="#546e7a", strokeWidth=3)]
    elif kind == "seahorse":
        k = [c(path="M 4 -4 Q -14 -10 -4 -24 Q 8 -36 -6 -48 Q -2 -62 14 -58 L 24 -52 L 12 -50 Q 22 -36 12 -22 Q 4 -12 14 -6 Z",
               fill="#ffb300", stroke="#8d5b00", strokeWidth=3), c(circle=[8, -52, 3], fill="#212121")]
    else:
        k = [c(circle=[0, -22, 18], fill="#5e35b1")]
        k += [c(path="M 0 -22 L %d %d" % (round(32 * math.cos(math.radians(a))), round(-22 + 32 * math.sin(math.radians(a)))),
                fill="none", stroke="#311b92", strokeWidth=3) for a in range(0, 360, 30)]
    k.insert(0, c(ellipse=[-36, -8, 72, 14], fill="#000000", alpha=0.1))
    k.append(c(name="sand", path="M -40 4 Q -30 -22 -4 -18 Q 16 -30 40 4 Z", fill="#e9c474", stroke="#d9b56a", strokeWidth=2))
    if n in (1, 2, 3):
        k.append(c(name="sand2", path="M -10 4 Q 6 -20 34 -10 Q 44 -2 44 4 Z", fill="#f4d58d", stroke="#d9b56a", strokeWidth=2))
    return {"frames": 1, "children": k}


def vest_stand(n):
    col, _ = garment(20 + n)
    return {"frames": 1, "children": [
        c(ellipse=[-60, -10, 120, 20], fill="#000000", alpha=0.12),
        c(rect=[-8, -270, 16, 270], fill="#8d6e63", stroke="#5d4037", strokeWidth=2),
        c(rect=[-60, -270, 120, 14], fill="#8d6e63", stroke="#5d4037", strokeWidth=2),
        c(circle=[0, -262, 10], fill="#ffffff", stroke="#e53935", strokeWidth=4),
        c(path="M 0 -256 L 0 -236", fill="none", stroke="#455a64", strokeWidth=3),
        c(polygon=[-40, -236, -52, -200, -44, -120, 44, -120, 52, -200, 40, -236, 14, -226, -14, -226], fill=col,
          stroke="#37474f", strokeWidth=3),
        c(rect=[-6, -226, 12, 104], fill="#eceff1"),
        c(rect=[-48, -180, 96, 10], fill="#eceff1"),
        c(circle=[0, -70, 38], fill="#ffffff", stroke="#e53935", strokeWidth=14),
        c(circle=[0, -70, 16], fill="#f4d58d")]}


BALLOONS = {1: "#e53935", 2: "#43a047", 3: "#fdd835"}


def balloon():
    k = []
    for n, col in BALLOONS.items():
        k += [c(path="M 0 0 Q -16 -40 0 -80 Q 14 -110 0 -130", fill="none", stroke="#616161", strokeWidth=2, frame=n),
              c(ellipse=[-46, -250, 92, 116], fill=col, stroke="#37474f", strokeWidth=2, frame=n),
              c(polygon=[0, -136, -10, -124, 10, -124], fill=col, frame=n),
              c(ellipse=[-30, -236, 22, 34], fill="#ffffff", alpha=0.5, frame=n)]
    k.append(c(name="holder", rect=[-2, -2, 4, 4], fill="#616161", at=[0, 0]))
    return {"frames": 3, "actions": {"1": "stop"}, "children": k}


def bottle():
    return {"frames": 1, "children": [
        c(ellipse=[-70, -14, 140, 22], fill="#000000", alpha=0.12),
        c(path="M -60 -10 Q -64 -46 -30 -46 L 30 -42 L 50 -34 L 74 -34 L 74 -18 L 50 -18 L 30 -10 Z", fill="#80cbc4",
          stroke="#00695c", strokeWidth=3, alpha=0.9),
        c(rect=[74, -36, 14, 20], fill="#a1887f", stroke="#5d4037", strokeWidth=2),
        c(roundRect=[-40, -38, 54, 22, 8], fill="#fff8e1", stroke="#bcaaa4", strokeWidth=2),
        c(path="M -30 -27 L 4 -27", fill="none", stroke="#e53935", strokeWidth=2),
        c(ellipse=[-50, -40, 30, 10], fill="#ffffff", alpha=0.6),
        c(path="M -80 0 Q -40 -8 0 0 Q 40 8 90 0", fill="none", stroke="#d9b56a", strokeWidth=4)]}


def buried_box():
    # three digs (to 14, 27, 41), the lid opening (42 to 63) and shutting (64 to 87)
    # a clear pad over the whole dig, so a finger anywhere on it taps the box
    k = [c(rect=[-120, -180, 240, 190], fill="#ffffff", alpha=0.01),
         c(ellipse=[-110, -40, 220, 50], fill="#c9a25a"),
         c(rect=[-80, -90, 160, 80], fill="#8d6e63", stroke="#4e342e", strokeWidth=4, frames=[28, 87]),
         c(rect=[-80, -60, 160, 12], fill="#ffca28", frames=[28, 87]),
         c(rect=[-12, -74, 24, 28], fill="#ffca28", stroke="#8d5b00", strokeWidth=2, frames=[28, 87])]
    k += [c(circle=[x, -92, 14], fill="#ffd600", stroke="#ff8f00", strokeWidth=3, frames=[46, 87]) for x in (-44, -14, 16, 46)]
    k += [c(polygon=star(x, y, 14, 5), fill="#fff59d", frames=[50, 66]) for x, y in ((-60, -150), (0, -180), (60, -146))]
    k.append(c(symbol="BuriedBoxLid", at=[-80, -90], rotation={"from": 0, "to": -80}, frames=[42, 63]))
    k.append(c(symbol="BuriedBoxLid", at=[-80, -90], rotation=-80, frames=64))
    k.append(c(symbol="BuriedBoxLid", at=[-80, -90], rotation={"from": -80, "to": 0}, frames=[65, 87]))
    k.append(c(symbol="BuriedBoxLid", at=[-80, -90], frames=[28, 41]))
    k.append(c(symbol="SandMound", scaleY={"from": 1, "to": 0.66}, frames=[1, 14]))
    k.append(c(symbol="SandMound", scaleY={"from": 0.66, "to": 0.36}, scaleX=0.92, frames=[15, 27]))
    k.append(c(symbol="SandMound", scaleY={"from": 0.36, "to": 0.02}, scaleX=0.85, alpha={"from": 1, "to": 0.2}, frames=[28, 41]))
    for first, last in ((2, 14), (15, 27), (28, 41)):
        k.append(c(symbol="DigSpade", at={"from": [60, -140], "to": [40, -60]}, frames=[first, last - 1]))
        k.append(c(circle=[0, 0, 9], fill="#e9c474", at={"from": [20, -90], "to": [140, -170]}, frames=[first + 2, last - 2]))
        k.append(c(circle=[0, 0, 7], fill="#e9c474", at={"from": [-10, -90], "to": [-130, -150]}, frames=[first + 3, last - 1]))
    k.append(c(symbol="DigSpade", at=[70, -150], rotation=20, frames=1))
    return {"frames": 87, "children": k}


def sculpture():
    k = [c(ellipse=[-140, -20, 280, 36], fill="#e9c474"),
         c(path="M -110 0 Q -90 -110 0 -120 Q 90 -110 110 0 Z", fill="#f4d58d", stroke="#d9b56a", strokeWidth=4, frames=1),
         c(path="M -100 0 Q -70 -60 0 -70 Q 70 -60 100 0 Z", fill="#f4d58d", stroke="#d9b56a", strokeWidth=4,
           scaleY={"from": 1, "to": 0.1}, frames=[2, 60]),
         c(symbol="ui.shiwai::WaDiaoXiangPicture", scaleY={"from": 0.1, "to": 1}, frames=[2, 138])]
    k += [c(polygon=star(x, y, 16, 6), fill="#fff59d", frames=[120, 138]) for x, y in ((-120, -200), (130, -220), (0, -260))]
    k.append(c(symbol="SandBucket", at=[-170, 0], frames=1))
    k.append(c(symbol="SandBucket", at={"from": [-170, 0], "to": [-190, -20]}, frames=[2, 138]))
    return {"frames": 138, "children": k}


def sculpture_pictures():
    sand, edge = "#f4d58d", "#c9a25a"
    castle = [c(rect=[-100, -110, 200, 110], fill=sand, stroke=edge, strokeWidth=4, frame=1),
              c(rect=[-30, -190, 60, 80], fill=sand, stroke=edge, strokeWidth=4, frame=1)]
    for x in (-100, -60, -20, 20, 60):
        castle.append(c(rect=[x + 4, -130, 28, 22], fill=sand, stroke=edge, strokeWidth=3, frame=1))
    castle += [c(path="M -20 0 L -20 -40 Q 0 -64 20 -40 L 20 0 Z", fill="#a1785a", frame=1),
               c(rect=[-2, -250, 4, 60], fill="#5d4037", frame=1),
               c(polygon=[2, -250, 50, -236, 2, -222], fill="#e53935", frame=1)]
    turtle = [c(ellipse=[-110, -100, 220, 100], fill=sand, stroke=edge, strokeWidth=4, frame=2),
              c(circle=[130, -50, 32], fill=sand, stroke=edge, strokeWidth=4, frame=2),
              c(circle=[140, -58, 6], fill="#3e2723", frame=2),
              c(path="M 126 -38 Q 140 -30 152 -40", fill="none", stroke="#3e2723", strokeWidth=3, frame=2)]
    turtle += [c(polygon=[x - 24, -50, x, -80, x + 24, -50, x, -20], fill="#e0b860", frame=2) for x in (-50, 0, 50)]
    turtle += [c(ellipse=[x, -20, 40, 24], fill=sand, stroke=edge, strokeWidth=3, frame=2) for x in (-100, 60)]
    fish = [c(path="M -120 -70 Q -40 -150 60 -80 Q 80 -70 60 -60 Q -40 10 -120 -70 Z", fill=sand, stroke=edge, strokeWidth=4, frame=3),
            c(polygon=[60, -70, 130, -120, 120, -70, 130, -20], fill=sand, stroke=edge, strokeWidth=4, frame=3),
            c(circle=[-70, -84, 9], fill="#3e2723", frame=3),
            c(path="M -20 -100 Q 0 -70 -20 -40 M 10 -96 Q 30 -70 10 -44", fill="none", stroke=edge, strokeWidth=3, frame=3),
            c(rect=[-20, -40, 40, 40], fill=sand, stroke=edge, strokeWidth=3, frame=3)]
    for kid in castle + turtle + fish:
        kid["at"] = [0, 0]
    return {"frames": 3, "children": castle + turtle + fish}


def parrot_body(dy=0, wing=0):
    return [c(ellipse=[-34, -150 + dy, 68, 100], fill="#e53935", stroke="#8e0000", strokeWidth=3),
            c(path="M -10 -60 L -20 10 L 0 -4 L 10 10 L 14 -60 Z", fill="#1e88e5", at=[0, dy]),
            c(circle=[0, -164 + dy, 32], fill="#e53935", stroke="#8e0000", strokeWidth=3),
            c(circle=[12, -170 + dy, 10], fill="#ffffff"), c(circle=[14, -170 + dy, 5], fill="#212121"),
            c(path="M 26 -170 Q 52 -162 34 -140 Q 28 -152 22 -154 Z", fill="#ffca28", stroke="#8d5b00", strokeWidth=2, at=[0, dy]),
            c(path="M -30 -130 Q -80 -110 -60 -60 Q -40 -80 -24 -80 Z", fill="#fdd835", stroke="#8d5b00", strokeWidth=2,
              rotation=wing, at=[0, dy])]


def parrot():
    perch = [c(rect=[-6, -60, 12, 320], fill="#8d6e63", at=[0, -200]),
             c(rect=[-60, -64, 120, 14], fill="#6d4c41", at=[0, 0]),
             c(ellipse=[-50, 240, 100, 20], fill="#000000", alpha=0.12, at=[0, -200])]
    for kid in perch:
        kid["frames"] = [1, 3]
    k = perch
    k += [dict(kid, frames=1) for kid in [dict(kk, at=[kk.get("at", [0, 0])[0], kk.get("at", [0, 0])[1] - 50]) for kk in parrot_body()]]
    k.append(c(symbol="YingWuFlap", frames=2, at=[0, -50]))
    k.append(c(symbol="YingWuSing", frames=3, at=[0, -50]))
    return {"frames": 3, "children": k}


def parrot_reaction(kind):
    k = []
    for f in range(1, 25):
        if kind == "flap":
            wing = -50 if (f // 3) % 2 else 20
            dy = -20 if (f // 3) % 2 else 0
            notes = []
        else:
            wing, dy = 0, -6 if (f // 4) % 2 else 0
            notes = [c(path="M 50 -190 L 50 -230 L 70 -236 L 70 -200", fill="none", stroke="#6a1b9a", strokeWidth=4),
                     c(circle=[44, -190, 8], fill="#6a1b9a"), c(circle=[64, -200, 8], fill="#6a1b9a")]
            if f > 8:
                notes += [c(circle=[92, -230, 8], fill="#ec407a"), c(path="M 98 -230 L 98 -262", fill="none", stroke="#ec407a",
                                                                     strokeWidth=4)]
            if f > 14:
                notes += [c(polygon=star(-70, -220, 16, 7), fill="#ffd54f")]
        for kid in parrot_body(dy, wing) + notes:
            k.append(dict(kid, frames=f))
    return {"frames": 24, "actions": {"24": {"parentGotoAndStop": 1}}, "children": k}


def main():
    lib = {"_about": "Generated by assets/tools/outdoor_sea.py (edit it and run it again, then outdoor.py): the "
                     "sea and the far end of the beach."}
    lib["ui.shiwai::Sea"] = sea()
    day = backdrop()
    lib["ui.shiwai::SeaBackdrop"] = {"frames": 1, "children": by_night(day) + [c(symbol="SeaBackdropDay", name="day")]}
    lib["SeaBackdropDay"] = {"frames": 1, "children": day}
    lib["ui.shiwai::HaiDaoChuanEntrance"] = boat()
    lib["SeaRiders"] = {"frames": 1}
    lib["HuaBanArt"] = {"frames": 3, "actions": {"1": "stop"},
                        "children": board_shape(1, 146) + board_shape(2, 146) + board_shape(3, 146)}
    for kind in ("HuaBan", "YouYongQuan", "YouYongQuanTianE"):
        lib["ui.shiwai::" + kind] = floater(kind)
    for n in (1, 2, 3):
        lib["ui.shiwai::FanChuanBan%d" % n] = sail_board(n)
    for n in FINDS:
        lib["ui.shiwai::ShaTanItem%d" % n] = find(n)
    lib["ui.shiwai::HaiLuoJew"] = {"frames": 1, "children": [
        c(ellipse=[-30, -8, 60, 12], fill="#000000", alpha=0.12),
        c(polygon=[-26, -40, -12, -56, 12, -56, 26, -40, 0, -4], fill="#4dd0e1", stroke="#006064", strokeWidth=3),
        c(polygon=[-12, -56, 0, -40, 12, -56], fill="#b2ebf2"),
        c(path="M -26 -40 L 26 -40", fill="none", stroke="#006064", strokeWidth=2),
        c(polygon=star(24, -62, 10, 3), fill="#ffffff")]}
    for n in (1, 2):
        lib["ui.shiwai::JiuShengYi%d" % n] = vest_stand(n)
    lib["ui.shiwai::Bubble"] = balloon()
    lib["ui.shiwai::PiaoLiuPing"] = bottle()
    lib["ui.shiwai::TreasureBox"] = buried_box()
    lib["BuriedBoxLid"] = {"frames": 1, "children": [
        c(path="M 0 0 L 0 -24 Q 80 -60 160 -24 L 160 0 Z", fill="#a1887f", stroke="#4e342e", strokeWidth=4),
        c(rect=[70, -40, 20, 40], fill="#ffca28")]}
    lib["SandMound"] = {"frames": 1, "children": [
        c(path="M -120 0 Q -90 -150 0 -160 Q 90 -150 120 0 Z", fill="#f4d58d", stroke="#d9b56a", strokeWidth=4),
        c(path="M -30 -110 L 30 -70 M 30 -110 L -30 -70", fill="none", stroke="#c62828", strokeWidth=10)]}
    lib["DigSpade"] = {"frames": 1, "children": [
        c(rect=[-4, -70, 8, 60], fill="#8d6e63"),
        c(path="M -20 -12 L 20 -12 L 14 20 Q 0 30 -14 20 Z", fill="#42a5f5", stroke="#0d47a1", strokeWidth=3),
        c(rect=[-12, -80, 24, 10], fill="#ffca28")]}
    lib["ui.shiwai::WaDiaoXiang"] = sculpture()
    lib["ui.shiwai::WaDiaoXiangPicture"] = sculpture_pictures()
    lib["SandBucket"] = {"frames": 1, "children": [
        c(polygon=[-30, -60, 30, -60, 22, 0, -22, 0], fill="#ff7043", stroke="#bf360c", strokeWidth=3),
        c(path="M -28 -56 Q 0 -100 28 -56", fill="none", stroke="#bf360c", strokeWidth=3)]}
    lib["ui.shiwai::YingWu"] = parrot()
    lib["YingWuFlap"] = parrot_reaction("flap")
    lib["YingWuSing"] = parrot_reaction("sing")
    write(lib, OUT)


# Where things stand on the floor (its coordinates), and the box each takes up there for the
# overlap check: (left, top, right, bottom) around its origin.
BOXES = {"Bubble": (-46, -250, 46, 0), "YingWu": (-60, -300, 60, 60), "JiuShengYi": (-60, -270, 60, 10),
         "WaDiaoXiang": (-225, -270, 140, 20), "FanChuanBan": (-150, -250, 150, 10), "ShaTanItem": (-40, -64, 44, 8),
         "PiaoLiuPing": (-80, -46, 90, 8), "TreasureBox": (-120, -180, 120, 10), "YouYongQuan": (-130, 60, 112, 146)}
THINGS = [
    ("ui.shiwai::Bubble", "beachBalloon1", 12290, 760, 1), ("ui.shiwai::Bubble", "beachBalloon2", 12390, 730, 2),
    ("ui.shiwai::Bubble", "beachBalloon3", 12490, 770, 3),
    ("ui.shiwai::YingWu", "yingWu", 12640, 790, None),
    ("ui.shiwai::JiuShengYi1", "jiuShengYi1", 12800, 770, None),
    ("ui.shiwai::JiuShengYi2", "jiuShengYi2", 13640, 740, None),
    ("ui.shiwai::WaDiaoXiang", "waDiaoXiang", 13110, 1010, None),
    ("ui.shiwai::TreasureBox", "treasureBox", 13700, 1050, None),
    ("ui.shiwai::PiaoLiuPing", "piaoLiuPing", 14680, 1010, None),
    ("ui.shiwai::FanChuanBan1", "fanChuanBan1", 12300, 1050, None),
    ("ui.shiwai::FanChuanBan2", "fanChuanBan2", 13420, 880, None),
    ("ui.shiwai::FanChuanBan3", "fanChuanBan3", 14150, 1030, None),
    ("ui.shiwai::YouYongQuan", "beachRing", 14485, 820, None),
    ("ui.shiwai::ShaTanItem1", "shaTanItem1", 12080, 960, None),
    ("ui.shiwai::ShaTanItem2", "shaTanItem2", 12560, 920, None),
    ("ui.shiwai::ShaTanItem3", "shaTanItem3", 12800, 1050, None),
    ("ui.shiwai::ShaTanItem4", "shaTanItem4", 12720, 960, None),
    ("ui.shiwai::ShaTanItem5", "shaTanItem5", 13330, 1040, None),
    ("ui.shiwai::ShaTanItem6", "shaTanItem6", 13480, 960, None),
    ("ui.shiwai::ShaTanItem7", "shaTanItem7", 13900, 940, None),
    ("ui.shiwai::ShaTanItem8", "shaTanItem8", 13940, 1045, None),
    ("ui.shiwai::ShaTanItem10", "shaTanItem10", 13480, 1045, None),
    ("ui.shiwai::ShaTanItem11", "shaTanItem11", 14420, 1045, None),
]


def box_of(sym, x, y):
    short = sym.split("::")[1].rstrip("0123456789")
    l, t, r, b = BOXES[short]
    return (x + l, y + t, x + r, y + b)


def check_layout():
    boxes = [(name, box_of(sym, x, y)) for sym, name, x, y, _ in THINGS]
    for i, (n1, a) in enumerate(boxes):
        for n2, b in boxes[i + 1:]:
            if a[0] < b[2] and b[0] < a[2] and a[1] < b[3] and b[1] < a[3]:
                raise SystemExit("outdoor_sea: %s and %s overlap" % (n1, n2))


def placements():
    check_layout()
    out = [c(symbol="ui.shiwai::Sea", name="sea", at=list(SEA_AT), under=True)]
    for sym, name, x, y, frame in THINGS:
        kid = c(symbol=sym, name=name, at=[x, y])
        if frame:
            kid["frame"] = frame
        out.append(kid)
    return out


if __name__ == "__main__":
    main()
