#!/usr/bin/env python3
"""Writes assets/library/outdoor-furniture.json: the beach's stools and table with its
parasol, the dish, the food baskets, the fruit crate, the diving stall, the loungers, the
hammock, the tent with its campfire and the treasure-map signpost, and offers placements()
for the outdoor floor. Edit it and run it again."""
import math

from artlib import c, flat, write, library_path

OUT = library_path("outdoor-furniture.json")
WOOD, WOOD_DARK = "#a1785a", "#5d4037"



def stool():
    return {"frames": 1, "children": [
        c(ellipse=[-40, 30, 80, 14], fill="#000000", alpha=0.12),
        c(rect=[-34, 0, 10, 38], fill=WOOD_DARK), c(rect=[24, 0, 10, 38], fill=WOOD_DARK),
        c(rect=[-6, 0, 12, 36], fill=WOOD_DARK),
        c(ellipse=[-46, -12, 92, 24], fill="#ef5350", stroke="#b71c1c", strokeWidth=3)]}


def table():
    # The top is the upper half of the ellipse at (-3, 5) with half-axes 145 and 39.
    k = [c(ellipse=[-120, 100, 240, 24], fill="#000000", alpha=0.12),
         c(rect=[-6, -250, 8, 250], fill="#eeeeee", stroke="#9e9e9e", strokeWidth=1)]
    # the parasol: six wedges from its tip to a scalloped rim
    tip, rim = (-2, -300), [(-2 + 200 * math.cos(math.pi * (1 - i / 6.0)), -200 - 40 * math.sin(math.pi * (1 - i / 6.0)))
                            for i in range(7)]
    for i in range(6):
        (x0, y0), (x1, y1) = rim[i], rim[i + 1]
        k.append(c(path="M %d %d L %d %d Q %d %d %d %d Z" % (tip[0], tip[1], x0, y0, (x0 + x1) / 2, (y0 + y1) / 2 + 14, x1, y1),
                   fill="#ff7043" if i % 2 == 0 else "#fff3e0", stroke="#bf360c", strokeWidth=2))
    k.append(c(circle=[tip[0], tip[1], 7], fill="#bf360c"))
    k += [c(rect=[-110, 10, 12, 100], fill=WOOD_DARK), c(rect=[96, 10, 12, 100], fill=WOOD_DARK),
          c(ellipse=[-148, -34, 290, 78], fill="#8d6e63", stroke=WOOD_DARK, strokeWidth=3),
          c(ellipse=[-148, -40, 290, 78], fill="#bcaaa4", stroke=WOOD_DARK, strokeWidth=3)]
    return {"frames": 1, "children": k}


def dish():
    return {"frames": 1, "children": [
        c(ellipse=[-74, -16, 148, 32], fill="#ffffff", stroke="#90a4ae", strokeWidth=3),
        c(ellipse=[-50, -10, 100, 20], fill="#eceff1"),
        c(ellipse=[-74, -16, 148, 32], fill="none", stroke="#4fc3f7", strokeWidth=2)]}


def basket1():
    weave = [c(path="M %d -40 L %d 20" % (x, x + 6), fill="none", stroke="#8d6e3a", strokeWidth=3)
             for x in range(-110, 110, 22)]
    return {"frames": 1, "children": [
        c(ellipse=[-120, 10, 240, 26], fill="#000000", alpha=0.12),
        c(ellipse=[-125, -52, 240, 36], fill="#6d4c2a"),
        c(symbol="BasketInside", name="container"),
        c(path="M -125 -34 L 115 -34 L 96 22 L -106 22 Z", fill="#d7a86e", stroke="#8d6e3a", strokeWidth=3)] + weave + [
        c(path="M -110 -40 Q -5 -160 100 -40", fill="none", stroke="#8d6e3a", strokeWidth=8)]}


