#!/usr/bin/env python3
"""Writes assets/library/haidi.json: the seabed (its day and night water, the float container,
the sunken statue and its hammer, the treasure wheel with its five sockets, the wreck, six fish,
the treasure box with its costume, the pearl shell with its doll, the camera, the bubbles and a
magic-stone hiding place). Edit it and run it again."""
import math
import random

import stones
from artlib import SWITCHER_Y, c, r1, flat, write, library_path

OUT = library_path("haidi.json")
NS = "ui.haidi::"
W = 4210
SAND = 790

DAY = {"top": "#7fd6f2", "mid": "#3fa7d6", "deep": "#1d6fa5", "ray": "#ffffff", "sand": "#ecd9a0",
       "sand2": "#d9c083", "rock": "#7d8f99", "rock2": "#5b6b74", "weed": "#2e9d4f", "weed2": "#1f7a3a",
       "coral": "#ff7f8a", "coral2": "#ffb74d", "far": "#2f86b8"}
NIGHT = {"top": "#173a66", "mid": "#102c52", "deep": "#0a1d3a", "ray": "#9fc8ff", "sand": "#6f6a5a",
         "sand2": "#5d5848", "rock": "#3d4a55", "rock2": "#2e3942", "weed": "#1b5a36", "weed2": "#12422a",
         "coral": "#9b4f63", "coral2": "#9a6b3a", "far": "#14335a"}



# ---- the water and the sand ------------------------------------------------------------------

