#!/usr/bin/env python3
"""Writes assets/library/shangdian.json: the shop's room (a cake and snack shop by the sea)
with its counter and cash register, tables and chairs, three kinds of shelf, the plate, cup,
seasoning bottles, shards, cakes, dishes and souvenirs. Edit it and run it again.

Other generators may hide things in the shop: an optional module stones.py offering
placements("shangdian") adds its children to the room's containerView."""

from artlib import c, write, library_path

OUT = library_path("shangdian.json")
NS = "ui.shangdian::"
W = 4070
WALL = 600          # where the wall meets the floor
SIGN_Y = 300        # the middle of the shop's sign
INK = "#5d4037"     # outlines

# Fixture placements in the room (origins, room space).
FOOD_SHELF = (560, 640)
FRONT_SHELF = (1480, 790)
DESKS = {"desk1": (1850, 820), "desk2": (2550, 820)}
CHAIRS = [1620, 2080, 2320, 2780]
CHAIR_Y = 734
COUNTER = (3000, 690)
SHELF = (3720, 700)
BIN = (2230, 1000)



def placements_of_stones():
    try:
        from stones import placements
    except ImportError:
        return []
    return placements("shangdian")


# ---- goods ----------------------------------------------------------------------------------

def cake(body, dark, top, deco):
    """A round cake standing on its origin, 84 wide."""
    k = [c(ellipse=[-44, -8, 88, 16], fill="#000000", alpha=0.12),
         c(path="M -40 -46 L -40 -8 Q 0 6 40 -8 L 40 -46 Z", fill=body, stroke=dark, strokeWidth=3),
         c(path="M -40 -26 Q 0 -14 40 -26", fill="none", stroke=top, strokeWidth=6),
         c(ellipse=[-40, -58, 80, 24], fill=top, stroke=dark, strokeWidth=3)]
    for x in (-30, -12, 8, 26):
        k.append(c(path="M %d -50 Q %d -36 %d -50" % (x - 6, x, x + 6), fill=top, stroke="none"))
    k += deco
    return {"frames": 1, "children": k}


def strawberry(x, y):
    return [c(path="M %d %d Q %d %d %d %d Q %d %d %d %d Z" % (x - 9, y - 4, x - 8, y + 10, x, y + 12, x + 8, y + 10,
                                                          x + 9, y - 4), fill="#e53935", stroke="#8e1c1a", strokeWidth=2),
            c(polygon=[x - 7, y - 5, x, y - 11, x + 7, y - 5, x, y - 2], fill="#43a047")]


