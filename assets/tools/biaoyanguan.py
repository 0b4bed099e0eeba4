#!/usr/bin/env python3
"""Writes assets/library/biaoyanguan.json: the show hall (its room, the pool with its water edge,
the hoop stand, the fish bucket, the trainer's platform, the seal and the dolphin with their
tricks, balls, hoops and fish, the five seats, the stool, the beauty chair and the popcorn
stand). Design units, y down. Edit it and run it again.

Optional: assets/tools/stones.py may offer placements(place_id), a list of children that go
into the hall's containerView (the magic stone's hiding place)."""
import math

from artlib import c, r1, write, library_path

OUT = library_path("biaoyanguan.json")
NS = "ui.biaoyanguan::"
W = 4234
WALL = 262          # the back wall's foot
POOL = (2000, 640)  # the pool's origin in the hall
POOL_BOTTOM = 440   # the water's front edge, pool space (the hall's bottom)

# The far water edge: start, control, end of each quadratic piece, pool space.
CURVE = [
    ((-1181.65, 31.6), (-1026.05, 61.6), (-856.4, 17.65)), ((-856.4, 17.65), (-700.6, -22.7), (-555.65, -118.65)),
    ((-555.65, -118.65), (-534.35, -132.75), (-503.7, -154.55)), ((-503.7, -154.55), (-486.5, -166.8), (-452.2, -191.25)),
    ((-452.2, -191.25), (-389.95, -235.05), (-345.65, -258.75)), ((-345.65, -258.75), (-294.95, -285.85), (-258.75, -301.3)),
    ((-258.75, -301.3), (-213.65, -320.55), (-171.1, -330.85)), ((-171.1, -330.85), (-123.95, -342.25), (-71.95, -344.75)),
    ((-71.95, -344.75), (-16.9, -347.4), (49.45, -340.35)), ((49.45, -340.35), (63.15, -338.9), (77.95, -338.1)),
    ((77.95, -338.1), (86.1, -337.65), (100.4, -336.95)), ((100.4, -336.95), (124.65, -335.45), (150.6, -329.1)),
    ((150.6, -329.1), (162.5, -326.2), (183.7, -322.2)), ((183.7, -322.2), (195.75, -319.95), (221.15, -315.2)),
    ((221.15, -315.2), (268, -306.1), (290.35, -297)), ((290.35, -297), (327.45, -281.85), (394.3, -264.4)),
    ((394.3, -264.4), (436.6, -253.4), (446.85, -250.55)), ((446.85, -250.55), (476.6, -242.3), (499.15, -234.35)),
    ((499.15, -234.35), (588.85, -202.65), (707.25, -153.4)), ((707.25, -153.4), (753.6, -134), (812.75, -113.75)),
    ((812.75, -113.75), (849.5, -101.15), (920, -78.75)), ((920, -78.75), (986.9, -57.4), (1020.55, -47.4)),
    ((1020.55, -47.4), (1076.65, -30.75), (1122.25, -20.25)), ((1122.25, -20.25), (1153.4, -13.05), (1212.7, -1.6)),
    ((1212.7, -1.6), (1274.45, 10.3), (1303.1, 16.75)), ((1303.1, 16.75), (1374.75, 32.85), (1424.45, 54.25)),
    ((1424.45, 54.25), (1487.85, 81.55), (1529.25, 122.25)), ((1529.25, 122.25), (1559.75, 152.15), (1579.75, 190.65)),
    ((1579.75, 190.65), (1599.85, 229.2), (1606.85, 271.35)),
]



def edge_y(x):
    """The curve's y at x (first piece that spans it), as the game reads it."""
    for (x0, y0), (cx, cy), (x1, y1) in CURVE:
        if not (min(x0, x1) <= x <= max(x0, x1)):
            continue
        a = x0 + x1 - 2 * cx
        b = 2 * (cx - x0)
        if abs(a) < 0.01:
            t = (x - x0) / (x1 - x0)
        else:
            d = math.sqrt(max(0.0, b * b - 4 * a * (x0 - x)))
            t = (-b + d) / (2 * a)
            if not 0 <= t <= 1:
                t = (-b - d) / (2 * a)
        return (1 - t) ** 2 * y0 + 2 * t * (1 - t) * cy + t * t * y1
    return None


def curve_path(dy=0):
    (x0, y0) = CURVE[0][0]
    s = "M %s %s" % (r1(x0), r1(y0 + dy))
    for _, (cx, cy), (x1, y1) in CURVE:
        s += " Q %s %s %s %s" % (r1(cx), r1(cy + dy), r1(x1), r1(y1 + dy))
    return s


def band_path(half):
    """A filled strip `half` each side of the water edge (strokes would answer presses by
    their whole box)."""
    s = curve_path(-half)
    (x1, y1) = CURVE[-1][2]
    s += " L %s %s" % (r1(x1), r1(y1 + half))
    for (x0, y0), (cx, cy), _ in reversed(CURVE):
        s += " Q %s %s %s %s" % (r1(cx), r1(cy + half), r1(x0), r1(y0 + half))
    return s + " Z"


def track(symbol_or_shape, keys, **extra):
    """Children that move an instance (or shape) through keyframes (frame, x, y, rotation,
    scaleX, alpha), linearly between neighbouring keys; one child per stretch."""
    out = []
    for i in range(len(keys) - 1):
        a, b = keys[i], keys[i + 1]
        last = i == len(keys) - 2
        fb = b[0] if last else b[0] - 1
        if fb < a[0]:
            continue
        t = (fb - a[0]) / float(b[0] - a[0])
        end = [a[k] + (b[k] - a[k]) * t for k in range(len(a))]
        kid = dict(symbol_or_shape)
        kid.update(extra)
        kid["frames"] = [a[0], fb]
        kid["at"] = {"from": [r1(a[1]), r1(a[2])], "to": [r1(end[1]), r1(end[2])]}
        if a[3] != 0 or end[3] != 0:
            kid["rotation"] = {"from": r1(a[3]), "to": r1(end[3])}
        if a[4] != 1 or end[4] != 1:
            kid["scaleX"] = {"from": round(a[4], 3), "to": round(end[4], 3)}
        if a[5] != 1 or end[5] != 1:
            kid["alpha"] = {"from": round(a[5], 3), "to": round(end[5], 3)}
        out.append(kid)
    return out