def water(p, night):
    k = [c(rect=[-20, -20, W + 40, 380], fill=p["top"]),
         c(rect=[-20, 300, W + 40, 300], fill=p["mid"]),
         c(rect=[-20, 560, W + 40, 560], fill=p["deep"])]
    for y, a in ((330, 0.5), (580, 0.5)):
        k.append(c(rect=[-20, y - 40, W + 40, 60], fill=p["mid"] if y < 400 else p["deep"], alpha=a))
    # light falling through the water
    rr = random.Random(2)
    for x in range(80, W, 520):
        w = rr.uniform(60, 140)
        k.append(c(polygon=[x, -20, x + w, -20, x + w * 2.4 + 120, SAND, x + 120, SAND], fill=p["ray"],
                   alpha=0.08 if not night else 0.05))
    # far rocks in the blue
    rf = random.Random(4)
    for x in range(-100, W, 700):
        h = rf.uniform(120, 260)
        k.append(c(path="M %d %d Q %d %d %d %d Q %d %d %d %d Z" % (
            x, SAND + 10, x + 120, SAND - h, x + 260, SAND - h * 0.7, x + 420, SAND - h * 1.1, x + 620, SAND + 10),
            fill=p["far"]))
    if night:
        rs = random.Random(8)
        for _ in range(60):
            k.append(c(circle=[r1(rs.uniform(0, W)), r1(rs.uniform(30, 700)), rs.choice([2, 3])], fill="#bfe6ff",
                       alpha=0.6))
    # the sandy floor
    k.append(c(path="M -20 %d " % SAND + " ".join(
        "Q %d %d %d %d" % (x + 175, SAND - (22 if (x // 350) % 2 else -10), x + 350, SAND) for x in range(-20, W + 350, 350))
        + " L %d 1120 L -20 1120 Z" % (W + 350), fill=p["sand"]))
    rs = random.Random(6)
    for _ in range(40):
        x, y = rs.uniform(0, W), rs.uniform(SAND + 40, 1070)
        k.append(c(path="M %d %d Q %d %d %d %d" % (x, y, x + 40, y - 10, x + 80, y), fill="none", stroke=p["sand2"],
                   strokeWidth=4))
    for _ in range(26):
        x, y = rs.uniform(0, W), rs.uniform(SAND + 30, 1060)
        k.append(c(ellipse=[r1(x), r1(y), 26, 12], fill=p["sand2"]))
    # rocks, weed and coral along the back of the floor
    for x in range(140, W, 610):
        k.append(c(path="M %d %d Q %d %d %d %d Q %d %d %d %d Z" % (x, SAND + 40, x + 30, SAND - 80, x + 110, SAND - 90,
                                                                   x + 190, SAND - 60, x + 220, SAND + 40),
                   fill=p["rock"], stroke=p["rock2"], strokeWidth=4))
    for x in range(40, W, 290):
        base = SAND + rs.uniform(10, 50)
        for i in range(3):
            dx = x + i * 18
            h = rs.uniform(140, 260)
            k.append(c(path="M %d %d Q %d %d %d %d Q %d %d %d %d" % (dx, base, dx - 30, base - h * 0.4, dx + 10, base - h * 0.7,
                                                                     dx + 40, base - h * 0.9, dx + 6, base - h),
                       fill="none", stroke=p["weed"] if i % 2 else p["weed2"], strokeWidth=10))
    for x in range(420, W, 830):
        base = SAND + 30
        for dx, h, col in ((0, 120, p["coral"]), (40, 160, p["coral"]), (84, 100, p["coral2"])):
            k.append(c(path="M %d %d L %d %d M %d %d L %d %d M %d %d L %d %d" % (
                x + dx, base, x + dx, base - h, x + dx, base - h * 0.6, x + dx - 26, base - h * 0.85,
                x + dx, base - h * 0.4, x + dx + 24, base - h * 0.7), fill="none", stroke=col, strokeWidth=12))
    for x in range(260, W, 980):
        y = rs.uniform(SAND + 120, 1050)
        k.append(c(polygon=flat(stones.outline("star", 22), x, y), fill="#ff8a65" if not night else "#8a4a3a",
                   stroke="#bf360c", strokeWidth=2))
    return {"frames": 1, "children": k}


# ---- fixtures ---------------------------------------------------------------------------------

def statue():
    stone, dark, moss = "#a7b1b8", "#5f6b73", "#6b9e5a"
    k = [c(rect=[-150, 150, 300, 70], fill="#8d979e", stroke=dark, strokeWidth=4),
         c(rect=[-170, 200, 340, 30], fill="#7b858c", stroke=dark, strokeWidth=4),
         c(path="M -100 150 L -70 -60 L 70 -60 L 100 150 Z", fill=stone, stroke=dark, strokeWidth=4),
         c(path="M -70 -40 Q -130 0 -120 80 L -96 84 Q -96 20 -60 0 Z", fill=stone, stroke=dark, strokeWidth=4),
         c(path="M 70 -40 Q 140 -40 150 -120 L 126 -126 Q 116 -70 60 -70 Z", fill=stone, stroke=dark, strokeWidth=4),
         c(rect=[130, -240, 14, 130], fill="#8d979e", stroke=dark, strokeWidth=3),
         c(circle=[137, -246, 20], fill="#8d979e", stroke=dark, strokeWidth=3),
         c(circle=[0, -120, 66], fill=stone, stroke=dark, strokeWidth=4),
         c(polygon=[-56, -170, -40, -230, -14, -186, 0, -244, 14, -186, 40, -230, 56, -170], fill="#c9b458",
           stroke="#7a6a20", strokeWidth=3),
         c(circle=[-22, -128, 8], fill="#4a555c"), c(circle=[22, -128, 8], fill="#4a555c"),
         c(path="M -22 -92 Q 0 -78 22 -92", fill="none", stroke="#4a555c", strokeWidth=5),
         c(path="M 30 -176 L 18 -140 L 34 -118", fill="none", stroke=dark, strokeWidth=3),
         c(path="M -40 20 L -20 60 L -34 100", fill="none", stroke=dark, strokeWidth=3),
         c(ellipse=[-90, 120, 60, 26], fill=moss, alpha=0.8), c(ellipse=[40, -70, 50, 20], fill=moss, alpha=0.7),
         c(ellipse=[-70, -190, 34, 18], fill=moss, alpha=0.7),
         c(name="ani", symbol=NS + "DiaoXiangStrike")]
    return {"frames": 1, "children": k}


def strike():
    burst = flat(stones.outline("star", 60))
    hammer = hammer_art(rotated=True)
    return {"frames": 24, "children": [
        c(symbol=NS + "HammerSwing", at=[33, -130], rotation={"from": -70, "to": 15}, frames=[1, 15]),
        c(symbol=NS + "HammerSwing", at=[33, -130], rotation={"from": 15, "to": -20}, frames=[16, 24]),
        c(polygon=burst, fill="#fff59d", stroke="#ffb300", strokeWidth=4, at=[-20, -110],
          scale={"from": 0.3, "to": 1.6}, alpha={"from": 1, "to": 0}, frames=[15, 24]),
        c(circle=[-60, -150, 10], fill="#ffffff", at={"from": [0, 0], "to": [-40, -40]}, frames=[16, 24]),
        c(circle=[20, -160, 8], fill="#ffffff", at={"from": [0, 0], "to": [40, -50]}, frames=[16, 24])]}, hammer


def hammer_art(rotated=False):
    return [c(rect=[-7, -30, 14, 96], fill="#a1887f", stroke="#4e342e", strokeWidth=3),
            c(roundRect=[-46, -66, 92, 40, 8], fill="#90a4ae", stroke="#37474f", strokeWidth=4),
            c(rect=[-46, -58, 10, 24], fill="#b0bec5"), c(rect=[36, -58, 10, 24], fill="#b0bec5"),
            c(rect=[-8, 48, 16, 20], fill="#6d4c41")]


def treasures(lib):
    lib[NS + "BaoZangItem1"] = {"frames": 1, "children": [
        c(ellipse=[-44, -16, 88, 30], fill="#f9a825", stroke="#8d6e00", strokeWidth=3),
        c(ellipse=[-40, -30, 80, 28], fill="#fdd835", stroke="#8d6e00", strokeWidth=3),
        c(ellipse=[-34, -44, 68, 26], fill="#ffee58", stroke="#8d6e00", strokeWidth=3),
        c(circle=[0, -34, 8], fill="#fff59d")]}
    lib[NS + "BaoZangItem2"] = {"frames": 1, "children": [
        c(polygon=[-44, 0, -50, -60, -22, -30, 0, -70, 22, -30, 50, -60, 44, 0], fill="#fdd835", stroke="#8d6e00",
          strokeWidth=3),
        c(circle=[0, -30, 8], fill="#e53935"), c(circle=[-30, -20, 6], fill="#1e88e5"), c(circle=[30, -20, 6], fill="#43a047")]}
    lib[NS + "BaoZangItem3"] = {"frames": 1, "children": [
        c(circle=[0, -24, 24], fill="none", stroke="#fdd835", strokeWidth=8),
        c(polygon=[-18, -50, 18, -50, 26, -64, 0, -90, -26, -64], fill="#e53935", stroke="#7f0000", strokeWidth=3),
        c(circle=[-6, -68, 5], fill="#ffffff", alpha=0.8)]}
    lib[NS + "BaoZangItem4"] = {"frames": 1, "children": [
        c(path="M -34 -80 L 34 -80 Q 34 -30 0 -24 Q -34 -30 -34 -80 Z", fill="#ffca28", stroke="#8d6e00", strokeWidth=3),
        c(rect=[-6, -26, 12, 20], fill="#ffb300"), c(ellipse=[-26, -10, 52, 12], fill="#ffb300", stroke="#8d6e00"),
        c(circle=[0, -56, 8], fill="#8e24aa")]}


def hammer_place():
    return {"frames": 1, "children": [
        c(ellipse=[-100, -20, 200, 50], fill="#d9c083"),
        c(path="M -90 10 Q -80 -50 -30 -56 Q 10 -40 20 10 Z", fill="#7d8f99", stroke="#5b6b74", strokeWidth=4),
        c(name="hammer", symbol=NS + "Hammer", at=[30, -40], rotation=-35),
        c(path="M 10 20 Q 40 -30 90 -20 Q 110 0 100 20 Z", fill="#8d9ea8", stroke="#5b6b74", strokeWidth=4),
        c(name="ani", symbol="StoneTwinkle", at=[-10, -90])]}


def wheel():
    disc = [c(rect=[-40, 160, 80, 120], fill="#78909c", stroke="#37474f", strokeWidth=4),
            c(rect=[-120, 270, 240, 30], fill="#607d8b", stroke="#37474f", strokeWidth=4),
            c(circle=[0, 0, 200], fill="#8d6e63", stroke="#4e342e", strokeWidth=8),
            c(circle=[0, 0, 172], fill="#a1887f", stroke="#6d4c41", strokeWidth=4),
            c(circle=[0, 0, 52], fill="#ffd54f", stroke="#8d6e00", strokeWidth=5)]
    for a in range(0, 360, 30):
        x, y = math.cos(math.radians(a)), math.sin(math.radians(a))
        disc.append(c(path="M %s %s L %s %s" % (r1(x * 56), r1(y * 56), r1(x * 168), r1(y * 168)), fill="none",
                      stroke="#6d4c41", strokeWidth=3))
    for n in range(1, 6):
        sx, sy = socket_at(n)
        disc += [dict(k, polygon=flat(list(zip(k["polygon"][::2], k["polygon"][1::2])), sx, sy))
                 for k in stones.socket(n)]
    kids = list(disc)
    # The glow swells while the wheel turns and settles to a soft halo, the white burst flashes
    # and is gone before the last frame: frame 197 is the wheel at rest with its five stones lit.
    kids += [c(circle=[0, 0, 230], fill="#fff59d", alpha={"from": 0, "to": 0.7}, scale={"from": 0.8, "to": 1.3},
               frames=[2, 150]),
             c(circle=[0, 0, 230], fill="#fff59d", alpha={"from": 0.7, "to": 0.2}, scale=1.3, frames=[151, 197]),
             c(symbol=NS + "LunPanRays", frames=[2, 197], rotation={"from": 0, "to": 540},
               alpha={"from": 0.2, "to": 1})]
    for n in range(1, 6):
        kids.append(c(name="s%d" % n, symbol=NS + "LunPanGem%d" % n, at=list(socket_at(n))))
    kids += [c(circle=[0, 0, 40], fill="#ffffff", alpha={"from": 0, "to": 1}, scale={"from": 0.5, "to": 6},
               frames=[150, 170]),
             c(circle=[0, 0, 40], fill="#ffffff", alpha={"from": 1, "to": 0}, scale=6, frames=[171, 190])]
    return {"frames": 197, "children": kids}


def socket_at(n):
    a = math.radians(-90 + (n - 1) * 72)
    return (r1(math.cos(a) * 112), r1(math.sin(a) * 112))


def rays():
    k = []
    for a in range(0, 360, 30):
        x, y = math.cos(math.radians(a)), math.sin(math.radians(a))
        px, py = -y * 30, x * 30
        k.append(c(polygon=[r1(x * 210 + px), r1(y * 210 + py), r1(x * 420), r1(y * 420), r1(x * 210 - px), r1(y * 210 - py)],
                   fill="#fff176", alpha=0.7))
    return {"frames": 1, "children": k}


def wreck():
    wood, dark = "#8d6e63", "#4e342e"
    k = [c(path="M -380 120 Q -360 -40 -300 -80 L 320 -120 Q 380 -20 360 120 Z", fill=wood, stroke=dark, strokeWidth=6),
         c(path="M -300 -80 L 320 -120", fill="none", stroke="#6d4c41", strokeWidth=14),
         c(path="M -340 20 L 350 -10 M -350 70 L 360 50", fill="none", stroke=dark, strokeWidth=4),
         c(path="M -60 -96 L -120 -420 L -100 -424 L -40 -98 Z", fill="#795548", stroke=dark, strokeWidth=4),
         c(path="M -112 -390 Q -10 -360 40 -250 L -70 -250 Z", fill="#cfd8dc", alpha=0.7, stroke="#90a4ae"),
         c(path="M -118 -380 L -60 -400 L -90 -370", fill="#e53935"),
         c(circle=[140, 0, 34], fill="#263238", stroke=dark, strokeWidth=6),
         c(circle=[240, -10, 26], fill="#263238", stroke=dark, strokeWidth=5),
         c(path="M 20 40 L 60 -20 L 90 50 Z", fill="#263238"),
         c(ellipse=[-260, 60, 90, 30], fill="#6b9e5a", alpha=0.7),
         c(name="ani", symbol=NS + "BrokenBoatAni", at=[140, 0])]
    return {"frames": 1, "children": k}


def wreck_ani():
    # An octopus peeks out of the porthole and waves.
    body = [c(ellipse=[-30, -50, 60, 56], fill="#ba68c8", stroke="#6a1b9a", strokeWidth=3),
            c(circle=[-10, -26, 6], fill="#ffffff"), c(circle=[10, -26, 6], fill="#ffffff"),
            c(circle=[-10, -26, 3], fill="#212121"), c(circle=[10, -26, 3], fill="#212121"),
            c(path="M -30 0 Q -50 20 -40 40 M 30 0 Q 50 20 40 40", fill="none", stroke="#ba68c8", strokeWidth=8)]
    return {"frames": 36, "children": [
        c(circle=[0, 0, 30], fill="#263238", frames=[2, 36]),
        c(symbol=NS + "Octopus", at={"from": [0, 30], "to": [0, -30]}, frames=[2, 12]),
        c(symbol=NS + "Octopus", at=[0, -30], rotation={"from": -10, "to": 10}, frames=[13, 24]),
        c(symbol=NS + "Octopus", at={"from": [0, -30], "to": [0, 30]}, frames=[25, 36])]}, body


FISH = {
    1: ("#ff8f00", "#e65100", "#ffffff", "stripes", 1.0),
    2: ("#1e88e5", "#0d47a1", "#ffeb3b", "tail", 1.1),
    3: ("#fdd835", "#f57f17", "#fff9c4", "spots", 0.9),
    4: ("#f06292", "#ad1457", "#fce4ec", "fins", 1.0),
    5: ("#fff176", "#f9a825", "#4fc3f7", "bolt", 1.2),
    6: ("#7e57c2", "#311b92", "#b39ddb", "stripes", 1.0),
}


def fish_body(n, wag=0):
    col, dark, extra, kind, s = FISH[n]
    def p(x, y):
        return [r1(x * s), r1(y * s)]
    k = [c(path="M %s %s Q %s %s %s %s Q %s %s %s %s Z" % tuple(p(-70, 0) + p(-10, -56) + p(56, 0) + p(-10, 56) + p(-70, 0)),
           fill=col, stroke=dark, strokeWidth=3),
         c(polygon=p(-62, 0) + p(-104, -36 + wag) + p(-96, 0) + p(-104, 36 + wag), fill=dark),
         c(circle=p(30, -10) + [r1(10 * s)], fill="#ffffff", stroke=dark),
         c(circle=p(33, -10) + [r1(5 * s)], fill="#212121"),
         c(path="M %s %s Q %s %s %s %s" % tuple(p(40, 16) + p(46, 22) + p(52, 14)), fill="none", stroke=dark, strokeWidth=2)]
    if kind == "stripes":
        for x in (-30, 4):
            k.append(c(path="M %s %s Q %s %s %s %s" % tuple(p(x, -40) + p(x + 10, 0) + p(x, 40)), fill="none",
                       stroke=extra, strokeWidth=r1(10 * s)))
    elif kind == "spots":
        for x, y in ((-30, -14), (-10, 20), (6, -24)):
            k.append(c(circle=p(x, y) + [r1(7 * s)], fill=extra))
    elif kind == "fins":
        k.append(c(polygon=p(-20, -40) + p(10, -80) + p(20, -40), fill=dark))
    elif kind == "tail":
        k.append(c(path="M %s %s L %s %s" % tuple(p(-50, 0) + p(40, 0)), fill="none", stroke=extra, strokeWidth=4))
    elif kind == "bolt":
        k.append(c(polygon=p(-20, -30) + p(0, -4) + p(-10, -4) + p(8, 30) + p(-2, 4) + p(8, 4), fill=extra,
                   stroke="#01579b", strokeWidth=2))
    return k


def fish(lib, n):
    lib[NS + "FishPic%d" % n] = {"frames": 1, "children": fish_body(n)}
    wiggle = [c(symbol=NS + "FishPic%d" % n, rotation={"from": -12, "to": 12}, frames=[1, 4]),
              c(symbol=NS + "FishPic%d" % n, rotation={"from": 12, "to": -12}, frames=[5, 8]),
              c(symbol=NS + "FishPic%d" % n, rotation={"from": -12, "to": 12}, frames=[9, 12]),
              c(symbol=NS + "FishPic%d" % n, at={"from": [0, 0], "to": [0, -10]}, frames=[13, 18]),
              c(circle=[70, -30, 8], fill="#ffffff", alpha=0.7, at={"from": [0, 0], "to": [20, -70]}, frames=[1, 18]),
              c(circle=[80, -10, 5], fill="#ffffff", alpha=0.7, at={"from": [0, 0], "to": [30, -80]}, frames=[4, 18])]
    if n == 5:
        wiggle.append(c(polygon=[-20, -90, 10, -60, -4, -60, 20, -20, -16, -66, 0, -66], fill="#fff59d",
                        stroke="#fbc02d", strokeWidth=3, frames=[1, 12]))
        wiggle.append(c(circle=[0, 0, 110], fill="#fff59d", alpha={"from": 0.5, "to": 0}, frames=[1, 12]))
    lib[NS + "FishWiggle%d" % n] = {"base": "ui::PlayOnce", "frames": 18, "children": wiggle}
    lib[NS + "Fish%d" % n] = {"frames": 2, "children": [
        c(symbol=NS + "FishPic%d" % n, frames=1),
        c(symbol=NS + "FishWiggle%d" % n, frames=2)]}


def box(lib):
    wood, dark, gold = "#a1662f", "#5d3a14", "#fbc02d"
    base = [c(roundRect=[-90, -70, 180, 80, 10], fill=wood, stroke=dark, strokeWidth=4),
            c(rect=[-90, -40, 180, 12], fill=gold), c(rect=[-12, -60, 24, 30], fill=gold, stroke="#8d6e00")]
    def lid(open_by):
        return c(path="M -94 -70 Q 0 -130 94 -70 Z", fill=wood, stroke=dark, strokeWidth=4,
                 scaleY=open_by) if isinstance(open_by, dict) else c(path="M -94 -70 Q 0 -130 94 -70 Z", fill=wood,
                                                                     stroke=dark, strokeWidth=4)
    lib[NS + "BoxShut"] = {"frames": 1, "children": [c(ellipse=[-100, 0, 200, 24], fill="#000000", alpha=0.15)] + base + [
        c(path="M -94 -70 Q 0 -130 94 -70 Z", fill=wood, stroke=dark, strokeWidth=4),
        c(rect=[-94, -78, 188, 10], fill=gold)]}
    opening = [c(ellipse=[-100, 0, 200, 24], fill="#000000", alpha=0.15)] + base + [
        c(ellipse=[-80, -84, 160, 30], fill="#3e2723", frames=[4, 20]),
        c(path="M -94 -70 L 94 -70 L 94 -76 Q 0 -136 -94 -76 Z", fill=wood, stroke=dark, strokeWidth=4,
          at=[0, -70], scaleY={"from": 1, "to": -0.6}, frames=[1, 16]),
        c(path="M -94 -70 L 94 -70 L 94 -76 Q 0 -136 -94 -76 Z", fill=wood, stroke=dark, strokeWidth=4,
          at=[0, -70], scaleY=-0.6, frames=[17, 20]),
        c(circle=[0, -100, 40], fill="#fff59d", alpha={"from": 0, "to": 0.8}, frames=[10, 20])]
    for k in opening:
        if k.get("at") == [0, -70]:
            k["path"] = "M -94 0 L 94 0 L 94 -6 Q 0 -66 -94 -6 Z"
    lib[NS + "BoxOpening"] = {"frames": 20, "children": opening}
    closing = [c(ellipse=[-100, 0, 200, 24], fill="#000000", alpha=0.15)] + base + [
        c(path="M -94 0 L 94 0 L 94 -6 Q 0 -66 -94 -6 Z", fill=wood, stroke=dark, strokeWidth=4, at=[0, -70],
          scaleY={"from": -0.6, "to": 1}, frames=[1, 10])]
    lib[NS + "BoxClosing"] = {"frames": 10, "children": closing}
    # The costume lying in the open box: a sea-princess dress, or nothing once taken.
    lib[NS + "TreasurePicture"] = {"frames": 3, "children": [
        c(path="M -26 -50 L 26 -50 L 40 10 L -40 10 Z", fill="#4dd0e1", stroke="#00838f", strokeWidth=3, frame=1),
        c(path="M -26 -50 Q 0 -64 26 -50", fill="none", stroke="#ffffff", strokeWidth=5, frame=1),
        c(circle=[-12, -20, 5], fill="#ffffff", frame=1), c(circle=[14, -6, 5], fill="#ffffff", frame=1),
        c(polygon=flat(stones.outline("star", 12), 0, -60), fill="#fff59d", frame=1),
        c(rect=[-30, -6, 60, 6], fill="#3e2723", alpha=0.0, frame=3)]}
    lib[NS + "BoxInside"] = {"frames": 1, "children": [c(name="c", symbol=NS + "TreasurePicture", at=[0, -84])]}
    lib[NS + "TreasureBox"] = {"frames": 3, "children": [
        c(symbol=NS + "BoxShut", frames=1),
        c(symbol=NS + "BoxOpening", frames=2),
        c(name="c2", symbol=NS + "BoxInside", frames=2),
        c(symbol=NS + "BoxClosing", frames=3)]}


def shell(lib):
    pink, dark = "#f8bbd0", "#ad1457"
    bottom = c(path="M -110 0 Q -100 60 0 70 Q 100 60 110 0 Z", fill=pink, stroke=dark, strokeWidth=4)
    ridges = [c(path="M %d 2 Q %d 40 %d 64" % (x, x * 0.9, x * 0.6), fill="none", stroke=dark, strokeWidth=2)
              for x in (-80, -40, 0, 40, 80)]
    lib[NS + "ShellTop"] = {"frames": 1, "children": [
        c(path="M -110 0 Q -100 -90 0 -100 Q 100 -90 110 0 Z", fill="#f48fb1", stroke=dark, strokeWidth=4)] + [
        c(path="M 0 0 L %d -90" % x, fill="none", stroke=dark, strokeWidth=2) for x in (-70, -35, 0, 35, 70)]}
    lib[NS + "Pearl"] = {"frames": 3, "children": [
        c(circle=[0, -18, 22], fill="#fafafa", stroke="#9e9e9e", strokeWidth=2, frame=1),
        c(circle=[0, -18, 22], fill="#f48fb1", stroke="#ad1457", strokeWidth=2, frame=2),
        c(circle=[0, -18, 22], fill="#ffd54f", stroke="#ff8f00", strokeWidth=2, frame=3),
        c(circle=[-7, -26, 6], fill="#ffffff", alpha=0.9)]}
    last = 30
    lib[NS + "ZhenZhuBeiKe"] = {"frames": last, "children": [
        c(ellipse=[-120, 50, 240, 30], fill="#000000", alpha=0.15), bottom] + ridges + [
        c(name="pearl", symbol=NS + "Pearl", at=[0, 30], frames=[2, last]),
        c(symbol=NS + "ShellTop", at=[-104, 6], frames=1),
        c(symbol=NS + "ShellTop", at=[-104, 6], rotation={"from": 0, "to": -40}, frames=[2, 16]),
        c(symbol=NS + "ShellTop", at=[-104, 6], rotation={"from": -40, "to": 0}, frames=[17, last])]}
    # The shell is moved by 104 so that its hinge is the top's origin.
    top = lib[NS + "ShellTop"]["children"]
    for k in top:
        if "path" in k:
            k["path"] = shift_path(k["path"], 104, 0)
    lib[NS + "ShellBed"] = {"frames": 1, "children": [
        c(ellipse=[140, 470, 330, 70], fill="#cfb77a"),
        c(name="shell", symbol=NS + "ZhenZhuBeiKe", at=[300, 440])]}
    # The doll that the third opening brings out.
    lib[NS + "BeautyDoll"] = {"frames": 1, "children": [
        c(path="M -30 0 L -20 -60 L 20 -60 L 30 0 Z", fill="#ec407a", stroke="#880e4f", strokeWidth=3),
        c(circle=[0, -78, 20], fill="#ffe0b2", stroke="#8d6e63", strokeWidth=2),
        c(path="M -22 -84 Q 0 -120 22 -84 Q 26 -50 18 -40 L 14 -80 Q 0 -96 -14 -80 L -18 -40 Q -26 -50 -22 -84 Z",
          fill="#ffca28"),
        c(circle=[-7, -80, 3], fill="#212121"), c(circle=[7, -80, 3], fill="#212121"),
        c(path="M -6 -70 Q 0 -66 6 -70", fill="none", stroke="#c62828", strokeWidth=2),
        c(polygon=[-12, -98, -6, -112, 0, -100, 6, -112, 12, -98], fill="#fff59d", stroke="#f9a825")]}


def shift_path(p, dx, dy):
    out, toks, i = [], p.split(), 0
    while i < len(toks):
        t = toks[i]
        if t.isalpha():
            out.append(t)
            i += 1
            continue
        out.append(str(round(float(t) + dx, 1)))
        out.append(str(round(float(toks[i + 1]) + dy, 1)))
        i += 2
    return " ".join(out)


def main():
    lib = {"_about": "The seabed (written by assets/tools/haidi.py)."}
    lib["HaiDiDayView"] = water(DAY, False)
    lib["HaiDiNightView"] = water(NIGHT, True)
    s, _ = strike()
    lib[NS + "HammerSwing"] = {"frames": 1, "children": hammer_art()}
    lib[NS + "DiaoXiangStrike"] = s
    lib[NS + "DiaoXiang"] = statue()
    lib[NS + "Hammer"] = {"frames": 1, "children": hammer_art()}
    lib[NS + "BaoZangHammer"] = hammer_place()
    treasures(lib)
    for n in range(1, 6):
        lib[NS + "LunPanGem%d" % n] = {"frames": 1, "children": stones.gem(n)}
    lib[NS + "LunPanRays"] = rays()
    lib[NS + "TreasureLunPanAni"] = wheel()
    lib[NS + "TreasureLunPan"] = {"frames": 1, "children": [c(name="ani", symbol=NS + "TreasureLunPanAni")]}
    ani, octo = wreck_ani()
    lib[NS + "Octopus"] = {"frames": 1, "children": octo}
    lib[NS + "BrokenBoatAni"] = ani
    lib[NS + "BrokenBoat"] = wreck()
    for n in FISH:
        fish(lib, n)
    box(lib)
    shell(lib)
    stones.seabed_place(lib)
    lib["TPL_POPO"] = {"frames": 1, "children": [
        c(circle=[0, 0, 14], fill="#e1f5fe", alpha=0.35, stroke="#ffffff", strokeWidth=2),
        c(circle=[-5, -5, 4], fill="#ffffff", alpha=0.9)]}
    lib[NS + "Popos"] = {"frames": 1}
    # Everything on the seabed lies in the float container, which sorts what floats among the
    # fixtures (the statue and the wheel by their top edges, so what rests before them is in
    # front). The camera stands outside it: its screen shows the whole seabed view.
    kids = [c(name="shellBed", symbol=NS + "ShellBed", at=[3250, 480]),
            c(name="hammerPlace", symbol=NS + "BaoZangHammer", at=[300, 1010]),
            c(name="box", symbol=NS + "TreasureBox", at=[760, 960]),
            c(name="statue", symbol=NS + "DiaoXiang", at=[1750, 760]),
            c(name="wreck", symbol=NS + "BrokenBoat", at=[2460, 820]),
            c(name="wheel", symbol=NS + "TreasureLunPan", at=[2980, 560])]
    for n, (x, y) in zip(FISH, ((520, 250), (830, 160), (1950, 380), (2500, 350), (3150, 420), (3900, 360))):
        kids.append(c(name="fish%d" % n, symbol=NS + "Fish%d" % n, at=[x, y], scaleX=-1 if n % 2 == 0 else 1))
    kids += stones.placements("haidi")
    lib[NS + "FloatContainer"] = {"frames": 1, "children": kids}
    kids = [c(name="floatContainer", symbol=NS + "FloatContainer"),
            c(name="camera", symbol="ui.common::UCamera", at=[1180, 880])]
    lib["HaiDiContainer"] = {"frames": 1, "children": kids}
    lib["ui.stores::HaiDi"] = {"frames": 1, "children": [
        c(symbol="HaiDiDayView", name="dayView"),
        c(symbol="HaiDiNightView", name="nightView"),
        c(symbol="HaiDiContainer", name="containerView"),
        c(symbol="StoreEmpty", name="areaViews"),
        c(symbol=NS + "Popos", name="popos", at=[300, 560]),
        c(symbol="ui::DayNightSwitcher", name="dayNightSwitcher", at=[1760, SWITCHER_Y])]}
    import characters
    write(lib, OUT)


if __name__ == "__main__":
    main()