def basket2():
    return {"frames": 1, "children": [
        c(name="back", roundRect=[-120, -70, 240, 120, 24], fill="#6d4c2a"),
        c(symbol="ui.shiwai::ShaoKao1", name="f1", at=[-34, -18], rotation=85),
        c(symbol="ui.shiwai::ShaoKao3", name="f2", at=[25, -19], rotation=92),
        c(symbol="ui.shiwai::ShaoKao4", name="f3", at=[78, -16], rotation=104),
        c(symbol="ui.shiwai::ShaoKao2", name="f4", at=[-53, 1], rotation=44),
        c(path="M -124 0 L 124 0 L 110 60 Q 0 80 -110 60 Z", fill="#d7a86e", stroke="#8d6e3a", strokeWidth=3),
        c(path="M -120 24 Q 0 40 120 24", fill="none", stroke="#8d6e3a", strokeWidth=3)]}


def crate():
    up = [(-225, -85), (11, -28), (215, -53)]
    low = [(-225, 15), (24, 74), (216, 51)]
    # the back board rises a little above the upper edge, the front board hangs below the lower
    back = flat([(x, y - 40) for x, y in up] + list(reversed(up)))
    inside = flat(up + list(reversed(low)))
    front = flat(low + [(x, y + 50) for x, y in reversed(low)])
    k = [c(ellipse=[-230, 80, 460, 40], fill="#000000", alpha=0.12),
         c(polygon=back, fill="#bf8f5a", stroke=WOOD_DARK, strokeWidth=3),
         c(polygon=inside, fill="#8d6e3a"),
         c(name="front", polygon=front, fill="#d7a86e", stroke=WOOD_DARK, strokeWidth=3)]
    for (x0, y0), (x1, y1) in zip(low, low[1:]):
        for t in (0.5,):
            x, y = x0 + (x1 - x0) * t, y0 + (y1 - y0) * t
            k.append(c(path="M %d %d L %d %d" % (x, y, x, y + 50), fill="none", stroke=WOOD_DARK, strokeWidth=3))
    return {"frames": 1, "children": k}


def stall():
    k = [c(rect=[-450, 240, 930, 20], fill="#000000", alpha=0.08),
         c(rect=[-440, -220, 16, 450], fill=WOOD), c(rect=[450, -220, 16, 450], fill=WOOD),
         c(rect=[-424, -210, 874, 220], fill="#e3f2fd")]
    for i, x in enumerate(range(-460, 480, 94)):
        k.append(c(path="M %d -270 L %d -270 L %d -210 Q %d -190 %d -210 Z" % (x, x + 94, x + 94, x + 47, x),
                   fill="#0288d1" if i % 2 == 0 else "#ffffff", stroke="#01579b", strokeWidth=1))
    # a mask and snorkel, flippers and a ring hanging under the awning
    k += [c(roundRect=[-330, -210, 90, 50, 20], fill="#4dd0e1", stroke="#006064", strokeWidth=4),
          c(path="M -240 -200 L -224 -200 L -224 -270", fill="none", stroke="#ffca28", strokeWidth=8),
          c(path="M 250 -200 L 230 -120 L 290 -120 Z", fill="#ff7043", stroke="#bf360c", strokeWidth=3),
          c(path="M 320 -200 L 300 -120 L 360 -120 Z", fill="#ff7043", stroke="#bf360c", strokeWidth=3),
          c(circle=[40, -160, 50], fill="none", stroke="#e53935", strokeWidth=18),
          c(circle=[40, -160, 50], fill="none", stroke="#ffffff", strokeWidth=6),
          # the counter in front of the vendor (named, so it is drawn above the vendor)
          c(name="counter", rect=[-440, 10, 906, 20], fill="#8d6e63", stroke=WOOD_DARK, strokeWidth=3),
          c(rect=[-420, 30, 866, 190], fill="#4fc3f7", stroke="#0277bd", strokeWidth=3)]
    for x in range(-380, 440, 120):
        k.append(c(path="M %d 120 Q %d 90 %d 120 Q %d 150 %d 120" % (x, x + 25, x + 50, x + 75, x + 100), fill="none",
                   stroke="#e1f5fe", strokeWidth=6))
    return {"frames": 1, "children": k}


def lounger():
    k = [c(ellipse=[-110, 160, 220, 20], fill="#000000", alpha=0.12),
         c(rect=[-96, 140, 8, 28], fill="#9e9e9e"), c(rect=[88, 140, 8, 28], fill="#9e9e9e"),
         c(path="M -110 140 L 60 140 L 110 60", fill="none", stroke="#9e9e9e", strokeWidth=8)]
    for i, x in enumerate(range(-106, 60, 28)):
        k.append(c(rect=[x, 118, 28, 22], fill="#ffeb3b" if i % 2 == 0 else "#29b6f6"))
    k.append(c(polygon=[60, 118, 88, 118, 118, 60, 100, 52], fill="#29b6f6", stroke="#0277bd"))
    return {"frames": 1, "children": k}