def goods(lib):
    lib[NS + "Cake1"] = cake("#f8bbd0", "#ad1457", "#ffffff", strawberry(-16, -64) + strawberry(14, -62) +
                             [c(rect=[-2, -92, 5, 24], fill="#4fc3f7", stroke="#01579b", strokeWidth=1),
                              c(path="M 0 -104 Q 7 -96 0 -92 Q -7 -96 0 -104 Z", fill="#ffca28")])
    lib[NS + "Cake2"] = cake("#8d5a3b", "#3e2316", "#5d3a24",
                             [c(circle=[0, -62, 14], fill="#fff8e1", stroke="#d7ccc8", strokeWidth=2),
                              c(circle=[2, -76, 9], fill="#c62828", stroke="#7f0000", strokeWidth=2),
                              c(path="M 2 -84 Q 8 -96 16 -98", fill="none", stroke="#33691e", strokeWidth=2)] +
                             [c(circle=[x, -48, 3], fill=col) for x, col in ((-26, "#ffeb3b"), (-14, "#4fc3f7"),
                                                                             (20, "#f06292"), (30, "#aed581"))])
    # The main dishes of the front shelf: a burger, a bowl of noodles, a pizza.
    lib[NS + "ZhuCai1"] = {"frames": 1, "children": [
        c(ellipse=[-44, -8, 88, 14], fill="#000000", alpha=0.12),
        c(roundRect=[-38, -22, 76, 18, 9], fill="#e0a458", stroke="#8d5a2b", strokeWidth=3),
        c(roundRect=[-42, -34, 84, 14, 7], fill="#6d3b1f", stroke="#3e2316", strokeWidth=2),
        c(polygon=[-40, -36, 40, -36, 30, -26, 14, -34, 0, -24, -14, -34, -30, -26], fill="#ffd54f"),
        c(path="M -44 -38 Q -34 -46 -22 -38 Q -10 -46 2 -38 Q 14 -46 26 -38 Q 36 -46 44 -38", fill="none",
          stroke="#66bb6a", strokeWidth=6),
        c(path="M -40 -40 Q -40 -80 0 -80 Q 40 -80 40 -40 Z", fill="#f0b05a", stroke="#8d5a2b", strokeWidth=3)] +
        [c(ellipse=[x - 3, y - 2, 6, 4], fill="#fff8e1") for x, y in ((-20, -62), (-4, -70), (12, -64), (24, -54),
                                                                        (-26, -50), (2, -56))]}
    lib[NS + "ZhuCai2"] = {"frames": 1, "children": [
        c(ellipse=[-46, -8, 92, 14], fill="#000000", alpha=0.12),
        c(path="M -40 -70 L -48 -74 L 30 -100 L 32 -96 Z", fill="#a1887f", stroke="#5d4037", strokeWidth=1),
        c(path="M -36 -68 L -44 -72 L 36 -92 L 37 -88 Z", fill="#a1887f", stroke="#5d4037", strokeWidth=1),
        c(ellipse=[-44, -56, 88, 20], fill="#fff3c4", stroke="#c79a3b", strokeWidth=2),
        c(path="M -36 -50 Q -26 -60 -16 -50 Q -6 -60 4 -50 Q 14 -60 24 -50 Q 32 -58 38 -50", fill="none",
          stroke="#fbc02d", strokeWidth=4),
        c(ellipse=[6, -60, 22, 14], fill="#ffffff", stroke="#e0e0e0", strokeWidth=1),
        c(circle=[17, -53, 5], fill="#ffb300"),
        c(circle=[-18, -56, 5], fill="#66bb6a"),
        c(path="M -46 -48 Q -44 -4 0 -4 Q 44 -4 46 -48 Z", fill="#e53935", stroke="#8e1c1a", strokeWidth=3),
        c(path="M -30 -26 Q 0 -16 30 -26", fill="none", stroke="#ffffff", strokeWidth=4)]}
    pizza = [c(ellipse=[-46, -10, 92, 16], fill="#000000", alpha=0.12),
             c(ellipse=[-44, -30, 88, 28], fill="#bcaaa4", stroke="#6d4c41", strokeWidth=3),
             c(ellipse=[-38, -36, 76, 26], fill="#f4b860", stroke="#b26a1d", strokeWidth=3),
             c(ellipse=[-31, -33, 62, 20], fill="#e64a19")]
    for x, y in ((-16, -28), (4, -30), (18, -22), (-4, -20), (-24, -22)):
        pizza.append(c(ellipse=[x - 6, y - 3, 12, 7], fill="#b71c1c"))
    pizza += [c(circle=[x, y, 2], fill="#ffee58") for x, y in ((-10, -24), (10, -26), (0, -32), (14, -30))]
    lib[NS + "ZhuCai3"] = {"frames": 1, "children": pizza}
    # Souvenirs: a snow globe with a lighthouse, a toy sailing boat, a smiling starfish.
    lib[NS + "JiNianPin1"] = {"frames": 1, "children": [
        c(ellipse=[-40, -8, 80, 14], fill="#000000", alpha=0.12),
        c(path="M -34 -4 L -28 -22 L 28 -22 L 34 -4 Z", fill="#8d6e63", stroke=INK, strokeWidth=3),
        c(circle=[0, -54, 34], fill="#b3e5fc", stroke="#4fc3f7", strokeWidth=3),
        c(path="M -30 -40 Q 0 -30 30 -40 L 24 -26 L -24 -26 Z", fill="#ffffff"),
        c(polygon=[-7, -30, 7, -30, 4, -70, -4, -70], fill="#ffffff", stroke="#c62828", strokeWidth=2),
        c(rect=[-5, -56, 10, 6], fill="#e53935"), c(rect=[-5, -44, 10, 6], fill="#e53935"),
        c(polygon=[-7, -70, 7, -70, 0, -80], fill="#e53935"),
        c(path="M 4 -74 L 26 -80 L 26 -68 Z", fill="#fff59d", alpha=0.8),
        c(circle=[-16, -70, 3], fill="#ffffff"), c(circle=[18, -56, 3], fill="#ffffff"),
        c(circle=[-20, -50, 2], fill="#ffffff"), c(circle=[-14, -74, 9], fill="#ffffff", alpha=0.35)]}
    lib[NS + "JiNianPin2"] = {"frames": 1, "children": [
        c(ellipse=[-44, -8, 88, 14], fill="#000000", alpha=0.12),
        c(rect=[-3, -96, 5, 76], fill="#6d4c41"),
        c(polygon=[4, -94, 4, -28, 40, -28], fill="#ffffff", stroke="#90a4ae", strokeWidth=2),
        c(polygon=[-4, -84, -4, -28, -30, -28], fill="#ffca28", stroke="#c79a00", strokeWidth=2),
        c(polygon=[2, -96, 20, -90, 2, -84], fill="#e53935"),
        c(path="M -44 -26 L 44 -26 L 30 -4 L -32 -4 Z", fill="#1e88e5", stroke="#0d3c75", strokeWidth=3),
        c(circle=[-16, -15, 4], fill="#ffffff"), c(circle=[0, -15, 4], fill="#ffffff"), c(circle=[16, -15, 4], fill="#ffffff")]}
    star = []
    import math
    for i in range(10):
        r = 40 if i % 2 == 0 else 18
        a = -math.pi / 2 + i * math.pi / 5
        star += [round(r * math.cos(a), 1), round(-42 + r * math.sin(a), 1)]
    lib[NS + "JiNianPin3"] = {"frames": 1, "children": [
        c(ellipse=[-36, -8, 72, 12], fill="#000000", alpha=0.12),
        c(polygon=star, fill="#ff8a65", stroke="#bf360c", strokeWidth=3),
        c(circle=[-8, -46, 4], fill="#3e2723"), c(circle=[8, -46, 4], fill="#3e2723"),
        c(path="M -8 -36 Q 0 -28 8 -36", fill="none", stroke="#3e2723", strokeWidth=3),
        c(circle=[-15, -38, 4], fill="#f48fb1", alpha=0.8), c(circle=[15, -38, 4], fill="#f48fb1", alpha=0.8)] +
        [c(circle=[x, y, 2], fill="#ffccbc") for x, y in ((0, -70), (-24, -50), (24, -50), (-16, -20), (16, -20))]}


