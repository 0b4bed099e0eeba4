#!/usr/bin/env python3
"""Writes assets/library/kejiguan-hall.json: the science hall's room and what stands in it.

Left end: a floor-to-ceiling aquarium (the water area at hall point WATER, whose swim, slope and
shore lines the code knows), with its turtle, and the frog on the floor beside it. Then the
doorway, the long bench, the dinosaur skeleton on its podium, the three jigsaw boards over
their table and the hologram projector. The skeleton and the jigsaw art come from kejiguan.py.
Hall units, y down; the world view shows y 0 to 1080. Edit it and run it again."""
import math
from artlib import c, r1, flat, write, library_path


OUT = library_path("kejiguan-hall.json")
NS = "ui.kejiguan::"
W, H = 4818, 1200
WALL_BOTTOM = 470
WATER = (560, 520)        # the water area's origin in the hall
SKELETON = (2500, 420)    # its floor line (280) lands at hall y 700
PUZZLE = (3180, 150)
PROJECTOR = (4420, 660)
BENCH = (1880, 760)
FROG = (1250, 880)

# The water area's lines (area space), as the code has them.
SWIM = ((-520, 545), (-22, 115))
SLOPE = ((-516, 637), (-22, 190))
SHORE = ((111, 508), (377, 147))

WATER_DEEP = "#1b5e8c"
WATER_MID = "#2f86b8"
WATER_LIGHT = "#5fb4dc"
SAND = "#e8c98a"
SAND_DARK = "#b8955a"
ROCK = "#6d6a7c"
ROCK_DARK = "#45435a"
WEED = "#3faa5a"
WEED_DARK = "#237a3c"


def line_y(line, x):
    (x1, y1), (x2, y2) = line
    return y1 + (y2 - y1) * (x - x1) / (x2 - x1)



def poly(points, fill, **kw):
    return c(polygon=flat(points), fill=fill, **kw)


def to_hall(points):
    return [(x + WATER[0], y + WATER[1]) for x, y in points]


# ---- the aquarium ----------------------------------------------------------------------------

def seaweed(x, y, h, lean, fill=WEED, dark=WEED_DARK):
    """A wavy frond standing at (x, y)."""
    pts_l, pts_r = [], []
    for i in range(7):
        t = i / 6
        cx = x + math.sin(t * math.pi * 1.5) * 14 * lean + t * 10 * lean
        w = 12 * (1 - t) + 2
        pts_l.append((cx - w, y - h * t))
        pts_r.append((cx + w, y - h * t))
    return poly(pts_l + pts_r[::-1], fill, stroke=dark, strokeWidth=2)


def fish(x, y, s, body, fin, facing=1):
    f = facing
    return [
        poly([(x - f * 30 * s, y), (x - f * 52 * s, y - 16 * s), (x - f * 52 * s, y + 16 * s)], fin),
        c(ellipse=[r1(x - 34 * s), r1(y - 18 * s), r1(68 * s), r1(36 * s)], fill=body, stroke="#21425e",
          strokeWidth=2),
        c(circle=[r1(x + f * 18 * s), r1(y - 5 * s), r1(6 * s)], fill="#ffffff"),
        c(circle=[r1(x + f * 19 * s), r1(y - 5 * s), r1(3 * s)], fill="#1d1d1d"),
    ]