def hammock():
    # The net follows the lower half of the lying line (centre (-8, -10), half-axes 469, 193).
    def net(dx):
        pts = []
        for i in range(0, 21):
            t = math.pi * i / 20
            pts.append((round(-8 + 469 * math.cos(t) * 0.98 + dx), round(-10 + 193 * math.sin(t) * 0.98)))
        return c(path="M " + " L ".join("%d %d" % p for p in pts), fill="none", stroke="#ff8a65", strokeWidth=14)

    k = [c(ellipse=[-520, 280, 1040, 30], fill="#000000", alpha=0.1),
         c(rect=[-500, -320, 26, 610], fill="#8d6e63", stroke=WOOD_DARK), c(rect=[466, -320, 26, 610], fill="#8d6e63",
                                                                              stroke=WOOD_DARK)]
    for x in (-487, 479):
        k.append(c(circle=[x, -330, 60], fill="#43a047", stroke="#1b5e20"))
    # a gentle sway there and back while someone lies in it
    k.append(c(name="p", symbol="HammockBed"))
    for f in range(1, 25):
        sway = round(14 * math.sin(2 * math.pi * (f - 1) / 24))
        n = net(sway)
        n["frames"] = f
        # the net lies over the characters in it: a finger picks them up through it
        n["inputOff"] = True
        k.append(n)
        k.append(c(path="M -477 -10 L %d -10" % (-470 + sway), fill="none", stroke="#ff8a65", strokeWidth=4, frames=f,
                   inputOff=True))
    # the hammock stops itself at construction; its swing loops while it is played
    return {"frames": 24, "children": k}