# ---- tableware ------------------------------------------------------------------------------

def tableware(lib):
    # The plate: origin at its middle; things on it stand between y -14 and 13.
    lib[NS + "PanZi"] = {"frames": 1, "children": [
        c(ellipse=[-78, -12, 156, 36], fill="#000000", alpha=0.12),
        c(ellipse=[-76, -18, 152, 36], fill="#ffffff", stroke="#1e88e5", strokeWidth=4),
        c(ellipse=[-52, -11, 104, 22], fill="#f5f9ff", stroke="#90caf9", strokeWidth=2)]}
    lib[NS + "Cup"] = {"frames": 1, "children": [
        c(ellipse=[-36, -10, 72, 14], fill="#ffffff", stroke="#90a4ae", strokeWidth=2),
        c(path="M 22 -40 Q 42 -40 40 -26 Q 38 -14 20 -16", fill="none", stroke="#0288d1", strokeWidth=6),
        c(path="M -26 -48 L 26 -48 Q 24 -10 0 -8 Q -24 -10 -26 -48 Z", fill="#4fc3f7", stroke="#0277bd",
          strokeWidth=3),
        c(ellipse=[-26, -53, 52, 12], fill="#8d6e63", stroke="#0277bd", strokeWidth=3),
        c(circle=[-10, -30, 4], fill="#ffffff"), c(circle=[8, -24, 4], fill="#ffffff"), c(circle=[12, -38, 3], fill="#ffffff"),
        c(path="M -8 -60 Q -14 -70 -8 -78 Q -2 -86 -8 -94", fill="none", stroke="#cfd8dc", strokeWidth=4),
        c(path="M 8 -62 Q 2 -72 8 -80 Q 14 -88 8 -96", fill="none", stroke="#cfd8dc", strokeWidth=4)]}

    def bottle(body, dark, cap, picture):
        # Origin at the middle, so that the bottle tilts in place under the finger.
        return {"frames": 1, "children": [
            c(polygon=[-4, -58, 4, -58, 2, -72, -2, -72], fill=cap, stroke=dark, strokeWidth=2),
            c(roundRect=[-11, -60, 22, 16, 4], fill=cap, stroke=dark, strokeWidth=2),
            c(roundRect=[-20, -46, 40, 86, 14], fill=body, stroke=dark, strokeWidth=3),
            c(roundRect=[-16, -16, 32, 30, 6], fill="#ffffff", stroke=dark, strokeWidth=1)] + picture + [
            c(rect=[-14, -40, 6, 20], fill="#ffffff", alpha=0.4)]}
    lib[NS + "TiaoWeiPing1"] = bottle("#e53935", "#8e1c1a", "#ffffff",
                                      [c(circle=[0, 0, 9], fill="#e53935"),
                                       c(polygon=[-5, -8, 0, -12, 5, -8, 0, -6], fill="#43a047")])
    lib[NS + "TiaoWeiPing2"] = bottle("#fdd835", "#9e7c00", "#e53935",
                                      [c(circle=[x, y, 3], fill="#c79a00") for x, y in ((-6, -4), (6, -4), (0, 6),
                                                                                          (-7, 7), (7, 7))])
    # Shards lie flat around their origin: frame 1 the plate's, frame 2 a dish's.
    def shards(fill, stroke, frame):
        pieces = [[-70, 4, -40, -8, -30, 8, -56, 14], [-24, -6, 2, -12, 10, 4, -16, 10], [16, -2, 44, -10, 52, 6, 24, 12],
                  [56, 0, 74, 4, 66, 14], [-36, 14, -20, 12, -26, 22], [30, 14, 42, 16, 36, 22]]
        out = [c(ellipse=[-76, 2, 152, 22], fill="#000000", alpha=0.1, frame=frame)]
        for p in pieces:
            out.append(c(polygon=p, fill=fill, stroke=stroke, strokeWidth=2, frame=frame))
        return out
    lib[NS + "BrokenPlante"] = {"frames": 2, "actions": {"1": "stop"}, "children":
                                shards("#ffffff", "#1e88e5", 1) + shards("#ffcc80", "#e65100", 2)}
    lib[NS + "BrokenCup"] = {"frames": 1, "children": [
        c(ellipse=[-50, 0, 100, 18], fill="#000000", alpha=0.1),
        c(polygon=[-44, 6, -24, -6, -14, 10, -36, 14], fill="#4fc3f7", stroke="#0277bd", strokeWidth=2),
        c(polygon=[-8, -4, 16, -10, 20, 8, -2, 12], fill="#4fc3f7", stroke="#0277bd", strokeWidth=2),
        c(path="M 26 4 Q 40 -12 46 6", fill="none", stroke="#0288d1", strokeWidth=6),
        c(ellipse=[-20, 12, 40, 8], fill="#ffffff", stroke="#90a4ae", strokeWidth=2),
        c(circle=[-28, 4, 3], fill="#ffffff"), c(circle=[6, 0, 3], fill="#ffffff")]}