def tank_back():
    """Behind everything: the deep water, the bed, rocks, weed and fish (hall space)."""
    left, right = 0, WATER[0] + 560
    k = [c(rect=[left, 0, right - left, H], fill=WATER_DEEP)]
    # Lighter water near the surface, in bands.
    for i, col in enumerate([WATER_LIGHT, "#4aa3d0", WATER_MID]):
        k.append(c(rect=[left, 40 + i * 120, right - left, 130], fill=col))
    # Light from above.
    for x in (120, 420, 760):
        k.append(poly([(x, 40), (x + 70, 40), (x + 220, 900), (x + 80, 900)], "#8fd3f0", alpha=0.25))
    # Far rocks and weed.
    k.append(poly([(0, 760), (90, 640), (200, 700), (260, 820), (0, 900)], "#2b5d7e"))
    k.append(poly([(700, 640), (780, 560), (900, 600), (960, 700)], "#2b5d7e"))
    for x, y, h, lean in ((60, 800, 180, 1), (230, 760, 140, -1), (820, 640, 160, 1), (1000, 660, 130, -1)):
        k.append(seaweed(x, y, h, lean, "#2f8f6a", "#1f6a4c"))
    # Fish swimming in the back.
    k += fish(300, 250, 1.0, "#ffb74d", "#f57c00", 1)
    k += fish(760, 180, 0.8, "#f06292", "#c2185b", -1)
    k += fish(560, 420, 0.7, "#ffee58", "#f9a825", 1)
    k += fish(960, 330, 0.9, "#81c784", "#388e3c", -1)
    k += fish(160, 520, 0.6, "#ba68c8", "#7b1fa2", 1)
    # The bed: the sandy slope on the left, a rock ledge where it ends, the hollow, the beach.
    slope_l = (-540, line_y(SLOPE, -540))
    slope_r = SLOPE[1]
    k.append(poly(to_hall([(-560, 700), slope_l, slope_r, (-10, 230), (-10, 700)]), SAND, stroke=SAND_DARK,
                  strokeWidth=3))
    # A pile of round stones where the slope ends.
    for cx, cy, rx, ry in ((0, 520, 80, 60), (-30, 420, 60, 55), (30, 340, 55, 50), (-10, 250, 45, 40),
                           (40, 460, 50, 45)):
        k.append(c(ellipse=[cx - rx + WATER[0], cy - ry + WATER[1], 2 * rx, 2 * ry], fill=ROCK, stroke=ROCK_DARK,
                   strokeWidth=3))
        k.append(c(ellipse=[cx - rx * 0.5 + WATER[0], cy - ry * 0.7 + WATER[1], rx * 0.6, ry * 0.35],
                   fill="#8a879a"))
    k.append(poly(to_hall([(-20, 700), (-20, 520), (60, 512), (111, 508), (240, 520), (240, 700)]), SAND,
                  stroke=SAND_DARK, strokeWidth=3))
    k.append(poly(to_hall([SHORE[0], SHORE[1], (470, 128), (560, 122), (560, 700), (111, 700)]), "#f3dca0",
                  stroke=SAND_DARK, strokeWidth=3))
    # Pebbles, shells and a starfish on the sand.
    for x, y, r, col in ((-420, 560, 12, "#c9b79a"), (-300, 470, 9, "#d7a9a0"), (-160, 350, 11, "#b8b0a0"),
                         (420, 300, 10, "#c9b79a"), (500, 240, 8, "#d7a9a0"), (60, 560, 10, "#b8b0a0")):
        k.append(c(circle=[x + WATER[0], y + WATER[1], r], fill=col, stroke="#8a7a60", strokeWidth=1))
    star = []
    for i in range(10):
        a = -math.pi / 2 + i * math.pi / 5
        rr = 22 if i % 2 == 0 else 9
        star.append((470 + WATER[0] + rr * math.cos(a), 200 + WATER[1] + rr * math.sin(a)))
    k.append(poly(star, "#ff7043", stroke="#bf360c", strokeWidth=2))
    return k


