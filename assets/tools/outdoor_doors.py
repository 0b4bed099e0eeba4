#!/usr/bin/env python3
"""Writes assets/library/outdoor-doors.json: the three door machines of the beach (show hall,
science hall, shop) and the two seabed tap zones, and offers placements() for the outdoor
floor. Edit it and run it again."""
import math

from artlib import c, star, write, library_path

OUT = library_path("outdoor-doors.json")

# name, x, y on the outdoor floor (the door's origin is its doorstep).
DOORS = [("ui.shiwai::HaiYangGuanDoor", "haiYangGuanDoor", 820, 700),
         ("ui.shiwai::KeJiGuanDoor", "keJiGuanDoor", 3850, 700),
         ("ui.shiwai::ShoppingStoreDoor", "shoppingStoreDoor", 7600, 700)]
SEABED = [("ui.shiwai::HaiDiDoor", "haiDiDoor", 10900, 560), ("ui.shiwai::HaiDiClick", "haiDiClick", 11560, 470)]


def doorway(w, h, frame_col, panel_col, inside="#263238"):
    """A doorway of w x h standing on the origin: closed panels on frame 1, slid apart on 2."""
    hw = w // 2
    k = [c(rect=[-hw - 12, -h - 12, w + 24, h + 12], fill=frame_col, stroke="#37474f", strokeWidth=3),
         c(rect=[-hw, -h, w, h], fill=inside)]
    # closed: two panels meeting in the middle, with handles
    k += [c(rect=[-hw, -h, hw, h], fill=panel_col, stroke="#37474f", frames=1),
          c(rect=[0, -h, hw, h], fill=panel_col, stroke="#37474f", frames=1),
          c(circle=[-10, -h // 2, 6], fill="#ffd54f", frames=1), c(circle=[10, -h // 2, 6], fill="#ffd54f", frames=1)]
    # open: the panels pushed to the sides, warm light inside and a welcome mat
    k += [c(rect=[-hw, -h, 14, h], fill=panel_col, stroke="#37474f", frames=2),
          c(rect=[hw - 14, -h, 14, h], fill=panel_col, stroke="#37474f", frames=2),
          c(rect=[-hw + 14, -h, w - 28, h], fill="#fff3c4", alpha=0.55, frames=2),
          c(ellipse=[-hw, -16, w, 24], fill="#ffcc80", alpha=0.8, frames=2)]
    return k


def seal(x, y, s=1.0):
    return [c(ellipse=[x - 50 * s, y - 26 * s, 100 * s, 52 * s], fill="#78909c", stroke="#37474f"),
            c(circle=[x + 44 * s, y - 34 * s, 24 * s], fill="#78909c", stroke="#37474f"),
            c(circle=[x + 52 * s, y - 40 * s, 4 * s], fill="#212121"),
            c(circle=[x + 66 * s, y - 32 * s, 5 * s], fill="#212121"),
            c(polygon=[x - 50 * s, y, x - 80 * s, y - 20 * s, x - 78 * s, y + 16 * s], fill="#607d8b"),
            c(circle=[x + 50 * s, y - 74 * s, 14 * s], fill="#ef5350", stroke="#b71c1c")]


def dolphin(x, y, s=1.0):
    return [c(path="M %d %d Q %d %d %d %d Q %d %d %d %d Z" % (
        x - 70 * s, y, x, y - 60 * s, x + 70 * s, y - 10 * s, x + 10 * s, y + 24 * s, x - 70 * s, y),
        fill="#4fc3f7", stroke="#01579b", strokeWidth=3),
        c(polygon=[x - 70 * s, y, x - 100 * s, y - 24 * s, x - 96 * s, y + 20 * s], fill="#29b6f6", stroke="#01579b"),
        c(polygon=[x - 6 * s, y - 40 * s, x + 10 * s, y - 66 * s, x + 20 * s, y - 38 * s], fill="#29b6f6"),
        c(circle=[x + 40 * s, y - 20 * s, 5 * s], fill="#0d47a1")]


def show_hall():
    k = [c(ellipse=[-250, -30, 500, 50], fill="#000000", alpha=0.12),
         c(rect=[-240, -330, 480, 330], fill="#4fc3f7", stroke="#0277bd", strokeWidth=4),
         c(path="M -260 -330 Q 0 -560 260 -330 Z", fill="#0288d1", stroke="#01579b", strokeWidth=4),
         c(path="M -240 -60 Q -180 -90 -120 -60 Q -60 -30 0 -60 Q 60 -90 120 -60 Q 180 -30 240 -60 L 240 0 L -240 0 Z",
           fill="#0277bd", alpha=0.7)]
    for i, x in enumerate(range(-200, 240, 80)):
        k.append(c(circle=[x, -350 - (i % 2) * 40, 10], fill="#e1f5fe", alpha=0.8))
    k += seal(-150, -220, 0.9) + dolphin(150, -230, 0.9)
    k.append(c(polygon=[-30, -470, 0, -520, 30, -470], fill="#ffeb3b", stroke="#f57f17"))
    k += doorway(140, 200, "#01579b", "#b3e5fc")
    return {"frames": 2, "actions": {"1": "stop"}, "children": k}


def science_hall():
    k = [c(ellipse=[-260, -30, 520, 50], fill="#000000", alpha=0.12),
         c(rect=[-250, -360, 500, 360], fill="#eceff1", stroke="#546e7a", strokeWidth=4),
         c(rect=[-270, -380, 540, 30], fill="#90a4ae", stroke="#546e7a"),
         c(path="M -110 -380 Q 0 -520 110 -380 Z", fill="#b0bec5", stroke="#546e7a", strokeWidth=4),
         # a planet with its ring and a rocket on the front
         c(circle=[-160, -250, 48], fill="#ffb74d", stroke="#e65100", strokeWidth=3),
         c(ellipse=[-230, -262, 140, 26], fill="none", stroke="#8d6e63", strokeWidth=5),
         c(path="M 160 -320 Q 190 -270 185 -180 L 135 -180 Q 130 -270 160 -320 Z", fill="#ef5350", stroke="#b71c1c",
           strokeWidth=3),
         c(circle=[160, -250, 12], fill="#81d4fa", stroke="#37474f"),
         c(polygon=[135, -200, 115, -170, 135, -180], fill="#b71c1c"),
         c(polygon=[185, -200, 205, -170, 185, -180], fill="#b71c1c"),
         c(polygon=[145, -180, 160, -150, 175, -180], fill="#ffca28")]
    for i, (sx, sy) in enumerate(((-60, -300), (-20, -330), (60, -310), (210, -330), (-220, -330))):
        k.append(c(polygon=star(sx, sy, 10, 4), fill="#fdd835"))
    k += doorway(160, 230, "#455a64", "#cfd8dc")
    return {"frames": 2, "actions": {"1": "stop"}, "children": k}



def shop():
    k = [c(ellipse=[-230, -30, 460, 50], fill="#000000", alpha=0.12),
         c(rect=[-220, -320, 440, 320], fill="#fff8e1", stroke="#8d6e63", strokeWidth=4),
         c(rect=[-235, -340, 470, 26], fill="#a1887f")]
    for i, x in enumerate(range(-240, 240, 60)):
        k.append(c(path="M %d -314 L %d -314 L %d -250 Q %d -230 %d -250 Z" % (x, x + 60, x + 60, x + 30, x),
                   fill="#e53935" if i % 2 == 0 else "#ffffff", stroke="#b71c1c", strokeWidth=1))
    # shop windows: a cart and a bag of goodies
    k += [c(rect=[-200, -210, 110, 120], fill="#b3e5fc", stroke="#8d6e63", strokeWidth=4),
          c(rect=[90, -210, 110, 120], fill="#b3e5fc", stroke="#8d6e63", strokeWidth=4),
          c(path="M -185 -180 L -170 -180 L -158 -130 L -110 -130 L -104 -165 L -165 -165", fill="none",
            stroke="#37474f", strokeWidth=5),
          c(circle=[-152, -118, 7], fill="#37474f"), c(circle=[-116, -118, 7], fill="#37474f"),
          c(circle=[-140, -152, 10], fill="#ff7043"), c(circle=[-122, -156, 9], fill="#9ccc65"),
          c(roundRect=[115, -175, 60, 70, 8], fill="#ffb300", stroke="#8d6e63", strokeWidth=3),
          c(path="M 130 -175 Q 145 -200 160 -175", fill="none", stroke="#8d6e63", strokeWidth=4),
          c(circle=[145, -140, 12], fill="#e91e63")]
    k += doorway(130, 190, "#6d4c41", "#ffe0b2")
    return {"frames": 2, "actions": {"1": "stop"}, "children": k}


def bubbles(x0, y0, n, frames):
    out = []
    for i in range(n):
        x = x0 + (i * 37) % 120 - 60
        out.append(c(circle=[0, 0, 6 + (i % 3) * 3], fill="#e1f5fe", stroke="#81d4fa", alpha={"from": 0.9, "to": 0.2},
                     at={"from": [x, y0], "to": [x + (6 if i % 2 else -6), y0 - 80]},
                     frames=[1 + (i * 5) % (frames // 2), frames]))
    return out


def seabed_door():
    # A ring of buoys round a whirl of bubbling water with a diving flag: the way down.
    k = [c(ellipse=[-120, -40, 240, 80], fill="#01579b", stroke="#ffffff", strokeWidth=6),
         c(ellipse=[-80, -26, 160, 52], fill="#0277bd"),
         c(ellipse=[-40, -14, 80, 28], fill="#039be5")]
    for a in range(0, 360, 45):
        x, y = math.cos(math.radians(a)) * 120, math.sin(math.radians(a)) * 40
        k.append(c(circle=[round(x), round(y), 12], fill="#ff7043" if a % 90 == 0 else "#ffffff", stroke="#bf360c"))
    k += [c(rect=[96, -170, 6, 140], fill="#8d6e63"),
          c(rect=[102, -170, 70, 46], fill="#e53935", stroke="#b71c1c"),
          c(path="M 102 -124 L 172 -170", fill="none", stroke="#ffffff", strokeWidth=8)]
    k += bubbles(0, -10, 8, 36)
    return {"frames": 36, "children": k}


def submarine():
    k = [c(ellipse=[-130, -70, 260, 90], fill="#ffca28", stroke="#f57f17", strokeWidth=4),
         c(roundRect=[-30, -120, 70, 60, 12], fill="#ffb300", stroke="#f57f17", strokeWidth=4),
         c(rect=[10, -170, 8, 50], fill="#9e9e9e"), c(rect=[10, -170, 30, 8], fill="#9e9e9e"),
         c(circle=[-70, -28, 16], fill="#4fc3f7", stroke="#f57f17", strokeWidth=3),
         c(circle=[-20, -28, 16], fill="#4fc3f7", stroke="#f57f17", strokeWidth=3),
         c(circle=[30, -28, 16], fill="#4fc3f7", stroke="#f57f17", strokeWidth=3),
         c(polygon=[-130, -30, -170, -60, -170, 0], fill="#ffa000", stroke="#f57f17"),
         c(rect=[-200, -6, 400, 30], fill="#2f9bd6", alpha=0.9)]
    k += bubbles(-150, -20, 5, 30)
    return {"frames": 30, "children": k}


def placements():
    out = [c(symbol=sym, name=name, at=[x, y]) for sym, name, x, y in DOORS]
    out += [c(symbol=sym, name=name, at=[x, y]) for sym, name, x, y in SEABED]
    return out


def main():
    lib = {"_about": "Generated by assets/tools/outdoor_doors.py (edit it and run it again): the beach's "
                     "door machines and seabed tap zones."}
    lib["ui.shiwai::HaiYangGuanDoor"] = show_hall()
    lib["ui.shiwai::KeJiGuanDoor"] = science_hall()
    lib["ui.shiwai::ShoppingStoreDoor"] = shop()
    lib["ui.shiwai::HaiDiDoor"] = seabed_door()
    lib["ui.shiwai::HaiDiClick"] = submarine()
    write(lib, OUT)


if __name__ == "__main__":
    main()