# ---- cash register --------------------------------------------------------------------------

PRINT_FRAMES = 20
SLOT = (34, -108)


def register(lib):
    # The receipt: origin at its bottom edge, where it leaves the slot.
    receipt = [c(path="M -26 0 L -26 -78 L -18 -72 L -9 -78 L 0 -72 L 9 -78 L 18 -72 L 26 -78 L 26 0 Z",
                 fill="#ffffff", stroke="#90a4ae", strokeWidth=2),
               c(rect=[-18, -62, 36, 3], fill="#b0bec5"), c(rect=[-18, -54, 26, 3], fill="#b0bec5"),
               c(circle=[-12, -26, 9], fill="#ffd54f", stroke="#c79a00", strokeWidth=2)]
    amount = c(name="_txt", text="0", box=[-4, -38, 28, 24], size=14, bold=True, color="#2e7d32")
    lib["ShangdianReceipt"] = {"frames": 1, "children": receipt + [amount]}
    lib[NS + "Invoice"] = {"frames": 1, "children": receipt + [amount]}
    lib[NS + "CashScreen"] = {"frames": 1, "children": [
        c(name="_txt", text="0", box=[-40, -20, 80, 40], size=30, bold=True, color="#76ff03")]}
    kids = [
        c(ellipse=[-80, -10, 160, 20], fill="#000000", alpha=0.15),
        # drawer, base and the slanted key face
        c(roundRect=[-78, -30, 156, 30, 6], fill="#78909c", stroke="#37474f", strokeWidth=3),
        c(circle=[0, -15, 6], fill="#eceff1", stroke="#37474f", strokeWidth=2),
        c(path="M -70 -30 L -56 -96 L 60 -96 L 70 -30 Z", fill="#ef5350", stroke="#8e1c1a", strokeWidth=3)]
    for row in range(3):
        for col in range(4):
            x = -40 + col * 22 - row * 0
            y = -82 + row * 17
            kids.append(c(roundRect=[x - 8, y - 6, 16, 12, 4], fill=("#fff59d", "#b3e5fc", "#c8e6c9", "#ffccbc")[col],
                          stroke="#8e1c1a", strokeWidth=1))
    kids += [c(roundRect=[44, -84, 18, 46, 5], fill="#66bb6a", stroke="#1b5e20", strokeWidth=2),
             # the slot on top, and the display on its post
             c(roundRect=[12, -112, 46, 16, 4], fill="#37474f"),
             c(rect=[-36, -120, 12, 26], fill="#90a4ae", stroke="#37474f", strokeWidth=2),
             c(roundRect=[-74, -170, 84, 54, 8], fill="#263238", stroke="#37474f", strokeWidth=3),
             c(circle=[-44, -144, 5], fill="#76ff03", frame=1), c(circle=[-20, -144, 5], fill="#76ff03", frame=1),
             c(path="M -46 -132 Q -32 -122 -18 -132", fill="none", stroke="#76ff03", strokeWidth=3, frame=1),
             # printing: the drawer pops open with coins, the receipt grows out of the slot
             c(roundRect=[-70, -6, 140, 22, 4], fill="#90a4ae", stroke="#37474f", strokeWidth=2,
               frames=[2, PRINT_FRAMES]),
             c(circle=[-40, 2, 7], fill="#ffd54f", stroke="#c79a00", strokeWidth=2, frames=[2, PRINT_FRAMES]),
             c(circle=[-20, 4, 7], fill="#ffd54f", stroke="#c79a00", strokeWidth=2, frames=[2, PRINT_FRAMES]),
             c(circle=[30, 3, 7], fill="#ffd54f", stroke="#c79a00", strokeWidth=2, frames=[2, PRINT_FRAMES]),
             c(symbol=NS + "CashScreen", name="screen", at=[-32, -143], frames=[2, PRINT_FRAMES]),
             c(symbol="ShangdianReceipt", at=list(SLOT), scaleY={"from": 0.05, "to": 0.95},
               frames=[2, PRINT_FRAMES - 1]),
             c(symbol="ShangdianReceipt", name="invoiceView", at=list(SLOT), frames=PRINT_FRAMES)]
    lib[NS + "CashMachine"] = {"frames": PRINT_FRAMES, "children": kids}