def water_area(lib):
    """The glass front of the aquarium, drawn over swimmers; the turtle lies in its top sprite."""
    top, bottom, left, right = -520, 700, -560, 586
    kids = [
        # The glass: a light tint, glare streaks and the frame.
        c(rect=[left, top, 1118, bottom - top], fill="#c9f1ff", alpha=0.34),
        poly([(-470, -470), (-420, -470), (-620 + 250, 300), (-420 + 30, 300)], "#ffffff", alpha=0.16),
        poly([(240, -470), (270, -470), (120, 160), (90, 160)], "#ffffff", alpha=0.14),
        c(symbol=NS + "TankBubbles", at=[-330, 420]),
        c(symbol=NS + "TankBubbles", at=[330, 60], scale=0.8),
        # Weed in front of the glass: it hides what lies behind it on the bed.
        seaweed(-470, 640, 150, 1),
        seaweed(-430, 620, 110, -1),
        seaweed(-90, 290, 120, 1),
        seaweed(150, 520, 90, -1),
        # Frame: the rim at the top (the water surface just under it) and the post at the right.
        c(rect=[left, top - 40, 1146, 30], fill="#37474f", stroke="#1c262b", strokeWidth=3),
        c(path="M -560 -500 " + " ".join("Q %d %d %d -500" % (x + 80, -485 if i % 2 == 0 else -515, x + 160)
                                         for i, x in enumerate(range(-560, 560, 160))),
          fill="none", stroke="#e3f7ff", strokeWidth=4),
        c(rect=[558, top - 40, 28, bottom - top + 60], fill="#37474f", stroke="#1c262b", strokeWidth=3),
        c(name="turtle", symbol=NS + "Turtle", at=[-300, 400]),
    ]
    lib[NS + "WaterArea"] = {"frames": 1, "children": kids}
    # Bubbles rising in a loop.
    bub = []
    for i, (dx, r, start) in enumerate(((0, 10, 0), (26, 7, 12), (-18, 8, 24), (10, 5, 36))):
        for lap in (0, 1):
            f0 = (start + lap * 48) % 48 + 1
            f1 = min(48, f0 + 30)
            bub.append(c(circle=[0, 0, r], fill="#e9fbff", stroke="#ffffff", strokeWidth=2, alpha=0.7,
                         frames=[f0, f1], at={"from": [dx, 0], "to": [dx + 8, -300]}))
    lib[NS + "TankBubbles"] = {"frames": 48, "children": bub}


# ---- turtle, frog and golden ball ------------------------------------------------------------

def ripple(name, w):
    """Rings spreading on the water, looping."""
    return {"frames": 24, "children": [
        c(ellipse=[-w / 2, -10, w, 20], fill="none", stroke="#e3f7ff", strokeWidth=3,
          scaleX={"from": 0.7, "to": 1.2}, scaleY={"from": 0.7, "to": 1.2}),
        c(ellipse=[-w / 2, -10, w, 20], fill="none", stroke="#ffffff", strokeWidth=2, frames=[1, 12],
          scaleX={"from": 1.2, "to": 1.5}, scaleY={"from": 1.2, "to": 1.5}, alpha=0.6)]}


def turtle(lib):
    shell = [
        c(ellipse=[-34, -20, 20, 16], fill="#9ccc65", stroke="#33691e"),   # flippers
        c(ellipse=[18, -20, 22, 16], fill="#9ccc65", stroke="#33691e"),
        c(ellipse=[-40, 8, 22, 16], fill="#9ccc65", stroke="#33691e"),
        c(ellipse=[22, 8, 22, 16], fill="#9ccc65", stroke="#33691e"),
        c(ellipse=[46, -34, 36, 28], fill="#9ccc65", stroke="#33691e"),   # head
        c(circle=[68, -24, 5], fill="#ffffff"), c(circle=[70, -24, 2.5], fill="#1d1d1d"),
        c(path="M 62 -12 Q 70 -8 76 -14", fill="none", stroke="#33691e", strokeWidth=2),
        c(ellipse=[-62, -50, 116, 70], fill="#558b2f", stroke="#2e4d18", strokeWidth=3),  # shell
    ]
    for cx, cy in ((-30, -18), (-4, -30), (22, -18), (-4, -6)):
        shell.append(poly([(cx - 12, cy), (cx - 6, cy - 10), (cx + 6, cy - 10), (cx + 12, cy), (cx + 6, cy + 10),
                           (cx - 6, cy + 10)], "#7cb342", stroke="#2e4d18", strokeWidth=2))
    lib[NS + "TurtleRipple"] = ripple("t", 150)
    lib[NS + "Turtle"] = {"frames": 1, "children": shell + [
        c(name="water", symbol=NS + "TurtleRipple", at=[0, 30])]}