def k(f, x, y, rot=0, sx=1, alpha=1):
    return (f, x, y, rot, sx, alpha)


def arc(f0, f1, p0, p1, height, step=3, rot0=0, rot1=0):
    """Keys along a throw from p0 to p1 that rises `height` above the straight line."""
    keys = []
    f = f0
    while True:
        t = (f - f0) / float(f1 - f0)
        x = p0[0] + (p1[0] - p0[0]) * t
        y = p0[1] + (p1[1] - p0[1]) * t - 4 * height * t * (1 - t)
        keys.append(k(f, x, y, rot0 + (rot1 - rot0) * t))
        if f == f1:
            break
        f = min(f + step, f1)
    return keys


def join(*parts):
    out = list(parts[0])
    for p in parts[1:]:
        out += p[1:] if out and p and out[-1][0] == p[0][0] else p
    return out


def splash(f, x, y, size=1.0):
    """Drops flying out of the water for six frames from frame f."""
    out = []
    for i, (dx, dy) in enumerate(((-50, -60), (-20, -90), (20, -95), (55, -55), (0, -70))):
        out.append(c(circle=[0, 0, r1(9 * size)], fill="#e3f6ff", stroke="#4aa3d8", strokeWidth=2,
                     frames=[f, f + 5], at={"from": [x, y], "to": [r1(x + dx * size), r1(y + dy * size)]},
                     alpha={"from": 1, "to": 0.2}))
    out.append(c(ellipse=[-60 * size, -12 * size, 120 * size, 24 * size], fill="#e3f6ff", stroke="#4aa3d8",
                 frames=[f, f + 5], at=[x, y], scaleX={"from": 0.4, "to": 1.3}, alpha={"from": 1, "to": 0}))
    return out


def ripple(w):
    return {"frames": 24, "children": [
        c(ellipse=[-w / 2, -14, w, 28], fill="none", stroke="#e3f6ff", strokeWidth=5,
          scaleX={"from": 0.7, "to": 1.15}, alpha={"from": 0.9, "to": 0}, frames=[1, 24]),
        c(ellipse=[-w / 3, -9, w * 2 / 3, 18], fill="none", stroke="#ffffff", strokeWidth=3,
          scaleX={"from": 1.0, "to": 1.3}, alpha={"from": 0.7, "to": 0}, frames=[1, 16])]}


def chomp(x, y, fill):
    """A mouth that opens and closes twice, then rests on an empty last frame."""
    kids = []
    for f, h in ((1, 10), (3, 24), (5, 6), (7, 22), (9, 4)):
        kids.append(c(ellipse=[x - 16, y - h / 2, 32, h], fill=fill, stroke="#3a2a2a", strokeWidth=2,
                      frames=[f, f + 1]))
    for i, f in enumerate((2, 5, 8)):
        kids.append(c(circle=[x + 26 + i * 10, y - 30 - i * 12, 6], fill="#ffd54f", stroke="#ff8f00",
                      frames=[f, f + 2]))
    return {"frames": 12, "children": kids}


# ---- props ----------------------------------------------------------------------------------

BALLS = {1: ("#e53935", "#ffeb3b", "#ffffff"), 2: ("#1e88e5", "#66bb6a", "#ffffff")}
HOOPS = {1: "#ec407a", 2: "#26a69a"}


def ball_look(n):
    a, b, w = BALLS[n]
    kids = [c(circle=[0, 0, 30], fill=w, stroke="#37474f", strokeWidth=3),
            c(path="M 0 -30 Q -22 0 0 30 Q -40 0 0 -30 Z", fill=a),
            c(path="M 0 -30 Q 22 0 0 30 Q 40 0 0 -30 Z", fill=b)]
    if n == 2:
        kids.append(c(polygon=[0, -12, 4, -4, 12, -4, 6, 2, 8, 10, 0, 5, -8, 10, -6, 2, -12, -4, -4, -4],
                      fill="#fff59d"))
    kids.append(c(circle=[-10, -12, 6], fill="#ffffff", alpha=0.7))
    return {"frames": 1, "children": kids}


def hoop_look(n, w=150, h=54):
    col = HOOPS[n]
    kids = [c(ellipse=[-w / 2, -h / 2, w, h], fill="none", stroke="#37474f", strokeWidth=16),
            c(ellipse=[-w / 2, -h / 2, w, h], fill="none", stroke=col, strokeWidth=11)]
    for i in range(6):
        ang = i * math.pi / 3
        kids.append(c(circle=[r1(w / 2 * math.cos(ang)), r1(h / 2 * math.sin(ang)), 5], fill="#ffffff"))
    return {"frames": 1, "children": kids}


def fish_look():
    return {"frames": 1, "children": [
        c(polygon=[24, -13, 42, -26, 40, 0], fill="#ff8f00", stroke="#8a4500", strokeWidth=2),
        c(ellipse=[-34, -26, 62, 26], fill="#ffb74d", stroke="#8a4500", strokeWidth=2),
        c(path="M -6 -25 Q 4 -34 14 -24", fill="#ff8f00", stroke="#8a4500", strokeWidth=2),
        c(circle=[-20, -16, 4], fill="#ffffff"), c(circle=[-21, -16, 2], fill="#212121"),
        c(path="M -4 -22 Q 0 -13 -4 -5", fill="none", stroke="#8a4500", strokeWidth=2)]}