# ---- fixtures -------------------------------------------------------------------------------

def fixtures(lib):
    # Counter: the back shelf behind the cashier is its own drawing; the front is an instance so
    # that the cashier's holder can go under it.
    lib["ShangdianCounterFront"] = {"frames": 1, "children": [
        c(polygon=[-60, 60, 350, 60, 362, 115, -72, 115], fill="#ffe0b2", stroke=INK, strokeWidth=3),
        c(rect=[-72, 115, 434, 215], fill="#a1887f", stroke=INK, strokeWidth=3),
        c(rect=[-72, 115, 434, 22], fill="#8d6e63"),
        c(roundRect=[-50, 150, 180, 160, 10], fill="#bcaaa4", stroke=INK, strokeWidth=2),
        c(roundRect=[160, 150, 180, 160, 10], fill="#bcaaa4", stroke=INK, strokeWidth=2),
        c(circle=[40, 230, 40], fill="#ffd54f", stroke="#c79a00", strokeWidth=4),
        c(path="M 26 222 Q 40 240 54 222", fill="none", stroke="#c79a00", strokeWidth=4),
        c(circle=[30, 215, 4], fill="#c79a00"), c(circle=[50, 215, 4], fill="#c79a00"),
        c(path="M 210 230 Q 250 190 290 230 Q 250 270 210 230 Z", fill="#f06292", stroke="#ad1457", strokeWidth=3)]}
    lib[NS + "CashCenter"] = {"frames": 1, "children": [
        c(rect=[-40, -250, 380, 320], fill="#bcaaa4", stroke=INK, strokeWidth=3),
        c(rect=[-40, -250, 380, 20], fill="#8d6e63"),
        c(rect=[-40, -150, 380, 12], fill="#8d6e63"), c(rect=[-40, -40, 380, 12], fill="#8d6e63")] + [
        c(roundRect=[x, y - 46, 34, 46, 8], fill=col, stroke=INK, strokeWidth=2)
        for x, y, col in ((-20, -150, "#ffcc80"), (30, -150, "#f48fb1"), (80, -150, "#aed581"), (200, -150, "#90caf9"),
                          (250, -150, "#fff59d"), (-10, -40, "#ce93d8"), (120, -40, "#ffab91"), (260, -40, "#80deea"))] + [
        c(symbol="ShangdianCounterFront"),
        c(symbol=NS + "CashMachine", name="cashMachine", at=[250, 115])]}
    lib[NS + "Chair"] = {"frames": 1, "children": [
        c(ellipse=[-50, 136, 100, 16], fill="#000000", alpha=0.12),
        c(rect=[-44, 64, 10, 82], fill="#6d4c41"), c(rect=[34, 64, 10, 82], fill="#6d4c41"),
        c(roundRect=[-46, -96, 92, 96, 30], fill="#ffb74d", stroke="#e65100", strokeWidth=4),
        c(path="M -20 -56 Q -20 -70 -8 -70 Q 0 -70 0 -60 Q 0 -70 8 -70 Q 20 -70 20 -56 Q 20 -44 0 -32 Q -20 -44 -20 -56 Z",
          fill="#ff7043"),
        c(rect=[-36, -4, 10, 60], fill="#ffb74d", stroke="#e65100", strokeWidth=2),
        c(rect=[26, -4, 10, 60], fill="#ffb74d", stroke="#e65100", strokeWidth=2),
        c(roundRect=[-54, 52, 108, 20, 8], fill="#ff8a65", stroke="#bf360c", strokeWidth=3)]}
    # Table: the top between y -105 and -57, with a checked cloth.
    cloth = [c(ellipse=[-190, 50, 380, 24], fill="#000000", alpha=0.12),
             c(rect=[-150, -60, 14, 122], fill="#8d6e63", stroke=INK, strokeWidth=2),
             c(rect=[136, -60, 14, 122], fill="#8d6e63", stroke=INK, strokeWidth=2),
             c(rect=[-10, -60, 20, 110], fill="#6d4c41"),
             c(polygon=[-168, -110, 168, -110, 188, -52, -188, -52], fill="#ffffff", stroke="#c62828", strokeWidth=3)]
    for i, x in enumerate(range(-150, 170, 40)):
        cloth.append(c(circle=[x, -96 + (i % 2) * 18, 7], fill="#ef9a9a"))
    cloth.append(c(path="M -188 -52 " + " ".join("Q %d -30 %d -52" % (x + 23, x + 47) for x in range(-188, 188, 47)),
                   fill="#e57373", stroke="#c62828", strokeWidth=2))
    lib[NS + "Desk"] = {"frames": 1, "children": cloth}
    # Food shelf: a tiered cake stand; boards at -149 (top), 76 (left) and 12 (right).
    food = [c(ellipse=[-330, 250, 620, 30], fill="#000000", alpha=0.12),
            c(roundRect=[-300, -330, 570, 594, 30], fill="#fce4ec", stroke="#ad1457", strokeWidth=4),
            c(path="M -300 -300 Q -15 -420 270 -300 Z", fill="#f48fb1", stroke="#ad1457", strokeWidth=4),
            c(rect=[-300, 150, 570, 114], fill="#f8bbd0", stroke="#ad1457", strokeWidth=3),
            c(rect=[-22, -149, 14, 300], fill="#f8bbd0", stroke="#ad1457", strokeWidth=2),
            c(roundRect=[-190, -149, 310, 18, 6], fill="#ffffff", stroke="#ad1457", strokeWidth=3),
            c(roundRect=[-288, 76, 248, 18, 6], fill="#ffffff", stroke="#ad1457", strokeWidth=3),
            c(roundRect=[-8, 12, 266, 18, 6], fill="#ffffff", stroke="#ad1457", strokeWidth=3),
            c(rect=[-280, -310, 70, 160], fill="#ffffff", alpha=0.35), c(rect=[170, -310, 70, 160], fill="#ffffff", alpha=0.35)]
    for x in range(-270, 260, 60):
        food.append(c(circle=[x, 200, 12], fill="#ffffff", alpha=0.7))
    food += [c(symbol=NS + "Cake1", name="cake1", at=[-110, -149]), c(symbol=NS + "Cake2", name="cake2", at=[30, -149]),
             c(symbol=NS + "Cake2", name="cake3", at=[-200, 76]), c(symbol=NS + "Cake1", name="cake4", at=[-110, 76]),
             c(symbol=NS + "Cake1", name="cake5", at=[70, 12]), c(symbol=NS + "Cake2", name="cake6", at=[170, 12])]
    lib[NS + "FoodHuoJia"] = {"frames": 1, "children": food}
    # Front shelf: a low glass counter left of its origin; things rest on its top (-90 to 46).
    lib[NS + "FrontHuoJia"] = {"frames": 1, "children": [
        c(ellipse=[-500, 190, 480, 26], fill="#000000", alpha=0.12),
        c(polygon=[-470, -90, -50, -90, -30, 46, -490, 46], fill="#e1f5fe", stroke="#0277bd", strokeWidth=3),
        c(polygon=[-470, -90, -50, -90, -46, -64, -474, -64], fill="#b3e5fc"),
        c(rect=[-490, 46, 460, 154], fill="#4fc3f7", stroke="#0277bd", strokeWidth=3),
        c(rect=[-490, 46, 460, 20], fill="#0288d1"),
        c(path="M -470 120 Q -440 100 -410 120 Q -380 140 -350 120 Q -320 100 -290 120 Q -260 140 -230 120 "
               "Q -200 100 -170 120 Q -140 140 -110 120 Q -80 100 -50 120", fill="none", stroke="#ffffff", strokeWidth=6),
        c(path="M -380 170 Q -370 150 -350 160 L -330 150 L -334 170 Z", fill="#ffca28"),
        c(path="M -180 170 Q -170 150 -150 160 L -130 150 L -134 170 Z", fill="#ff7043"),
        c(symbol=NS + "ZhuCai1", name="food1", at=[-390, 6]),
        c(symbol=NS + "ZhuCai2", name="food2", at=[-260, 0]),
        c(symbol=NS + "ZhuCai3", name="food3", at=[-130, 8])]}
    # Shelf with two boards: upper at -23, lower at 192.
    shelf = [c(ellipse=[-340, 186, 680, 26], fill="#000000", alpha=0.12),
             c(rect=[-320, -260, 640, 460], fill="#a1887f", stroke=INK, strokeWidth=4),
             c(rect=[-300, -240, 600, 214], fill="#e0f2f1"),
             c(rect=[-300, -6, 600, 196], fill="#e0f2f1"),
             c(rect=[-320, -23, 640, 14], fill="#a1887f", stroke=INK, strokeWidth=2),
             c(rect=[-320, 190, 640, 12], fill="#a1887f", stroke=INK, strokeWidth=2),
             c(path="M -330 -260 L -300 -300 L 300 -300 L 330 -260 Z", fill="#4db6ac", stroke="#00695c", strokeWidth=4)]
    for x in range(-290, 300, 60):
        shelf.append(c(circle=[x, -280, 10], fill="#ffffff", alpha=0.8))
    shelf += [c(symbol=NS + "JiNianPin1", name="souvenir1", at=[-190, -23]),
              c(symbol=NS + "JiNianPin2", name="souvenir2", at=[20, -23]),
              c(symbol=NS + "JiNianPin3", name="souvenir3", at=[200, -23]),
              c(symbol=NS + "JiNianPin3", name="souvenir4", at=[-160, 192]),
              c(symbol=NS + "JiNianPin1", name="souvenir5", at=[60, 192]),
              c(symbol=NS + "JiNianPin2", name="souvenir6", at=[210, 192])]
    lib[NS + "HuoJia"] = {"frames": 1, "children": shelf}