def frog_body(lib):
    k = [
        c(ellipse=[-52, -20, 40, 26], fill="#43a047", stroke="#1b5e20", strokeWidth=2),  # legs
        c(ellipse=[12, -20, 40, 26], fill="#43a047", stroke="#1b5e20", strokeWidth=2),
        c(ellipse=[-40, -62, 80, 60], fill="#66bb6a", stroke="#1b5e20", strokeWidth=3),  # body
        c(ellipse=[-24, -36, 48, 30], fill="#c5e1a5"),  # belly
        c(circle=[-20, -64, 15], fill="#66bb6a", stroke="#1b5e20", strokeWidth=3),  # eyes
        c(circle=[20, -64, 15], fill="#66bb6a", stroke="#1b5e20", strokeWidth=3),
        c(circle=[-20, -66, 8], fill="#ffffff"), c(circle=[20, -66, 8], fill="#ffffff"),
        c(circle=[-18, -66, 4], fill="#1d1d1d"), c(circle=[22, -66, 4], fill="#1d1d1d"),
        c(path="M -18 -42 Q 0 -30 18 -42", fill="none", stroke="#1b5e20", strokeWidth=3),
        c(ellipse=[-30, -8, 20, 8], fill="#43a047", stroke="#1b5e20"),  # feet
        c(ellipse=[10, -8, 20, 8], fill="#43a047", stroke="#1b5e20"),
    ]
    lib[NS + "FrogBody"] = {"frames": 1, "children": k}


def golden_ball(lib):
    lib[NS + "GoldenBallArt"] = {"frames": 1, "children": [
        c(circle=[0, 0, 24], fill="#ffca28", stroke="#b8860b", strokeWidth=3),
        c(circle=[-8, -8, 7], fill="#fff8e1"),
        c(path="M -22 4 Q 0 14 22 4", fill="none", stroke="#e0a800", strokeWidth=2)]}
    lib[NS + "GoldenBall"] = {"frames": 1, "children": [c(symbol=NS + "GoldenBallArt", at=[0, -24])]}


def frog(lib):
    frog_body(lib)
    golden_ball(lib)
    # The show: a leap, a spin in the air, a splash and a proud croak (48 frames).
    show = [
        c(symbol=NS + "FrogBody", frames=[1, 12], at={"from": [0, 0], "to": [0, -160]},
          scaleY={"from": 0.8, "to": 1.15}),
        c(symbol=NS + "FrogBody", frames=[13, 24], at={"from": [0, -160], "to": [0, -40]},
          rotation={"from": 0, "to": 360}),
        c(symbol=NS + "FrogBody", frames=[25, 48], at=[0, 0]),
        c(ellipse=[-70, -24, 140, 30], fill="none", stroke="#ffffff", strokeWidth=4, frames=[25, 36],
          scaleX={"from": 0.4, "to": 1.4}, scaleY={"from": 0.4, "to": 1.4}),
        c(circle=[0, -30, 16], fill="#e6ee9c", stroke="#827717", frames=[33, 48],
          scaleX={"from": 0.5, "to": 1.6}, scaleY={"from": 0.5, "to": 1.6}),
    ]
    for i in range(6):
        a = math.pi + i * math.pi / 5
        show.append(c(circle=[r1(60 * math.cos(a)), r1(-10 + 50 * math.sin(a)), 7], fill="#b3e5fc",
                      frames=[25, 34], alpha=0.8))
    lib[NS + "FrogShow"] = {"frames": 48, "children": show}
    lib[NS + "FrogOffer"] = {"frames": 1, "children": [
        c(symbol=NS + "FrogBody"),
        c(ellipse=[-56, -110, 22, 40], fill="#66bb6a", stroke="#1b5e20", strokeWidth=2),  # arms up
        c(ellipse=[34, -110, 22, 40], fill="#66bb6a", stroke="#1b5e20", strokeWidth=2),
        c(name="ball", symbol=NS + "GoldenBallArt", at=[0, -128]),
        c(circle=[0, -128, 36], fill="none", stroke="#fff59d", strokeWidth=4, alpha=0.8)]}
    lib[NS + "FrogRipple"] = ripple("f", 130)
    lib[NS + "Frog"] = {"frames": 4, "actions": {"1": "stop"}, "children": [
        c(symbol=NS + "FrogBody", frames=[1, 2]),
        c(symbol=NS + "FrogShow", frames=3),
        c(name="v4", symbol=NS + "FrogOffer", frames=4),
        c(name="water", symbol=NS + "FrogRipple", at=[0, -4])]}


# ---- bench -------------------------------------------------------------------------------------