def props(lib):
    for n in (1, 2):
        lib["BallLook%d" % n] = ball_look(n)
        lib["HoopLook%d" % n] = hoop_look(n)
        lib[NS + "Ball%d" % n] = {"frames": 1, "children": [
            c(symbol="BallRipple", name="water", at=[0, -2]),
            c(symbol="BallLook%d" % n, at=[0, -30])]}
        lib[NS + "HuLaQuan%d" % n] = {"frames": 1, "children": [
            c(symbol="BallRipple", at=[0, -6], scale=1.5),
            c(symbol="HoopLook%d" % n, at=[0, -14], scaleX=0.9, scaleY=0.75)]}
    lib["BallRipple"] = ripple(90)
    # Inside the tricks: the picture of the toy the animal was given.
    lib[NS + "BallType"] = {"frames": 2, "actions": {"1": "stop"}, "children": [
        c(symbol="BallLook1", frames=1), c(symbol="BallLook2", frames=2)]}
    lib[NS + "HuLaQuanType"] = {"frames": 2, "actions": {"1": "stop"}, "children": [
        c(symbol="HoopLook1", frames=1), c(symbol="HoopLook2", frames=2)]}
    lib["FishLook"] = fish_look()
    lib[NS + "Fish"] = {"frames": 1, "children": [c(symbol="FishLook")]}
    # The trainer's tools: the origin is the grip.
    lib[NS + "BianZi"] = {"frames": 1, "children": [
        c(rect=[-5, -20, 10, 44], fill="#6d4c41", stroke="#3e2723", strokeWidth=2),
        c(path="M 0 -20 Q -20 -70 -60 -80 Q -95 -86 -90 -55", fill="none", stroke="#3e2723", strokeWidth=4),
        c(circle=[-90, -55, 5], fill="#e53935"),
        c(name="holder", circle=[0, 0, 2], fill="#6d4c41")]}
    lib[NS + "ShaoZi"] = {"frames": 1, "children": [
        c(path="M 0 0 Q 14 30 -6 44", fill="none", stroke="#e53935", strokeWidth=3),
        c(roundRect=[-18, -22, 30, 18, 7], fill="#cfd8dc", stroke="#455a64", strokeWidth=2),
        c(rect=[10, -20, 16, 9], fill="#cfd8dc", stroke="#455a64", strokeWidth=2),
        c(circle=[-6, -13, 4], fill="#455a64"),
        c(name="holder", circle=[0, 0, 2], fill="#cfd8dc")]}


# ---- the seal -----------------------------------------------------------------------------

SEAL = "#7b6f6a"
SEAL_DARK = "#3e3532"
SEAL_BELLY = "#b7aaa3"


def seal_body():
    """The seal without its front flipper, facing left; the nose at about (-120, 15)."""
    return [
        c(path="M 80 130 Q 140 120 150 160 Q 110 150 80 160 Z", fill=SEAL, stroke=SEAL_DARK, strokeWidth=3),
        c(path="M 80 130 Q 120 100 150 110 Q 120 130 80 150 Z", fill=SEAL, stroke=SEAL_DARK, strokeWidth=3),
        c(path="M -50 20 Q -60 90 -20 150 L 95 150 Q 110 70 30 10 Z", fill=SEAL, stroke=SEAL_DARK, strokeWidth=3),
        c(path="M -40 40 Q -40 110 -5 145 L 40 145 Q 20 90 -10 40 Z", fill=SEAL_BELLY),
        c(circle=[-62, 0, 46], fill=SEAL, stroke=SEAL_DARK, strokeWidth=3),
        c(ellipse=[-128, 0, 60, 36], fill=SEAL_BELLY, stroke=SEAL_DARK, strokeWidth=3),
        c(ellipse=[-136, 2, 18, 13], fill="#1b1b1b"),
        c(circle=[-72, -14, 10], fill="#ffffff"), c(circle=[-76, -14, 6], fill="#1b1b1b"),
        c(circle=[-78, -17, 2], fill="#ffffff"),
        c(path="M -100 26 Q -90 34 -78 28", fill="none", stroke=SEAL_DARK, strokeWidth=3),
        c(path="M -108 16 L -140 8 M -108 20 L -142 22 M -100 22 L -128 34", fill="none", stroke=SEAL_DARK,
          strokeWidth=2),
    ]


def seal_flipper():
    return {"frames": 1, "children": [
        c(path="M 0 0 Q -50 20 -62 60 Q -30 50 10 20 Z", fill=SEAL, stroke=SEAL_DARK, strokeWidth=3)]}


def seal_look(frames=24):
    """The idle seal, bobbing gently."""
    kids = []
    for span, a, b in (([1, 12], 0, -6), ([13, 24], -6, 0)):
        kids.append(c(symbol="SealBody", frames=span, at={"from": [0, a], "to": [0, b]}))
        kids.append(c(symbol="SealFlipper", frames=span, at={"from": [-20, 70 + a], "to": [-20, 70 + b]}))
    return {"frames": frames, "children": kids}