# ---- the bin --------------------------------------------------------------------------------

def rubbish_bin(lib):
    # The bin's mouth is the engine's hit box (-63, -102, 131 x 111); the lid swings open once.
    lid = dict(roundRect=[-66, -14, 132, 16, 6], fill="#43a047", stroke="#1b5e20", strokeWidth=3, y=-100)
    lib[NS + "LaJiTong"] = {"frames": 12, "children": [
        c(ellipse=[-64, 0, 128, 18], fill="#000000", alpha=0.12),
        c(path="M -58 -96 L 58 -96 L 48 8 L -48 8 Z", fill="#66bb6a", stroke="#1b5e20", strokeWidth=4),
        c(path="M -30 -80 L -26 -6 M 0 -80 L 0 -6 M 30 -80 L 26 -6", fill="none", stroke="#81c784", strokeWidth=6),
        c(circle=[-16, -56, 6], fill="#1b5e20"), c(circle=[16, -56, 6], fill="#1b5e20"),
        c(path="M -16 -38 Q 0 -24 16 -38", fill="none", stroke="#1b5e20", strokeWidth=4),
        c(path="M 30 -70 Q 44 -84 52 -70 Q 44 -60 30 -70 Z", fill="#c5e1a5", stroke="#33691e", strokeWidth=2),
        c(name="lid", frames=1, **lid),
        c(name="lid", frames=[2, 12], rotation={"from": 0, "to": -40}, **lid)]}