def bench(lib):
    lib[NS + "LongChair"] = {"frames": 1, "children": [
        c(rect=[-226, -150, 452, 20], fill="#8d6e63", stroke="#4e342e", strokeWidth=2, frames=1),
        c(rect=[-226, -124, 452, 16], fill="#8d6e63", stroke="#4e342e", strokeWidth=2),
        c(rect=[-196, -108, 12, 46], fill="#455a64"), c(rect=[184, -108, 12, 46], fill="#455a64"),
        c(roundRect=[-236, -72, 472, 28, 8], fill="#a1887f", stroke="#4e342e", strokeWidth=3),
        c(rect=[-206, -44, 14, 64], fill="#455a64"), c(rect=[192, -44, 14, 64], fill="#455a64"),
        c(rect=[-6, -44, 12, 60], fill="#455a64"),
        c(name="hitView", rect=[-200, -100, 400, 56], fill="#ffffff", alpha=0)]}


# ---- hologram projector ------------------------------------------------------------------------

HOLO = "#7ff6ff"


def animals(lib):
    """Frame 1 a dinosaur, 2 a whale, 3 an eagle, in glowing outline."""
    st = dict(fill="#b9fbff", stroke=HOLO, strokeWidth=4, alpha=0.8)
    dino = [c(path="M -90 40 Q -60 -20 0 -20 L 40 -70 Q 70 -90 95 -70 L 90 -50 L 55 -45 L 30 0 Q 40 30 20 50 "
                   "L 30 90 L 10 90 L 0 55 L -30 55 L -35 90 L -55 90 L -50 50 Q -80 50 -90 40 Z", **st),
            c(circle=[72, -70, 5], fill="#1b3b5a")]
    whale = [c(path="M -100 10 Q -80 -50 10 -50 Q 90 -50 100 10 Q 80 50 0 50 Q -60 50 -100 10 Z", **st),
             c(path="M -95 5 L -140 -30 L -130 10 L -145 40 Z", **st),
             c(circle=[60, -10, 6], fill="#1b3b5a"),
             c(path="M 40 -50 Q 30 -90 10 -100 M 40 -50 Q 50 -95 70 -100", fill="none", stroke=HOLO, strokeWidth=4)]
    eagle = [c(path="M 0 -20 Q -60 -80 -130 -60 Q -90 -30 -40 0 Q -20 20 0 20 Q 20 20 40 0 Q 90 -30 130 -60 "
                    "Q 60 -80 0 -20 Z", **st),
             c(circle=[0, -34, 18], **st),
             poly([(14, -36), (34, -30), (14, -24)], "#ffd54f"),
             c(path="M -14 20 L -20 50 L 0 36 L 20 50 L 14 20", **st)]
    lib[NS + "TouYingAnimal"] = {"frames": 3, "children": [
        dict(k, frames=1) for k in dino] + [dict(k, frames=2) for k in whale] + [dict(k, frames=3) for k in eagle]}
    # The flicker of the picture, with scan lines, around the animal.
    lines = [c(rect=[-150, y, 300, 3], fill=HOLO, alpha=0.25) for y in range(-110, 110, 22)]
    lib[NS + "TouYingHolo"] = {"frames": 12, "children": lines + [
        c(name="view", symbol=NS + "TouYingAnimal", alpha={"from": 1, "to": 0.75})]}
    lib[NS + "TouYingBeam"] = {"frames": 1, "children": [
        poly([(-40, 0), (40, 0), (170, -330), (-170, -330)], HOLO, alpha=0.22),
        c(name="view", symbol=NS + "TouYingHolo", at=[0, -250])]}