def seal_tricks(lib):
    lib["SealBody"] = {"frames": 1, "children": seal_body()}
    lib["SealFlipper"] = seal_flipper()
    lib["SealLook"] = seal_look()
    # First solo trick: rears up and slaps the water with both flippers (slap on frame 10).
    body = [k(1, 0, 0), k(6, 6, -40, 10), k(10, 0, 8, -6), k(16, 0, -10), k(30, 0, 0)]
    flip = [k(1, -20, 70), k(6, -14, 30, 90), k(10, -20, 78, -20), k(14, -20, 60, 40), k(18, -20, 78, -20),
            k(30, -20, 70)]
    kids = track({"symbol": "SealBody"}, body) + track({"symbol": "SealFlipper"}, flip)
    kids += splash(10, -80, 140, 1.2) + splash(18, -80, 140, 0.8)
    lib["SealSoloOne"] = {"frames": 30, "actions": {"1": "stop"}, "children": kids}
    # Second solo trick: claps its flippers over its head (clap on frame 2).
    kids = track({"symbol": "SealBody"}, [k(1, 0, -8), k(24, 0, 0)])
    claps = [k(1, -40, -10, 160), k(2, -40, -20, 180), k(5, -40, -10, 110), k(8, -40, -20, 180),
             k(11, -40, -10, 110), k(14, -40, -20, 180), k(18, -40, 20, 90), k(24, -20, 70)]
    kids += track({"symbol": "SealFlipper"}, claps)
    kids += track({"symbol": "SealFlipper"}, [(f, x + 40, y, -r, -1, a) for (f, x, y, r, s, a) in claps])
    for f in (2, 8, 14):
        kids.append(c(polygon=[0, -26, 7, -8, 26, -8, 11, 4, 17, 22, 0, 11, -17, 22, -11, 4, -26, -8, -7, -8],
                      fill="#fff176", stroke="#f9a825", at=[-20, -110], frames=[f, f + 3],
                      scaleX={"from": 0.5, "to": 1.3}, alpha={"from": 1, "to": 0.3}))
    lib["SealSoloTwo"] = {"frames": 24, "actions": {"1": "stop"}, "children": kids}
    # Ball juggling: the ball bounces on the nose on frames 8, 26 and 47, then flies back up.
    nose = (-100, -64)
    ball = join([k(1, -82, -40), k(4, -96, -56)], arc(4, 8, (-96, -56), nose, 20),
                arc(8, 26, nose, nose, 260), arc(26, 47, nose, nose, 300), arc(47, 56, nose, (-32, -240), 60))
    kids = track({"symbol": "SealBody"}, [k(1, 0, 0), k(8, 0, -12, 8), k(12, 0, 0), k(26, 0, -12, 8), k(30, 0, 0),
                                          k(47, 0, -12, 8), k(51, 0, 0), k(56, 0, 0)])
    kids += track({"symbol": "SealFlipper"}, [k(1, -20, 70), k(20, -20, 60, 40), k(40, -20, 70, -10), k(56, -20, 70)])
    kids += track({"symbol": NS + "BallType"}, [(f, x, y, (f * 25) % 360, s, a) for (f, x, y, r, s, a) in ball])
    lib["SealJuggle"] = {"frames": 56, "actions": {"1": "stop"}, "children": kids}
    lib["SealEat"] = chomp(-96, 30, "#5d1f1f")
    lib[NS + "HaiBao"] = {"frames": 4, "actions": {"1": "stop", "2": "stop", "3": "stop", "4": "stop"}, "children": [
        c(symbol="SealSoloOne", name="trick", frames=2),
        c(symbol="SealJuggle", name="trick", frames=3),
        c(symbol="SealSoloTwo", name="trick", frames=4),
        c(symbol="SealLook", frames=1),
        c(name="body", ellipse=[-110, -50, 240, 200], fill="#ffffff", alpha=0.01),
        c(symbol="AnimalRipple", name="water", at=[30, 140]),
        c(symbol="SealEat", name="eat")]}
    lib["AnimalRipple"] = ripple(240)


# ---- the dolphin --------------------------------------------------------------------------

DOLPHIN = "#4f8fd6"
DOLPHIN_DARK = "#1f4f8a"
DOLPHIN_BELLY = "#dff1fb"


def dolphin_look():
    """Facing right, the nose at about (215, -45); the origin under its belly."""
    return {"frames": 1, "children": [
        c(path="M -90 -40 Q -130 -80 -150 -70 Q -130 -40 -150 -5 Q -125 -10 -90 -30 Z", fill=DOLPHIN,
          stroke=DOLPHIN_DARK, strokeWidth=3),
        c(path="M 30 -78 Q 40 -130 80 -128 Q 62 -104 70 -78 Z", fill=DOLPHIN, stroke=DOLPHIN_DARK, strokeWidth=3),
        c(path="M -95 -35 Q -20 -95 110 -82 Q 170 -76 190 -56 L 222 -48 Q 224 -34 196 -30 Q 120 0 20 -6 "
               "Q -50 -10 -95 -35 Z", fill=DOLPHIN, stroke=DOLPHIN_DARK, strokeWidth=3),
        c(path="M -40 -18 Q 40 -2 130 -20 Q 180 -28 200 -32 Q 120 -6 20 -6 Q -20 -8 -40 -18 Z", fill=DOLPHIN_BELLY),
        c(path="M 60 -30 Q 80 -4 110 2 Q 90 -22 84 -32 Z", fill=DOLPHIN, stroke=DOLPHIN_DARK, strokeWidth=2),
        c(circle=[158, -58, 9], fill="#ffffff"), c(circle=[161, -58, 5], fill="#10253f"),
        c(circle=[163, -60, 2], fill="#ffffff"),
        c(path="M 190 -40 Q 200 -34 214 -40", fill="none", stroke=DOLPHIN_DARK, strokeWidth=3)]}