def tent():
    k = [c(path="M -520 80 L 0 -400 L 520 80 Z", fill="#f8bbd0", alpha=0.001, name="maskView")]
    cover = [c(path="M -520 80 L 0 -400 Q -150 -120 -300 80 Z", fill="#7e57c2", stroke="#4527a0", strokeWidth=4),
             c(path="M 520 80 L 0 -400 Q 150 -120 300 80 Z", fill="#7e57c2", stroke="#4527a0", strokeWidth=4),
             c(path="M -300 80 Q -150 -120 0 -400 Q -60 -150 -230 80 Z", fill="#9575cd"),
             c(path="M 300 80 Q 150 -120 0 -400 Q 60 -150 230 80 Z", fill="#9575cd"),
             c(path="M -40 -360 L 0 -400 L 40 -360 Z", fill="#ffca28"),
             c(rect=[-4, -470, 8, 80], fill="#6d4c41"), c(polygon=[4, -470, 60, -450, 4, -430], fill="#ffca28")]
    for x in (-440, -300, 300, 440):
        cover.append(c(circle=[x, 40 - abs(x) // 12, 10], fill="#fff59d"))
    k.append(c(symbol="TentCover", name="cover"))
    k.append(c(symbol="Campfire", name="fire", at=[0, 200]))
    return {"frames": 1, "children": k}, {"frames": 1, "children": cover}


def tent_inside():
    return {"frames": 1, "children": [
        c(path="M -520 80 L 0 -400 L 520 80 Z", fill="#4a148c", alpha=0.55),
        c(ellipse=[-430, 40, 860, 70], fill="#ce93d8", alpha=0.6)]}


def campfire():
    k = [c(rect=[-50, 0, 100, 14], fill=WOOD_DARK, rotation=12), c(rect=[-50, 0, 100, 14], fill=WOOD, rotation=-12)]
    # resting embers on frame 1; a roaring fire with sparks and notes while the party lasts
    k += [c(path="M -24 2 Q 0 -40 24 2 Z", fill="#ff7043", frames=1)]
    for f in range(2, 49):
        h = 90 + 30 * math.sin(f * 0.9)
        k.append(c(path="M -44 4 Q -20 %d 0 %d Q 20 %d 44 4 Z" % (-h * 0.6, -h, -h * 0.6), fill="#ff5722", frames=f))
        k.append(c(path="M -24 4 Q 0 %d 24 4 Z" % (-h * 0.7), fill="#ffeb3b", frames=f))
    for i in range(6):
        a = i * math.pi / 3
        k.append(c(text="♪", size=40, color=["#e91e63", "#3f51b5", "#009688"][i % 3], frames=[2, 48],
                   at={"from": [round(60 * math.cos(a)), -40], "to": [round(200 * math.cos(a)), -240 - 20 * (i % 2)]},
                   alpha={"from": 1, "to": 0}))
        k.append(c(circle=[0, 0, 6], fill="#fff59d", frames=[2, 48],
                   at={"from": [0, -60], "to": [round(160 * math.cos(a + 0.5)), round(-200 + 60 * math.sin(a))]}))
    return {"frames": 48, "actions": {"1": "stop", "48": {"gotoAndStop": 1}}, "children": k}


def map_button():
    return {"frames": 1, "children": [
        c(rect=[-6, -150, 12, 150], fill=WOOD_DARK),
        c(roundRect=[-70, -240, 140, 96, 10], fill="#fff3c4", stroke="#8d6e3a", strokeWidth=4),
        c(path="M -50 -170 Q -20 -230 10 -190 Q 30 -160 50 -210", fill="none", stroke="#e53935", strokeWidth=4),
        c(path="M 36 -222 L 56 -202 M 56 -222 L 36 -202", fill="none", stroke="#c62828", strokeWidth=5),
        c(circle=[-40, -200, 14], fill="#81c784")]}


PLACES = [
    ("BeachTable", "beachTable", 2750, 860), ("ui.shiwai::DeskC", "deskC", 2750, 860),
    ("ui.shiwai::DengZi", "dengZi1", 2560, 920), ("ui.shiwai::DengZi", "dengZi2", 2940, 920),
    ("ui.shiwai::Disk", "disk", 2720, 850),
    ("ui.shiwai::FruitC", "fruitC", 4230, 930),
    ("ui.shiwai::FoodBasket2", "foodBasket2", 5800, 960), ("ui.shiwai::FoodBasket1", "foodBasket1", 6080, 990),
    ("TentInside", "tentInside", 8400, 760), ("ui.shiwai::ZhangPeng", "zhangPeng", 8400, 760),
    ("ui.shiwai::DiaoChuang", "diaoChuang", 10250, 610),
    ("LoungerArt", "loungerArt1", 9850, 880), ("ui.shiwai::TangYi", "tangyi1", 9850, 880),
    ("LoungerArt", "loungerArt2", 10300, 900), ("ui.shiwai::TangYi", "tangyi2", 10300, 900),
    ("ui.shiwai::QianShuiTan", "qianShuiTan", 11530, 820),
    ("ui::TreasureMapButton", "treasureMapButton", 2250, 820),
]


def placements():
    return [c(symbol=sym, name=name, at=[x, y]) for sym, name, x, y in PLACES]


def main():
    lib = {"_about": "Generated by assets/tools/outdoor_furniture.py (edit it and run it again): the beach's "
                     "furniture."}
    lib["ui.shiwai::DengZi"] = stool()
    lib["BeachTable"] = table()
    lib["ui.shiwai::DeskC"] = {"frames": 1}
    lib["ui.shiwai::Disk"] = dish()
    lib["BasketInside"] = {"frames": 1}
    lib["ui.shiwai::FoodBasket1"] = basket1()
    lib["ui.shiwai::FoodBasket2"] = basket2()
    lib["ui.shiwai::FruitC"] = crate()
    lib["ui.shiwai::QianShuiTan"] = stall()
    lib["LoungerArt"] = lounger()
    lib["ui.shiwai::TangYi"] = {"frames": 1}
    lib["HammockBed"] = {"frames": 1}
    lib["ui.shiwai::DiaoChuang"] = hammock()
    t, cover = tent()
    lib["ui.shiwai::ZhangPeng"] = t
    lib["TentCover"] = cover
    lib["TentInside"] = tent_inside()
    lib["Campfire"] = campfire()
    lib["ui::TreasureMapButton"] = map_button()
    write(lib, OUT)


if __name__ == "__main__":
    main()