def projector(lib):
    animals(lib)
    base = [
        c(ellipse=[-120, -30, 240, 60], fill="#546e7a", stroke="#263238", strokeWidth=3),
        c(rect=[-120, -40, 240, 40], fill="#607d8b"),
        c(ellipse=[-120, -70, 240, 60], fill="#78909c", stroke="#263238", strokeWidth=3),
        c(ellipse=[-50, -58, 100, 30], fill="#37474f"),
        c(circle=[-80, -22, 8], fill="#66bb6a", frames=1),
        c(circle=[-80, -22, 8], fill="#ef5350", frames=[2, 4]),
    ]
    lens_on = c(ellipse=[-34, -52, 68, 18], fill=HOLO, frames=1)
    lens_off = c(ellipse=[-34, -52, 68, 18], fill="#263238", frames=3)
    beam_off = {"frames": 12, "children": [
        c(symbol=NS + "TouYingBeam", at=[0, -44], scaleY={"from": 1, "to": 0}, alpha={"from": 1, "to": 0.2}),
        c(ellipse=[-34, -52, 68, 18], fill=HOLO, alpha={"from": 1, "to": 0})]}
    beam_on = {"frames": 12, "children": [
        c(ellipse=[-34, -52, 68, 18], fill=HOLO, alpha={"from": 0, "to": 1}),
        poly([(-40, 0), (40, 0), (170, -330), (-170, -330)], HOLO, at=[0, -44], scaleY={"from": 0, "to": 1},
             alpha={"from": 0, "to": 0.22})]}
    lib[NS + "TouYingOff"] = beam_off
    lib[NS + "TouYingOn"] = beam_on
    lib[NS + "QuanXiTouYing"] = {"frames": 4, "children": base + [
        lens_on, lens_off,
        c(name="view", symbol=NS + "TouYingBeam", at=[0, -44], frames=1),
        c(symbol=NS + "TouYingOff", frames=2),
        c(symbol=NS + "TouYingOn", frames=4)]}


# ---- the room ----------------------------------------------------------------------------------

def planet(x, y, r, col, ring=False):
    k = [c(rect=[x - 1, 0, 2, y - r], fill="#90a4ae"), c(circle=[x, y, r], fill=col, stroke="#37474f",
                                                          strokeWidth=2)]
    if ring:
        k.append(c(ellipse=[x - r * 1.8, y - r * 0.35, r * 3.6, r * 0.7], fill="none", stroke="#ffe082",
                   strokeWidth=5))
    return k


def atom(lib):
    k = [c(ellipse=[-110, -34, 220, 68], fill="none", stroke=col, strokeWidth=6, rotation=rot)
         for col, rot in (("#7e57c2", 0), ("#26a69a", 60), ("#ef5350", -60))]
    k.append(c(circle=[0, 0, 20], fill="#ffca28", stroke="#f57f17", strokeWidth=3))
    lib[NS + "AtomArt"] = {"frames": 1, "children": k}