def dolphin_tricks(lib):
    lib["DolphinLook"] = dolphin_look()
    lib["DolphinSwim"] = {"frames": 24, "children": track({"symbol": "DolphinLook"},
                                                          [k(1, 0, 0), k(12, 0, -8, -3), k(24, 0, 0)])}
    # Hoop spinning: stands up on its tail and spins the hoop round its middle.
    stand = [k(1, 0, 0), k(8, 70, -40, -72), k(52, 70, -40, -72), k(60, 0, 0)]
    kids = track({"symbol": "DolphinLook"}, stand[:2])
    bob = [k(8, 70, -40, -72)]
    for f in range(12, 53, 4):
        bob.append(k(f, 70, -40 - (10 if (f // 4) % 2 else 0), -72 + (6 if (f // 4) % 2 else -6)))
    kids += track({"symbol": "DolphinLook"}, bob)
    kids += track({"symbol": "DolphinLook"}, stand[2:])
    # The hoop whirls round the dolphin's middle: it tips from side to side and rides up and down.
    spin = []
    for i, f in enumerate(range(9, 53, 2)):
        spin.append(k(f, 60 + (10 if i % 2 else -10), -150 + 25 * math.sin(i * 0.6), 14 if i % 2 else -14,
                      1.0 if i % 2 == 0 else 0.8))
    kids += track({"symbol": NS + "HuLaQuanType"}, [k(1, 11, -35), k(8, 60, -130)] + spin + [k(60, 11, -35)])
    kids += splash(2, 60, 0, 0.8) + splash(54, 60, 0, 0.8)
    for i, f in enumerate(range(12, 52, 8)):
        kids.append(c(path="M -12 0 Q 0 -10 12 0", fill="none", stroke="#ffffff", strokeWidth=4,
                      at=[r1(-20 if i % 2 else 150), -150 - i * 6], frames=[f, f + 5], alpha={"from": 1, "to": 0}))
    lib["DolphinHoop"] = {"frames": 60, "actions": {"1": "stop"}, "children": kids}
    # Ball juggling on the nose: hits on frames 10, 37 and 56, then the ball goes back.
    nose = (205, -88)
    ball = join([k(1, 56, -80), k(6, 140, -100)], arc(6, 10, (140, -100), nose, 30),
                arc(10, 37, nose, nose, 280), arc(37, 56, nose, nose, 240), arc(56, 66, nose, (56, -80), 120))
    head = [k(1, 0, 0), k(10, 0, -14, -10), k(15, 0, 0), k(37, 0, -14, -10), k(42, 0, 0), k(56, 0, -14, -10),
            k(61, 0, 0), k(66, 0, 0)]
    kids = track({"symbol": "DolphinLook"}, head)
    kids += track({"symbol": NS + "BallType"}, [(f, x, y, (f * 30) % 360, s, a) for (f, x, y, r, s, a) in ball])
    lib["DolphinJuggle"] = {"frames": 66, "actions": {"1": "stop"}, "children": kids}
    # The jump: dips, leaps through the hoop on the stand (338, -213 from the start), dives in on
    # frame 46 and swims back under the water.
    leap = [k(1, 0, 0), k(6, -20, 20, 10, 1, 0.8), k(12, 40, -20, -35), k(20, 170, -140, -25), k(27, 278, -173, 0),
            k(34, 390, -140, 25), k(42, 500, -40, 45), k(46, 540, 10, 55, 1, 0.6), k(47, 560, 40, 0, -1, 0.3),
            k(58, 40, 20, 0, -1, 0.3), k(60, 0, 0)]
    kids = track({"symbol": "DolphinLook"}, leap)
    kids += splash(12, 80, 0, 1.2) + splash(46, 600, 0, 1.5)
    lib["DolphinJump"] = {"frames": 60, "actions": {"1": "stop"}, "children": kids}
    lib["DolphinEat"] = chomp(205, -40, "#7a1f3a")
    lib[NS + "HaiTun"] = {"frames": 4, "actions": {"1": "stop", "2": "stop", "3": "stop", "4": "stop"}, "children": [
        c(symbol="DolphinHoop", name="trick", frames=2),
        c(symbol="DolphinJuggle", name="trick", frames=3),
        c(symbol="DolphinJump", name="trick", frames=4),
        c(symbol="DolphinSwim", frames=1),
        c(name="body", ellipse=[-150, -130, 375, 135], fill="#ffffff", alpha=0.01),
        c(symbol="AnimalRipple", name="water", at=[40, -4], scaleX=1.4),
        c(symbol="DolphinEat", name="eat")]}


# ---- fixtures -----------------------------------------------------------------------------

def pool(lib, kids):
    water = curve_path() + " L 1606.9 %d L -1181.7 %d Z" % (POOL_BOTTOM, POOL_BOTTOM)
    draw = [c(path=water, fill="#2f8fd0"),
            c(path=curve_path(40) + " L 1606.9 %d L -1181.7 %d Z" % (POOL_BOTTOM, POOL_BOTTOM), fill="#2a80c0"),
            c(path=curve_path(160) + " L 1606.9 %d L -1181.7 %d Z" % (POOL_BOTTOM, POOL_BOTTOM), fill="#2674b0")]
    # Little waves on the water.
    for i, (x, dy) in enumerate(((-1000, 90), (-760, 160), (-520, 120), (-300, 260), (-120, 90), (160, 200),
                                 (380, 110), (620, 240), (880, 150), (1120, 220), (1350, 160), (-620, 330),
                                 (40, 360), (520, 380), (1000, 360), (-980, 300))):
        y = edge_y(x) + dy
        if y > POOL_BOTTOM - 20:
            continue
        draw.append(c(path="M %d %s Q %d %s %d %s Q %d %s %d %s" % (x, r1(y), x + 20, r1(y - 12), x + 40, r1(y),
                                                                  x + 60, r1(y + 12), x + 80, r1(y)),
                      fill="none", stroke="#8fd3ff",
                      strokeWidth=4))
    draw.append(c(path=band_path(11), fill="#cfd8dc"))
    draw.append(c(path=band_path(4), fill="#ffffff"))
    # The side walls stop short of the water's front, so that the hoop stand sorts in front.
    draw.append(c(rect=[-1192.7, 31.6, 22, POOL_BOTTOM - 31.6], fill="#cfd8dc"))
    draw.append(c(rect=[1595.9, 271.4, 22, POOL_BOTTOM - 271.4], fill="#cfd8dc"))
    lib[NS + "PoolContainer"] = {"frames": 1, "children": draw + kids}


def hoop_stand(lib):
    lib[NS + "ZuanQuan"] = {"frames": 1, "children": [
        c(ellipse=[-130, 180, 260, 60], fill="#ffca28", stroke="#8d6e00", strokeWidth=4),
        c(rect=[-12, -460, 24, 650], fill="#eceff1", stroke="#607d8b", strokeWidth=3),
        c(rect=[-12, -300, 24, 40], fill="#e53935"), c(rect=[-12, -140, 24, 40], fill="#e53935"),
        c(rect=[-12, 20, 24, 40], fill="#e53935"),
        c(ellipse=[-40, -610, 80, 170], fill="none", stroke="#b71c1c", strokeWidth=20),
        c(ellipse=[-40, -610, 80, 170], fill="none", stroke="#ff7043", strokeWidth=12),
        c(circle=[0, -612, 12], fill="#ffeb3b", stroke="#f57f17"),
        c(circle=[0, -448, 12], fill="#ffeb3b", stroke="#f57f17")]}


def bucket(lib):
    lib["FishTongFront"] = {"frames": 1, "children": [
        c(path="M -66 4 L 66 4 L 54 80 L -54 80 Z", fill="#64b5f6", stroke="#0d47a1", strokeWidth=4),
        c(rect=[-60, 30, 120, 10], fill="#0d47a1"),
        c(ellipse=[-66, -6, 132, 20], fill="none", stroke="#0d47a1", strokeWidth=5)]}
    lib[NS + "FishTong"] = {"frames": 1, "children": [
        c(ellipse=[-66, -6, 132, 22], fill="#0b2f5e"),
        c(symbol="FishTongInside", name="container", at=[-75, -250]),
        c(symbol="FishTongFront")]}


def trainer_platform(lib):
    stars = []
    for x in (-120, -40, 40, 120):
        stars.append(c(polygon=[x, 232, x + 6, 246, x + 20, 246, x + 9, 254, x + 13, 268, x, 259, x - 13, 268,
                                x - 9, 254, x - 20, 246, x - 6, 246], fill="#ffee58"))
    lib[NS + "FuTai"] = {"frames": 1, "children": [
        c(polygon=[-170, 20, 170, 20, 190, 220, -190, 220], fill="#5c6bc0", stroke="#283593", strokeWidth=4),
        c(polygon=[-140, 40, 140, 40, 155, 200, -155, 200], fill="#7986cb"),
        c(rect=[-190, 220, 380, 60], fill="#3949ab", stroke="#1a237e", strokeWidth=4)] + stars}


def seats(lib):
    lib[NS + "Chair"] = {"frames": 1, "children": [
        c(roundRect=[-52, -70, 104, 110, 18], fill="#c62828", stroke="#6d0f0f", strokeWidth=4),
        c(roundRect=[-40, -58, 80, 80, 12], fill="#e53935"),
        c(roundRect=[-60, 34, 120, 34, 10], fill="#b71c1c", stroke="#6d0f0f", strokeWidth=4),
        c(rect=[-50, 66, 10, 34], fill="#424242"), c(rect=[40, 66, 10, 34], fill="#424242")]}
    lib[NS + "DengZi"] = {"frames": 1, "children": [
        c(rect=[-34, -26, 10, 66], fill="#8d6e63", stroke="#4e342e", strokeWidth=2),
        c(rect=[24, -26, 10, 66], fill="#8d6e63", stroke="#4e342e", strokeWidth=2),
        c(rect=[-5, -24, 10, 60], fill="#795548"),
        c(ellipse=[-50, -44, 100, 30], fill="#ffb300", stroke="#8d5a00", strokeWidth=4),
        c(ellipse=[-38, -40, 76, 16], fill="#ffd54f")]}
    # The beauty chair: frames 1 to 13 picture each character under the dryer; the last is empty.
    chair_back = [c(roundRect=[-20, -150, 142, 190, 40], fill="#f48fb1", stroke="#ad1457", strokeWidth=5),
                  c(rect=[46, 40, 10, 60], fill="#9e9e9e"), c(ellipse=[6, 94, 90, 20], fill="#757575")]
    chair_front = [c(roundRect=[-30, 10, 162, 40, 14], fill="#ec407a", stroke="#ad1457", strokeWidth=5),
                   c(rect=[-36, -20, 22, 50], fill="#ec407a", stroke="#ad1457", strokeWidth=3),
                   c(rect=[118, -20, 22, 50], fill="#ec407a", stroke="#ad1457", strokeWidth=3)]
    dryer = [c(rect=[120, -260, 12, 140], fill="#b0bec5"),
             c(path="M -10 -190 Q 50 -290 126 -200 Z", fill="#ce93d8", stroke="#6a1b9a", strokeWidth=4)]
    kids = []
    for n in range(1, 14):
        kids += [dict(kk, frames=n) for kk in chair_back]
        kids.append(c(symbol="PersonTorso", frame=n, at=[51, 30], frames=n))
        kids.append(c(symbol="FaceHappy", frame=n, at=[51, 30], frames=n))
        kids += [dict(kk, frames=n) for kk in chair_front + dryer]
        for i, (sx, sy) in enumerate(((-30, -230), (140, -200), (60, -300))):
            kids.append(c(polygon=[0, -12, 3, -3, 12, 0, 3, 3, 0, 12, -3, 3, -12, 0, -3, -3], fill="#fff176",
                          at=[sx, sy], frames=n))
    kids += [dict(kk, frames=14) for kk in chair_back + chair_front + dryer]
    lib["BeautyChairPicture"] = {"frames": 14, "actions": {"1": "stop"}, "children": kids}
    lib[NS + "BeautyC"] = {"frames": 1, "children": [
        c(roundRect=[-70, -340, 250, 200, 20], fill="#e1f5fe", stroke="#90a4ae", strokeWidth=6),
        c(ellipse=[-40, -320, 190, 160], fill="#b3e5fc"),
        c(symbol="BeautyChairPicture", name="p", frame=14)]}


def popcorn(lib):
    def cup(stripe):
        kids = [c(polygon=[-22, -50, 22, -50, 16, 0, -16, 0], fill="#ffffff", stroke="#37474f", strokeWidth=2)]
        for x in (-14, 0, 14):
            kids.append(c(polygon=[x - 4, -50, x + 4, -50, x + 3, 0, x - 3, 0], fill=stripe))
        for i, (x, y) in enumerate(((-14, -54), (-2, -60), (12, -55), (-8, -66), (6, -68), (18, -50), (-20, -48))):
            kids.append(c(circle=[x, y, 9], fill="#fff8e1", stroke="#f9a825", strokeWidth=2))
        return {"frames": 1, "children": kids}
    lib["PopCornCup1"] = cup("#e53935")
    lib["PopCornCup2"] = cup("#1e88e5")
    lib[NS + "BaoMiHua1"] = {"frames": 1, "children": [c(symbol="PopCornCup1")]}
    lib[NS + "BaoMiHua2"] = {"frames": 1, "children": [c(symbol="PopCornCup2")]}
    egg = cup("#ffb300")["children"]
    egg.insert(0, c(circle=[0, -34, 46], fill="#fff59d", alpha=0.6))
    egg.append(c(ellipse=[-10, -36, 20, 26], fill="#ffffff", stroke="#ffb300", strokeWidth=3))
    egg.append(c(path="M -9 -24 L -3 -30 L 3 -24 L 9 -30", fill="none", stroke="#ffb300", strokeWidth=2))
    lib[NS + "EggPopCorn"] = {"frames": 1, "children": egg}
    lib[NS + "SpecialMHT"] = {"frames": 1, "children": [
        c(rect=[-3, -40, 6, 40], fill="#ffffff", stroke="#9e9e9e", strokeWidth=1),
        c(circle=[0, -80, 44], fill="#f8bbd0", stroke="#ec407a", strokeWidth=3),
        c(circle=[-22, -100, 24], fill="#fce4ec"), c(circle=[20, -96, 22], fill="#f48fb1"),
        c(circle=[0, -70, 20], fill="#fce4ec")]}
    lib["PopCornCounter"] = {"frames": 1, "children": [
        c(rect=[-60, 150, 476, 24], fill="#ffecb3", stroke="#8d5a00", strokeWidth=3),
        c(rect=[-54, 174, 464, 130], fill="#ffffff", stroke="#b71c1c", strokeWidth=4)] + [
        c(rect=[x, 176, 30, 126], fill="#e53935") for x in range(-40, 400, 60)] + [
        c(circle=[178, 238, 44], fill="#ffeb3b", stroke="#b71c1c", strokeWidth=4),
        c(symbol="PopCornCup1", at=[178, 268], scale=1.1)]}
    awning = [c(rect=[-70, -200, 500, 20], fill="#b71c1c")]
    for i, x in enumerate(range(-70, 430, 50)):
        awning.append(c(path="M %d -180 L %d -180 L %d -140 Q %d -120 %d -140 Z" % (x, x + 50, x + 50, x + 25, x),
                        fill="#e53935" if i % 2 == 0 else "#ffffff", stroke="#b71c1c", strokeWidth=2))
    lib[NS + "PopCornShop"] = {"frames": 1, "children": [
        c(rect=[-50, -140, 8, 300], fill="#8d6e63"), c(rect=[400, -140, 8, 300], fill="#8d6e63"),
        c(rect=[-42, -140, 442, 300], fill="#fff3e0", alpha=0.6)] + awning + [
        c(symbol="PopCornCounter"),
        c(symbol=NS + "BaoMiHua2", name="popcorn2", at=[300, 150]),
        c(symbol=NS + "BaoMiHuaMachine", name="machine", at=[-4, 160])]}
    kernels = [c(circle=[x, y, 8], fill="#fff8e1", stroke="#f9a825", strokeWidth=2)
               for x, y in ((-30, -30), (-10, -26), (12, -32), (28, -24), (-20, -48), (6, -52), (22, -46),
                            (-6, -70), (14, -72))]
    lib[NS + "BaoMiHuaMachine"] = {"frames": 1, "children": [
        c(rect=[-44, -20, 10, 20], fill="#616161"), c(rect=[34, -20, 10, 20], fill="#616161"),
        c(roundRect=[-54, -150, 108, 134, 10], fill="#e53935", stroke="#7f0000", strokeWidth=4),
        c(rect=[-42, -118, 84, 96], fill="#e1f5fe", stroke="#7f0000", strokeWidth=3)] + kernels + [
        c(polygon=[-60, -150, 60, -150, 40, -182, -40, -182], fill="#ffeb3b", stroke="#7f0000", strokeWidth=4),
        c(circle=[0, -192, 10], fill="#ffeb3b", stroke="#7f0000", strokeWidth=3)]}


# ---- the room ---------------------------------------------------------------------------------

def room():
    kids = [c(rect=[0, 0, W, WALL], fill="#283a6b"),
            c(rect=[0, WALL, W, 1080 - WALL], fill="#e9dcc0"),
            c(rect=[0, WALL - 10, W, 14], fill="#14204a")]
    for x in range(0, W, 120):
        kids.append(c(path="M %d %d L %d 1080" % (x, WALL + 4, x - 60), fill="none", stroke="#d8c8a4",
                      strokeWidth=3))
    for y in (360, 500, 680, 900):
        kids.append(c(rect=[0, y, W, 3], fill="#d8c8a4"))
    # Curtains at the hall's ends and bunting of flags along the wall.
    for x0, sgn in ((0, 1), (W, -1)):
        kids.append(c(path="M %d 0 L %d 0 Q %d 140 %d %d L %d %d Z" % (x0, x0 + sgn * 170, x0 + sgn * 100,
                                                                      x0 + sgn * 60, WALL, x0, WALL),
                      fill="#c62828", stroke="#7f0000", strokeWidth=4))
    cols = ["#ffeb3b", "#e53935", "#43a047", "#1e88e5", "#fb8c00", "#8e24aa"]
    for i, x in enumerate(range(180, W - 180, 70)):
        sag = 26 * math.sin(math.pi * ((x - 180) % 700) / 700.0)
        kids.append(c(polygon=[x, r1(20 + sag), x + 44, r1(20 + sag), x + 22, r1(60 + sag)], fill=cols[i % 6]))
    # Spotlights on the show.
    for x in (1500, 2060, 2600):
        kids.append(c(polygon=[x - 30, 0, x + 30, 0, x + 220, 700, x - 220, 700], fill="#fff9c4", alpha=0.14))
        kids.append(c(roundRect=[x - 34, -6, 68, 40, 10], fill="#455a64"))
    # The stepped stand behind the seats.
    kids.append(c(polygon=[2620, 150, 3560, 150, 3600, 330, 2580, 330], fill="#a1887f", stroke="#5d4037",
                  strokeWidth=4))
    kids.append(c(rect=[2580, 300, 1020, 30], fill="#8d6e63"))
    return kids


def seat_row():
    return [c(symbol=NS + "Chair", name="chair%d" % n, at=[2700 + 190 * (n - 1), 220]) for n in range(1, 6)]


def pool_children():
    def floating(x, depth):
        return [r1(x), r1(edge_y(x) + depth)]
    return [c(symbol=NS + "HaiBao", name="haiBao", at=floating(-600, 100)),
            c(symbol=NS + "HuLaQuan1", name="huLaQuan1", at=floating(-900, 70)),
            c(symbol=NS + "Ball1", name="ball1", at=floating(-250, 70)),
            c(symbol=NS + "HaiTun", name="haiTun", at=floating(300, 100)),
            c(symbol=NS + "Ball2", name="ball2", at=floating(700, 70)),
            c(symbol=NS + "HuLaQuan2", name="huLaQuan2", at=floating(1050, 70))]


def edge_markers():
    """The pool's water edge for the floor: things the pool does not take stay on the deck."""
    pts = []
    x = -1181
    while x <= 1606:
        pts.append((x, edge_y(x) - 10))
        x += 40
    pts.append((1606, edge_y(1606) - 10))
    line = {"frames": 1, "children": [
        c(name="p%d" % (i + 1), circle=[0, 0, 4], fill="#1d4e7a", at=[r1(POOL[0] + px), r1(POOL[1] + py)])
        for i, (px, py) in enumerate(pts)]}
    wall = {"frames": 1, "children": [c(name="p1", circle=[0, 0, 4], fill="#1d4e7a", at=[0, WALL + 20]),
                                      c(name="p2", circle=[0, 0, 4], fill="#1d4e7a", at=[W, WALL + 21])]}
    return line, wall


def stone_places():
    try:
        from stones import placements
    except ImportError:
        return []
    return list(placements("biaoyanguan") or [])


def main():
    lib = {"_about": "Generated by assets/tools/biaoyanguan.py (edit it and run it again): the show hall "
                     "with its pool, show animals, props, seats and popcorn stand."}
    props(lib)
    seal_tricks(lib)
    dolphin_tricks(lib)
    pool(lib, pool_children())
    hoop_stand(lib)
    bucket(lib)
    trainer_platform(lib)
    seats(lib)
    popcorn(lib)
    line, wall = edge_markers()
    lib[NS + "PoolEdge"] = line
    lib[NS + "WallFoot"] = wall
    lib["BiaoYanGuanAreas"] = {"frames": 1, "children": [
        c(symbol=NS + "WallFoot"), c(symbol=NS + "PoolEdge")]}
    fish_box = [c(symbol=NS + "Fish", name="fish%d" % n, at=[x, y]) for n, (x, y) in
                enumerate(((45, 244), (80, 238), (116, 244)), start=1)]
    lib["FishTongInside"] = {"frames": 1, "children": fish_box}
    lib["BiaoYanGuanContainer"] = {"frames": 1, "children": seat_row() + [
        c(symbol=NS + "FuTai", name="fuTai", at=[1000, 330]),
        c(symbol=NS + "FishTong", name="fishTong", at=[1260, 500]),
        c(symbol=NS + "BeautyC", name="beautyC", at=[330, 640]),
        c(symbol=NS + "DengZi", name="dengZi", at=[650, 700]),
        c(symbol=NS + "PopCornShop", name="popCornShop", at=[3700, 560]),
        c(symbol=NS + "PoolContainer", name="pool", at=list(POOL)),
        c(symbol=NS + "ZuanQuan", name="zuanQuan", at=[POOL[0] + 60, POOL[1] + 110])] + stone_places()}
    lib["ui.stores::BiaoYanGuan"] = {"frames": 1, "children": room() + [
        c(symbol="BiaoYanGuanContainer", name="containerView"),
        c(symbol="BiaoYanGuanAreas", name="areaViews")]}
    write(lib, OUT)


if __name__ == "__main__":
    main()