# ---- the room -------------------------------------------------------------------------------

def room(lib):
    wall = [c(rect=[0, 0, W, WALL], fill="#fff3e0")]
    for x in range(0, W, 80):
        wall.append(c(rect=[x, 0, 40, WALL], fill="#ffe0b2", alpha=0.6))
    wall += [c(rect=[0, WALL - 70, W, 70], fill="#ffccbc"), c(rect=[0, WALL - 74, W, 8], fill="#ff8a65")]
    # windows onto the sea, with striped awnings
    for x in (1000, 2200, 3400):
        wall += [c(roundRect=[x - 170, 120, 340, 230, 20], fill="#81d4fa", stroke="#8d6e63", strokeWidth=10),
                 c(rect=[x - 165, 260, 330, 85], fill="#0288d1"),
                 c(path="M %d 275 Q %d 262 %d 275 Q %d 288 %d 275" % (x - 150, x - 100, x - 50, x, x + 50), fill="none",
                   stroke="#e1f5fe", strokeWidth=4),
                 c(circle=[x + 90, 180, 30], fill="#fff176"),
                 c(polygon=[x - 60, 258, x - 60, 200, x - 20, 258], fill="#ffffff"),
                 c(rect=[x - 4, 120, 8, 230], fill="#8d6e63"), c(rect=[x - 170, 231, 340, 8], fill="#8d6e63")]
        for i in range(6):
            wall.append(c(path="M %d 90 L %d 90 L %d 140 Q %d 156 %d 140 Z" % (x - 190 + i * 63, x - 127 + i * 63,
                                                                          x - 127 + i * 63, x - 158 + i * 63,
                                                                          x - 190 + i * 63),
                          fill="#e53935" if i % 2 == 0 else "#ffffff", stroke="#b71c1c", strokeWidth=2))
    # bunting along the top
    for x in range(20, W, 70):
        col = ("#ef5350", "#ffca28", "#66bb6a", "#42a5f5", "#ab47bc")[(x // 70) % 5]
        wall.append(c(polygon=[x, 30, x + 50, 30, x + 25, 70], fill=col))
    wall.append(c(path="M 0 30 " + " ".join("Q %d 40 %d 30" % (x + 35, x + 70) for x in range(0, W, 70)),
                  fill="none", stroke="#8d6e63", strokeWidth=3))
    # the shop's sign, a cake board and a clock; the sign hangs below the band of the screen's
    # top buttons, so the back button never covers it on the way in
    wall += [c(roundRect=[1460, SIGN_Y - 65, 480, 130, 40], fill="#f06292", stroke="#ad1457", strokeWidth=6),
             c(text={"en": "SHOP", "zh-CN": "商店", "zh-TW": "商店"}, at=[1700, SIGN_Y], size=72, bold=True,
               color="#ffffff"),
             c(circle=[1500, SIGN_Y, 22], fill="#fff59d"), c(circle=[1900, SIGN_Y, 22], fill="#fff59d"),
             c(roundRect=[2660, 130, 300, 200, 16], fill="#33691e", stroke="#8d6e63", strokeWidth=10)]
    wall += [c(path="M 2700 300 L 2700 260 L 2760 260 L 2760 300 Z", fill="#f8bbd0"),
             c(ellipse=[2700, 250, 60, 20], fill="#ffffff"), c(circle=[2730, 244, 7], fill="#e53935"),
             c(path="M 2800 210 L 2830 300 L 2860 210 Z", fill="#ffcc80"),
             c(circle=[2830, 200, 22], fill="#f48fb1"),
             c(path="M 2890 250 L 2920 300 L 2940 250 Z", fill="#ffffff", alpha=0.9),
             c(path="M 2880 250 Q 2912 220 2950 250 Z", fill="#8d6e63"),
             c(circle=[600, 200, 60], fill="#ffffff", stroke="#8d6e63", strokeWidth=8),
             c(path="M 600 200 L 600 160 M 600 200 L 630 212", fill="none", stroke="#37474f", strokeWidth=6),
             c(path="M 200 330 L 240 560 M 250 310 L 242 560 M 300 340 L 244 560", fill="none",
               stroke="#8d6e63", strokeWidth=2),
             c(circle=[200, 300, 34], fill="#ef5350"), c(circle=[250, 280, 34], fill="#42a5f5"),
             c(circle=[300, 310, 34], fill="#ffca28")]
    # hanging lamps
    for x in (300, 1450, 2000, 2550, 3100, 3650):
        wall += [c(rect=[x - 2, 0, 4, 70], fill="#5d4037"),
                 c(path="M %d 70 L %d 70 L %d 110 L %d 110 Z" % (x - 20, x + 20, x + 40, x - 40), fill="#ffca28",
                   stroke="#c79a00", strokeWidth=3),
                 c(ellipse=[x - 14, 104, 28, 16], fill="#fffde7")]
    floor = [c(rect=[0, WALL, W, 1200 - WALL], fill="#ffe0b2")]
    for row, y in enumerate(range(WALL, 1200, 80)):
        for x in range((row % 2) * 80, W, 160):
            floor.append(c(rect=[x, y, 80, 80], fill="#ffccbc"))
    floor.append(c(rect=[0, WALL, W, 10], fill="#bcaaa4"))
    # the room's things, back to front as they stand
    things = [c(symbol=NS + "FoodHuoJia", name="foodHuoJia", at=list(FOOD_SHELF)),
              c(symbol=NS + "HuoJia", name="huoJia", at=list(SHELF)),
              c(symbol=NS + "CashCenter", name="cashCenter", at=list(COUNTER))]
    for i, x in enumerate(CHAIRS):
        things.append(c(symbol=NS + "Chair", name="chair%d" % (i + 1), at=[x, CHAIR_Y]))
    things.append(c(symbol=NS + "FrontHuoJia", name="frontHuoJia", at=list(FRONT_SHELF)))
    for name, (x, y) in DESKS.items():
        things.append(c(symbol=NS + "Desk", name=name, at=[x, y]))
    d1, d2 = DESKS["desk1"], DESKS["desk2"]
    # Set on the tables by the shop at set-up.
    things += [c(symbol=NS + "PanZi", name="panZi", at=[d1[0] - 60, d1[1] - 93]),
               c(symbol=NS + "Cup", name="cup", at=[d1[0] + 100, d1[1] - 75]),
               c(symbol=NS + "TiaoWeiPing1", name="tiaowei1", at=[d2[0] - 40, d2[1] - 118]),
               c(symbol=NS + "TiaoWeiPing2", name="tiaowei2", at=[d2[0] + 30, d2[1] - 118])]
    # A bin for the shards: thrown away, they bring the whole plate or cup back to its table.
    things.append(c(symbol=NS + "LaJiTong", name="bin", at=list(BIN)))
    things += placements_of_stones()
    lib["ShangdianContainer"] = {"frames": 1, "children": things}
    # Things let go on the wall fall to its foot; things let go in front of the counter's face
    # (which the counter does not take) fall to the floor before it instead of hiding behind it.
    cx, cy = COUNTER
    lib["ShangdianAreas"] = {"frames": 1, "children": [
        c(symbol="ui.disableShapes::Disable2Bottom", name="wall", at=[-20, -40], scaleX=(W + 40) / 100.0,
          scaleY=(WALL + 50) / 100.0),
        c(symbol="ui.disableShapes::Disable2Bottom", name="counterFront", at=[cx - 80, cy + 100], scaleX=4.5,
          scaleY=2.3)]}
    lib["ui.stores::ShangDian"] = {"frames": 1, "children": wall + floor + [
        c(symbol="ShangdianContainer", name="containerView"),
        c(symbol="ShangdianAreas", name="areaViews")]}


def main():
    lib = {"_about": "Generated by assets/tools/shangdian.py (edit it and run it again): the shop's room, "
                     "fixtures, tableware, cash register, cakes, dishes and souvenirs. Design units, y down."}
    room(lib)
    fixtures(lib)
    register(lib)
    tableware(lib)
    goods(lib)
    rubbish_bin(lib)
    write(lib, OUT)


if __name__ == "__main__":
    main()