def room():
    k = [c(rect=[0, 0, W, WALL_BOTTOM], fill="#dff1f7"),
         c(rect=[0, WALL_BOTTOM - 70, W, 70], fill="#b3d9e6"),
         c(rect=[0, WALL_BOTTOM, W, H - WALL_BOTTOM], fill="#d9cbb0")]
    # Floor tiles in rows that widen towards the front.
    for i, y in enumerate((WALL_BOTTOM, 540, 630, 740, 880, 1060)):
        k.append(c(rect=[0, y, W, 4], fill="#bfae8c"))
    for x in range(1100, W, 160):
        k.append(c(polygon=[x, WALL_BOTTOM, x + 4, WALL_BOTTOM, x + 4 + (x - 2400) * 0.6, H,
                            x + (x - 2400) * 0.6, H], fill="#c8b794"))
    k.append(c(rect=[0, WALL_BOTTOM - 6, W, 8], fill="#7a8f99"))
    # Ceiling lamps.
    for x in range(1300, W, 520):
        k += [c(rect=[x - 2, 0, 4, 40], fill="#78909c"),
              c(polygon=[x - 40, 70, x + 40, 70, x + 24, 40, x - 24, 40], fill="#ffe082", stroke="#8d6e63")]
    # A planet mobile over the bench, an atom and a rocket picture on the wall.
    k += planet(1620, 170, 40, "#ff8a65") + planet(1740, 120, 28, "#4fc3f7") + planet(1860, 200, 46, "#ffd54f", True)
    k += [c(symbol=NS + "AtomArt", at=[4680, 330])]
    # A rocket picture between the aquarium and the doorway.
    k += [c(rect=[1170, 150, 170, 220], fill="#1a237e", stroke="#8d6e63", strokeWidth=8),
          c(circle=[1200, 185, 4], fill="#ffffff"), c(circle=[1300, 200, 3], fill="#ffffff"),
          c(circle=[1230, 330, 3], fill="#ffffff"), c(circle=[1310, 300, 14], fill="#ffcc80"),
          c(path="M 1255 180 Q 1285 215 1280 290 L 1230 290 Q 1225 215 1255 180 Z", fill="#eceff1",
            stroke="#455a64", strokeWidth=3),
          c(circle=[1255, 235, 10], fill="#4fc3f7", stroke="#455a64", strokeWidth=2),
          c(polygon=[1230, 265, 1212, 300, 1232, 292], fill="#e53935"),
          c(polygon=[1280, 265, 1298, 300, 1278, 292], fill="#e53935"),
          c(polygon=[1238, 290, 1255, 345, 1272, 290], fill="#ffb300")]
    # The doorway behind the arrival point.
    k += [c(roundRect=[1380, 220, 170, 250, 80], fill="#8d6e63", stroke="#4e342e", strokeWidth=4),
          c(roundRect=[1396, 236, 138, 234, 66], fill="#fff3c4"),
          c(polygon=[1430, 470, 1500, 470, 1520, 520, 1410, 520], fill="#ffe9a8", alpha=0.6)]
    # The jigsaw table.
    px, py = PUZZLE
    k += [c(rect=[px - 60, py - 50, 1080, 330], fill="#fbe9e7", stroke="#bcaaa4", strokeWidth=3),
          c(polygon=[px - 20, py + 296, px + 1000, py + 296, px + 1040, py + 660, px - 60, py + 660],
            fill="#a1887f", stroke="#5d4037", strokeWidth=4),
          c(rect=[px - 60, py + 660, 1100, 20], fill="#8d6e63", stroke="#5d4037", strokeWidth=3),
          c(rect=[px - 40, py + 680, 20, 50], fill="#5d4037"), c(rect=[px + 1000, py + 680, 20, 50], fill="#5d4037")]
    # A round stage for the projector.
    jx, jy = PROJECTOR
    k += [c(ellipse=[jx - 190, jy - 60, 380, 120], fill="#b0bec5", stroke="#78909c", strokeWidth=3)]
    return k


def areas():
    """No-go areas: the wall, and the skeleton's podium, the jigsaw table and the projector's stage."""
    def area(x, y, w, h):
        return c(symbol="ui.disableShapes::Disable2Bottom", at=[x, y], scaleX=w / 100.0, scaleY=h / 100.0)
    sx, sy = SKELETON
    px, py = PUZZLE
    jx, jy = PROJECTOR
    return [area(1098, -40, W - 1098 + 40, WALL_BOTTOM + 40),
            area(sx - 600, -40, 1200, sy + 300 + 40),
            area(px - 60, -40, 1100, py + 730 + 40),
            area(jx - 200, -40, 400, jy + 40)]


def main():
    lib = {"_about": "The science hall's room and contents, written by assets/tools/kejiguan_hall.py. "
                     "Hall units, y down."}
    water_area(lib)
    turtle(lib)
    frog(lib)
    bench(lib)
    projector(lib)
    atom(lib)
    lib["KeJiGuanAreas"] = {"frames": 1, "children": areas()}
    lib["KeJiGuanContainer"] = {"frames": 1, "children": [
        c(name="water", symbol=NS + "WaterArea", at=list(WATER)),
        c(name="bench", symbol=NS + "LongChair", at=list(BENCH)),
        c(name="frog", symbol=NS + "Frog", at=list(FROG))]}
    lib["ui.stores::KeJiGuan"] = {"frames": 1, "children": room() + tank_back() + [
        c(name="skeleton", symbol=NS + "KongLongGu", at=list(SKELETON)),
        c(name="puzzle", symbol=NS + "PuzzleGame", at=list(PUZZLE)),
        c(name="projector", symbol=NS + "QuanXiTouYing", at=list(PROJECTOR)),
        c(symbol="KeJiGuanContainer", name="containerView"),
        c(symbol="KeJiGuanAreas", name="areaViews")]}
    write(lib, OUT)


if __name__ == "__main__":
    main()
