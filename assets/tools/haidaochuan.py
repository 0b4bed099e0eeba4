#!/usr/bin/env python3
"""Writes assets/library/haidaochuan.json: the pirate ship's deck (day and night), the cannon with
its four animations and the shot, the ghost captain, the telescope stand and the telescope, the
full-screen view through the telescope with its three sights and two dancers, the food desk with
two plates, meat and bread, the treasure box with its treasures and the pirate suit, the deck
hatch, the steering wheel, the parrot and the treasure map. Edit it and run it again."""
import math
import random

import stones
from artlib import SWITCHER_Y, c, r1, flat, write, library_path

OUT = library_path("haidaochuan.json")
NS = "ui.haidaochuan::"
W = 3600
DECK = 720

DAY = {"sky": "#8fd3ff", "sea": "#2f9bd6", "sea2": "#57b7e8", "plank": "#b07a45", "plank2": "#8d5f33",
       "rail": "#7a4a24", "sail": "#fff8e1", "mast": "#6d4322", "cloud": "#ffffff", "wall": "#9c6a3c"}
NIGHT = {"sky": "#0d1b3d", "sea": "#0b3a66", "sea2": "#144a7a", "plank": "#5e4330", "plank2": "#4a3424",
         "rail": "#3d2614", "sail": "#8c8a80", "mast": "#3a2414", "cloud": "#3a4a72", "wall": "#55391f"}



def deck(p, night):
    k = [c(rect=[-20, -20, W + 40, 560], fill=p["sky"])]
    rc = random.Random(3)
    if night:
        for _ in range(120):
            k.append(c(circle=[r1(rc.uniform(0, W)), r1(rc.uniform(10, 420)), rc.choice([2, 3])], fill="#fff9c4"))
        k.append(c(circle=[3000, 140, 60], fill="#fff8d0"))
    for x in range(200, W, 800):
        y = rc.uniform(60, 200)
        for dx, dy, r in ((0, 0, 40), (46, -16, 52), (96, 0, 40)):
            k.append(c(circle=[x + dx, y + dy, r], fill=p["cloud"], alpha=0.9 if not night else 0.5))
    k.append(c(rect=[-20, 420, W + 40, 200], fill=p["sea"]))
    for y in (450, 500, 560):
        k.append(c(rect=[-20, y, W + 40, 6], fill=p["sea2"]))
    # masts and sails
    for x, h in ((700, 680), (1900, 760), (3000, 640)):
        k.append(c(rect=[x - 18, DECK - h - 40, 36, h + 60], fill=p["mast"]))
        k.append(c(path="M %d %d Q %d %d %d %d L %d %d Q %d %d %d %d Z" % (
            x - 220, DECK - h + 40, x, DECK - h + 10, x + 220, DECK - h + 40, x + 200, DECK - h + 320,
            x, DECK - h + 360, x - 200, DECK - h + 320), fill=p["sail"], stroke="#c8b88a", strokeWidth=4))
        k.append(c(rect=[x - 240, DECK - h + 24, 480, 16], fill=p["mast"]))
        # a friendly skull flag
        k.append(c(rect=[x - 4, DECK - h - 130, 8, 100], fill=p["mast"]))
        k.append(c(path="M %d %d L %d %d Q %d %d %d %d L %d %d Z" % (x + 4, DECK - h - 130, x + 110, DECK - h - 126,
                                                                   x + 130, DECK - h - 100, x + 110, DECK - h - 76,
                                                                   x + 4, DECK - h - 80), fill="#212121"))
        k.append(c(circle=[x + 56, DECK - h - 106, 14], fill="#fafafa"))
        k.append(c(circle=[x + 51, DECK - h - 108, 3], fill="#212121"))
        k.append(c(circle=[x + 61, DECK - h - 108, 3], fill="#212121"))
        k.append(c(path="M %d %d Q %d %d %d %d" % (x + 48, DECK - h - 98, x + 56, DECK - h - 92, x + 64, DECK - h - 98),
                   fill="none", stroke="#212121", strokeWidth=2))
        for dx in (-200, 200):
            k.append(c(path="M %d %d L %d %d" % (x, DECK - h - 20, x + dx * 1.4, DECK - 120), fill="none",
                       stroke="#5d4037", strokeWidth=3))
    # the cabin wall at the back with its windows and the map's board
    k.append(c(rect=[1980, 300, 520, 360], fill=p["wall"], stroke=p["rail"], strokeWidth=6))
    k.append(c(polygon=[1960, 300, 2240, 220, 2520, 300], fill=p["rail"]))
    for x in (2040, 2380):
        k.append(c(circle=[x + 40, 420, 38], fill="#ffe082" if night else "#b3e5fc", stroke=p["rail"], strokeWidth=8))
    k.append(c(roundRect=[2180, 520, 120, 140, 10], fill=p["rail"]))
    # the railing
    k.append(c(rect=[-20, 600, W + 40, 24], fill=p["rail"]))
    for x in range(0, W, 90):
        k.append(c(rect=[x, 620, 18, 100], fill=p["rail"]))
    k.append(c(rect=[-20, 690, W + 40, 40], fill=p["plank2"]))
    # the deck's planks
    k.append(c(rect=[-20, DECK, W + 40, 1120 - DECK], fill=p["plank"]))
    for i, y in enumerate(range(DECK + 50, 1120, 70)):
        k.append(c(rect=[-20, y, W + 40, 5], fill=p["plank2"]))
        for x in range((i * 137) % 400, W, 400):
            k.append(c(rect=[x, y - 65, 5, 65], fill=p["plank2"]))
    for x in range(150, W, 700):
        k.append(c(roundRect=[x, 650, 100, 70, 10], fill=p["plank2"], stroke=p["rail"], strokeWidth=4))
        k.append(c(rect=[x, 675, 100, 8], fill="#5d4037"))
    return {"frames": 1, "children": k}


# ---- the cannon -------------------------------------------------------------------------------

def cannon_body(recoil=0):
    return [c(ellipse=[-210, 10, 300, 30], fill="#000000", alpha=0.2),
            c(path="M %d -40 L %d -120 L %d -150 L %d -96 Z" % (-150 + recoil, 120 + recoil, 150 + recoil, -130 + recoil),
              fill="#37474f", stroke="#101417", strokeWidth=5),
            c(circle=[130 + recoil, -136, 26], fill="#263238", stroke="#101417", strokeWidth=4),
            c(circle=[130 + recoil, -136, 14], fill="#000000"),
            c(rect=[-200, -60, 280, 50], fill="#795548", stroke="#3e2723", strokeWidth=4),
            c(circle=[-150, 0, 36], fill="#5d4037", stroke="#3e2723", strokeWidth=5),
            c(circle=[40, 0, 36], fill="#5d4037", stroke="#3e2723", strokeWidth=5),
            c(circle=[-150, 0, 10], fill="#ffca28"), c(circle=[40, 0, 10], fill="#ffca28")]


def cannon(lib):
    lib[NS + "CanonBody"] = {"frames": 1, "children": cannon_body()}
    spark = flat(stones.outline("star", 18))
    lib[NS + "CanonLoad"] = {"frames": 14, "children": cannon_body() + [
        c(path="M -150 -70 Q -190 -120 -160 -150", fill="none", stroke="#8d6e63", strokeWidth=4),
        c(polygon=spark, fill="#ffeb3b", stroke="#ff6f00", strokeWidth=2,
          at={"from": [-160, -150], "to": [-150, -80]}, scale={"from": 1.2, "to": 0.6})]}
    lib[NS + "CanonShot"] = {"frames": 1, "children": [c(circle=[0, 0, 10], fill="#ff7043", alpha=0.4)]}
    lib[NS + "CanonFire"] = {"frames": 16, "children": cannon_body() + [
        c(circle=[160, -150, 40], fill="#fff176", scale={"from": 0.6, "to": 2.2}, alpha={"from": 1, "to": 0}, frames=[1, 6]),
        c(circle=[180, -170, 50], fill="#eceff1", scale={"from": 0.4, "to": 1.8}, alpha={"from": 0.9, "to": 0}, frames=[2, 12]),
        c(name="shot", symbol=NS + "CanonShot", at={"from": [150, -150], "to": [900, -700]}, frames=[2, 16])]}
    lib[NS + "CanonCool"] = {"frames": 12, "children": cannon_body() + [
        c(circle=[140, -170, 24], fill="#cfd8dc", at={"from": [0, 0], "to": [30, -80]},
          alpha={"from": 0.8, "to": 0}, scale={"from": 0.8, "to": 2})]}
    lib[NS + "Canon"] = {"frames": 4, "children": [
        c(symbol=NS + "CanonBody", frames=1),
        c(symbol=NS + "CanonLoad", frames=2),
        c(symbol=NS + "CanonFire", frames=3),
        c(symbol=NS + "CanonCool", frames=4)]}
    lib[NS + "GhostCaptain"] = {"frames": 1, "children": [
        c(path="M -90 120 Q -110 -40 -60 -110 Q 0 -170 60 -110 Q 110 -40 90 120 Q 60 90 30 120 Q 0 90 -30 120 Q -60 90 -90 120 Z",
          fill="#e3f2fd", stroke="#90caf9", strokeWidth=4, alpha=0.85),
        c(path="M -110 -110 Q 0 -200 110 -110 L 80 -96 Q 0 -130 -80 -96 Z", fill="#212121"),
        c(polygon=flat(stones.outline("star", 12), 0, -140), fill="#ffffff"),
        c(ellipse=[-40, -74, 26, 34], fill="#263238"), c(ellipse=[14, -74, 26, 34], fill="#263238"),
        c(path="M -30 -10 Q 0 20 30 -10", fill="none", stroke="#263238", strokeWidth=6),
        c(path="M -90 0 Q -150 -30 -140 -80 M 90 0 Q 150 -30 140 -80", fill="none", stroke="#e3f2fd", strokeWidth=16, alpha=0.85),
        c(rect=[136, -160, 8, 90], fill="#ffd54f")]}


# ---- the telescope ----------------------------------------------------------------------------

def telescope(lib):
    wood, dark = "#8d5f33", "#4e3010"
    lib[NS + "WangYuanJingC"] = {"frames": 1, "children": [
        c(rect=[-120, 270, 440, 26], fill=dark),
        c(path="M -130 200 L 330 200 L 310 280 L -110 280 Z", fill=wood, stroke=dark, strokeWidth=5),
        c(path="M -100 225 L 300 225 M -96 252 L 296 252", fill="none", stroke=dark, strokeWidth=3),
        c(rect=[-30, 60, 16, 140], fill=dark), c(rect=[-30, 60, 300, 16], fill=dark), c(rect=[254, 60, 16, 140], fill=dark),
        c(polygon=[100, 200, 110, 40, 120, 200], fill="#5d4037"),
        c(path="M 40 40 L 230 -20 L 240 6 L 50 66 Z", fill="#ffb300", stroke="#8d6e00", strokeWidth=4),
        c(circle=[236, -8, 16], fill="#4fc3f7", stroke="#8d6e00", strokeWidth=4)]}
    lib[NS + "WangYuanJing"] = {"frames": 1, "children": [
        c(polygon=[-50, 120, 0, 10, 50, 120], fill="none", stroke="#5d4037", strokeWidth=8),
        c(rect=[-4, 10, 8, 110], fill="#5d4037"),
        c(path="M -80 20 L 90 -40 L 100 -14 L -70 46 Z", fill="#ffca28", stroke="#8d6e00", strokeWidth=4),
        c(rect=[-20, -4, 10, 40], fill="#8d6e00", rotation=-20),
        c(circle=[96, -26, 18], fill="#81d4fa", stroke="#8d6e00", strokeWidth=4),
        c(circle=[-76, 34, 10], fill="#263238")]}
    # The view through it: three sights far out at sea and two dancing friends.
    sights = []
    for f, (sky, sea, thing) in enumerate((("#9fd8ff", "#2f9bd6", "island"), ("#ffcc80", "#ef6c00", "whale"),
                                           ("#b3e5fc", "#0277bd", "lighthouse")), start=1):
        k = [c(circle=[960, 540, 460], fill=sky, frame=f),
             c(path="M 500 560 L 1420 560 L 1420 1000 L 500 1000 Z", fill=sea, frame=f)]
        if thing == "island":
            k += [c(ellipse=[760, 500, 400, 120], fill="#f4d58d", frame=f),
                  c(rect=[950, 300, 20, 220], fill="#8d6e63", frame=f),
                  c(path="M 960 300 Q 860 260 820 320 M 960 300 Q 1060 250 1100 320 M 960 300 Q 920 230 880 240",
                    fill="none", stroke="#43a047", strokeWidth=24, frame=f)]
        elif thing == "whale":
            k += [c(path="M 700 620 Q 900 420 1150 560 Q 1250 520 1300 460 L 1280 600 Q 1100 700 700 620 Z",
                    fill="#37474f", frame=f),
                  c(circle=[820, 570, 12], fill="#ffffff", frame=f),
                  c(path="M 900 450 Q 880 360 850 330 M 900 450 Q 920 360 950 330", fill="none", stroke="#b3e5fc",
                    strokeWidth=12, frame=f),
                  c(circle=[1200, 300, 90], fill="#fff176", frame=f)]
        else:
            k += [c(path="M 900 560 L 930 260 L 990 260 L 1020 560 Z", fill="#fafafa", stroke="#c62828", strokeWidth=6, frame=f),
                  c(rect=[910, 360, 100, 40], fill="#e53935", frame=f), c(rect=[900, 460, 120, 40], fill="#e53935", frame=f),
                  c(rect=[920, 220, 80, 40], fill="#fff59d", frame=f),
                  c(polygon=[1000, 240, 1300, 180, 1300, 300], fill="#fff59d", alpha=0.5, frame=f),
                  c(ellipse=[820, 540, 280, 60], fill="#78909c", frame=f)]
        sights += k
    lib[NS + "Dancer4"] = dancer("#fafafa", "#f48fb1", "rabbit")
    lib[NS + "Dancer5"] = dancer("#90a4ae", "#4fc3f7", "elephant")
    for f in (4, 5):
        sights += [c(circle=[960, 540, 460], fill="#ce93d8" if f == 4 else "#80deea", frame=f),
                   c(circle=[700, 300, 40], fill="#fff59d", frame=f), c(circle=[1250, 330, 30], fill="#fff59d", frame=f)]
    content = {"frames": 5, "children": sights + [
        c(symbol=NS + "Dancer4", at=[960, 760], frames=4),
        c(symbol=NS + "Dancer5", at=[960, 760], frames=5)]}
    lib[NS + "WangYuanJingView"] = content
    lib[NS + "WangYuanJingContent"] = {"frames": 1, "children": [
        c(name="content", symbol=NS + "WangYuanJingView"),
        c(symbol=NS + "TelescopeRing")]}
    rk = [c(rect=[-600, -200, 3120, 270], fill="#000000"), c(rect=[-600, 1010, 3120, 300], fill="#000000"),
          c(rect=[-600, -200, 1090, 1500], fill="#000000"), c(rect=[1430, -200, 1090, 1500], fill="#000000")]
    # round off the corners of the sight
    for i in range(36):
        a0, a1 = i * math.pi / 18, (i + 1) * math.pi / 18
        pts = [960 + 470 * math.cos(a0), 540 + 470 * math.sin(a0), 960 + 470 * math.cos(a1), 540 + 470 * math.sin(a1),
               960 + 700 * math.cos(a1), 540 + 700 * math.sin(a1), 960 + 700 * math.cos(a0), 540 + 700 * math.sin(a0)]
        rk.append(c(polygon=[r1(v) for v in pts], fill="#000000", stroke="#000000", strokeWidth=3))
    rk.append(c(circle=[960, 540, 470], fill="none", stroke="#5d4037", strokeWidth=16))
    lib[NS + "TelescopeRing"] = {"frames": 1, "children": rk}


def dancer(body, extra, kind):
    frames = 24
    k = []
    base = [c(ellipse=[-70, -150, 140, 160], fill=body, stroke="#424242", strokeWidth=4),
            c(circle=[0, -220, 70], fill=body, stroke="#424242", strokeWidth=4),
            c(circle=[-24, -232, 9], fill="#212121"), c(circle=[24, -232, 9], fill="#212121"),
            c(path="M -24 -196 Q 0 -176 24 -196", fill="none", stroke="#212121", strokeWidth=5),
            c(circle=[-44, -200, 12], fill="#f8bbd0"), c(circle=[44, -200, 12], fill="#f8bbd0"),
            c(path="M -60 -10 Q -70 40 -50 60 M 60 -10 Q 70 40 50 60", fill="none", stroke=body, strokeWidth=24),
            c(path="M -80 -10 Q 0 30 80 -10 L 90 20 Q 0 60 -90 20 Z", fill=extra)]
    if kind == "rabbit":
        base = [c(ellipse=[-54, -390, 36, 130], fill=body, stroke="#424242", strokeWidth=4),
                c(ellipse=[18, -390, 36, 130], fill=body, stroke="#424242", strokeWidth=4),
                c(ellipse=[-46, -376, 20, 100], fill=extra), c(ellipse=[26, -376, 20, 100], fill=extra)] + base
    else:
        base = [c(circle=[-80, -220, 56], fill=body, stroke="#424242", strokeWidth=4),
                c(circle=[80, -220, 56], fill=body, stroke="#424242", strokeWidth=4)] + base + [
                c(path="M 0 -200 Q 10 -130 50 -120", fill="none", stroke=body, strokeWidth=26)]
    lib_body = {"frames": 1, "children": base}
    k.append(c(symbol="__BODY__", rotation={"from": -10, "to": 10}, frames=[1, 12]))
    k.append(c(symbol="__BODY__", rotation={"from": 10, "to": -10}, frames=[13, 24]))
    arms = [c(path="M -60 -120 Q -140 -200 -120 -280", fill="none", stroke=body, strokeWidth=22, frames=[1, 12]),
            c(path="M 60 -120 Q 140 -60 170 -100", fill="none", stroke=body, strokeWidth=22, frames=[1, 12]),
            c(path="M -60 -120 Q -140 -60 -170 -100", fill="none", stroke=body, strokeWidth=22, frames=[13, 24]),
            c(path="M 60 -120 Q 140 -200 120 -280", fill="none", stroke=body, strokeWidth=22, frames=[13, 24])]
    notes = [c(text="♪", at={"from": [-220, -200], "to": [-260, -340]}, size=64, color="#ffffff", frames=[1, 24]),
             c(text="♫", at={"from": [220, -260], "to": [260, -380]}, size=64, color="#ffffff", frames=[1, 24])]
    return {"frames": frames, "_body": lib_body, "children": arms + k + notes}


# ---- the food desk ----------------------------------------------------------------------------

def desk(lib):
    lib[NS + "Plante"] = {"frames": 1, "children": [
        c(ellipse=[-60, -20, 120, 40], fill="#eceff1", stroke="#90a4ae", strokeWidth=3),
        c(ellipse=[-40, -12, 80, 24], fill="#ffffff", stroke="#cfd8dc", strokeWidth=2)]}
    lib[NS + "Meat"] = {"frames": 1, "children": [
        c(rect=[26, -34, 40, 12], fill="#fafafa", stroke="#9e9e9e", rotation=-20),
        c(circle=[66, -44, 10], fill="#fafafa", stroke="#9e9e9e"),
        c(ellipse=[-46, -52, 84, 56], fill="#a1461f", stroke="#5d1f08", strokeWidth=3),
        c(ellipse=[-30, -44, 40, 20], fill="#c76b3a")]}
    lib[NS + "Bread"] = {"frames": 1, "children": [
        c(path="M -54 0 Q -60 -50 0 -56 Q 60 -50 54 0 Z", fill="#e0a458", stroke="#8d5a1c", strokeWidth=3),
        c(path="M -30 -30 L -20 -44 M 0 -32 L 10 -48 M 26 -30 L 34 -42", fill="none", stroke="#8d5a1c", strokeWidth=3)]}
    lib[NS + "DeskTop"] = {"frames": 1, "children": [
        c(name="plante1", symbol=NS + "Plante", at=[-300, 60]),
        c(name="plante2", symbol=NS + "Plante", at=[250, 60]),
        c(name="meat", symbol=NS + "Meat", at=[-300, 60]),
        c(name="bread", symbol=NS + "Bread", at=[250, 60]),
        c(name="apple", symbol="ui.haidaochuan::Apple3", at=[0, 70])]}
    lib[NS + "FoodDesk"] = {"frames": 1, "children": [
        c(ellipse=[-560, 280, 1120, 40], fill="#000000", alpha=0.15),
        c(rect=[-540, 110, 40, 180], fill="#6d4322"), c(rect=[500, 110, 40, 180], fill="#6d4322"),
        c(rect=[-300, 110, 30, 150], fill="#5a3519"), c(rect=[270, 110, 30, 150], fill="#5a3519"),
        c(path="M -560 -20 L 560 -20 L 590 110 L -590 110 Z", fill="#a0672f", stroke="#5a3519", strokeWidth=5),
        c(rect=[-590, 110, 1180, 30], fill="#7d4e24", stroke="#5a3519", strokeWidth=4),
        c(path="M -520 30 L 530 30 M -540 70 L 550 70", fill="none", stroke="#8d5a28", strokeWidth=3),
        c(name="container", symbol=NS + "DeskTop")]}


# ---- props ------------------------------------------------------------------------------------

def props(lib):
    # treasure box: shut, opening (the treasure inside), closing
    wood, dark, gold = "#6d4c41", "#3e2723", "#ffca28"
    base = [c(ellipse=[-110, 0, 220, 26], fill="#000000", alpha=0.2),
            c(roundRect=[-100, -80, 200, 90, 10], fill=wood, stroke=dark, strokeWidth=5),
            c(rect=[-100, -50, 200, 12], fill=gold), c(rect=[-14, -70, 28, 34], fill=gold, stroke="#8d6e00"),
            c(circle=[0, -54, 5], fill=dark)]
    lid = "M -104 0 L 104 0 L 104 -8 Q 0 -74 -104 -8 Z"
    lib[NS + "BoxShutAni"] = {"frames": 8, "children": base + [
        c(path=lid, fill=wood, stroke=dark, strokeWidth=5, at=[0, -80]),
        c(polygon=flat(stones.outline("star", 10), 60, -110), fill="#fff59d",
          alpha={"from": 0, "to": 1}, frames=[1, 8])]}
    lib[NS + "BoxOpenAni"] = {"frames": 12, "children": base + [
        c(ellipse=[-86, -96, 172, 32], fill="#1b0f0a", frames=[3, 12]),
        c(path=lid, fill=wood, stroke=dark, strokeWidth=5, at=[0, -80], scaleY={"from": 1, "to": -0.7}, frames=[1, 12]),
        c(circle=[0, -110, 50], fill="#fff59d", alpha={"from": 0, "to": 0.6}, frames=[6, 12])]}
    lib[NS + "BoxCloseAni"] = {"frames": 10, "children": base + [
        c(path=lid, fill=wood, stroke=dark, strokeWidth=5, at=[0, -80], scaleY={"from": -0.7, "to": 1})]}
    lib[NS + "Treasure1"] = {"frames": 1, "children": [
        c(path="M -40 0 Q -50 -50 -20 -64 L 20 -64 Q 50 -50 40 0 Z", fill="#a1887f", stroke="#4e342e", strokeWidth=3),
        c(rect=[-22, -72, 44, 10], fill="#6d4c41"),
        c(circle=[-14, -78, 12], fill="#ffd54f", stroke="#8d6e00"), c(circle=[10, -82, 12], fill="#ffd54f", stroke="#8d6e00"),
        c(circle=[0, -30, 14], fill="#ffd54f", stroke="#8d6e00")]}
    lib[NS + "Treasure2"] = {"frames": 1, "children": [
        c(path="M -40 -80 L 40 -80 Q 40 -30 0 -24 Q -40 -30 -40 -80 Z", fill="#b0bec5", stroke="#455a64", strokeWidth=3),
        c(rect=[-6, -26, 12, 20], fill="#90a4ae"), c(ellipse=[-28, -10, 56, 12], fill="#90a4ae", stroke="#455a64"),
        c(circle=[-16, -58, 7], fill="#e53935"), c(circle=[0, -58, 7], fill="#43a047"), c(circle=[16, -58, 7], fill="#1e88e5")]}
    suit = [c(path="M -40 -60 L 40 -60 L 50 30 L -50 30 Z", fill="#fafafa", stroke="#424242", strokeWidth=3)]
    for y in (-40, -16, 8):
        suit.append(c(rect=[-46, y, 92, 10], fill="#e53935"))
    suit += [c(path="M -60 -70 Q 0 -120 60 -70 L 40 -60 L -40 -60 Z", fill="#212121"),
             c(circle=[0, -84, 8], fill="#ffffff")]
    lib[NS + "PirateSuit"] = {"frames": 1, "children": suit}
    lib[NS + "TreasurePicture"] = {"frames": 4, "children": [
        c(circle=[0, -10, 30], fill="#ffd54f", stroke="#8d6e00", strokeWidth=3, frame=1),
        c(circle=[0, -10, 14], fill="#ffe082", frame=1),
        c(path="M -30 0 L 30 0 Q 30 -40 0 -44 Q -30 -40 -30 0 Z", fill="#b0bec5", stroke="#455a64", strokeWidth=3, frame=2),
        c(circle=[0, -24, 6], fill="#e53935", frame=2),
        c(rect=[-30, -30, 60, 30], fill="#fafafa", stroke="#424242", frame=3),
        c(rect=[-30, -24, 60, 8], fill="#e53935", frame=3), c(rect=[-30, -10, 60, 8], fill="#e53935", frame=3),
        c(path="M -34 -30 Q 0 -60 34 -30 Z", fill="#212121", frame=3),
        c(rect=[-1, -1, 2, 2], fill="#1b0f0a", frame=4)]}
    lib[NS + "BoxInside"] = {"frames": 1, "children": [c(name="c", symbol=NS + "TreasurePicture", at=[0, -96])]}
    lib[NS + "TreasureBox"] = {"frames": 3, "children": [
        c(symbol=NS + "BoxShutAni", frames=1),
        c(symbol=NS + "BoxOpenAni", frames=2),
        c(name="c2", symbol=NS + "BoxInside", frames=2),
        c(symbol=NS + "BoxCloseAni", frames=3)]}
    # deck hatch: 1 shut, 2-11 opening, 20-30 closing
    hatch = "M -90 -40 L 90 -40 L 110 40 L -110 40 Z"
    lib[NS + "FloorEntrance"] = {"frames": 30, "children": [
        c(path=hatch, fill="#1b0f0a", stroke="#3e2723", strokeWidth=4),
        c(path="M -90 -40 L 90 -40 L 110 40 L -110 40 Z", fill="#795548", stroke="#3e2723", strokeWidth=5, frame=1),
        c(symbol=NS + "HatchLid", at=[0, -40], scaleY={"from": 1, "to": -1}, frames=[2, 11]),
        c(symbol=NS + "HatchLid", at=[0, -40], scaleY=-1, frames=[12, 19]),
        c(symbol=NS + "HatchLid", at=[0, -40], scaleY={"from": -1, "to": 1}, frames=[20, 30]),
        c(symbol=NS + "HatchEyes", frames=[8, 22])]}
    lib[NS + "HatchLid"] = {"frames": 1, "children": [
        c(path="M -90 0 L 90 0 L 110 80 L -110 80 Z", fill="#795548", stroke="#3e2723", strokeWidth=5),
        c(path="M -60 20 L 60 20 M -70 50 L 70 50", fill="none", stroke="#4e342e", strokeWidth=4),
        c(circle=[0, 40, 12], fill="none", stroke="#ffca28", strokeWidth=4)]}
    lib[NS + "HatchEyes"] = {"frames": 1, "children": [
        c(circle=[-20, 4, 9], fill="#ffeb3b"), c(circle=[20, 4, 9], fill="#ffeb3b"),
        c(circle=[-20, 4, 4], fill="#212121"), c(circle=[20, 4, 4], fill="#212121")]}
    # steering wheel: one turn per tap
    spokes = [c(circle=[0, 0, 110], fill="none", stroke="#8d5f33", strokeWidth=18),
              c(circle=[0, 0, 30], fill="#a1887f", stroke="#4e342e", strokeWidth=5)]
    for a in range(0, 360, 45):
        x, y = math.cos(math.radians(a)), math.sin(math.radians(a))
        spokes.append(c(path="M %s %s L %s %s" % (r1(x * 30), r1(y * 30), r1(x * 150), r1(y * 150)), fill="none",
                        stroke="#6d4322", strokeWidth=12))
        spokes.append(c(circle=[r1(x * 150), r1(y * 150), 12], fill="#8d5f33", stroke="#4e342e", strokeWidth=3))
    lib[NS + "DuoWheel"] = {"frames": 1, "children": spokes}
    lib[NS + "Duo"] = {"frames": 24, "children": [
        c(rect=[-30, 0, 60, 260], fill="#6d4322", stroke="#3e2723", strokeWidth=5),
        c(rect=[-70, 250, 140, 30], fill="#4e342e"),
        c(symbol=NS + "DuoWheel", rotation={"from": 0, "to": 345})]}
    # parrot
    parrot = [c(rect=[-70, 60, 140, 14], fill="#6d4322"), c(rect=[-6, 70, 12, 220], fill="#6d4322"),
              c(rect=[-50, 280, 100, 16], fill="#4e342e")]
    bird = [c(path="M -10 60 L -30 120 L 10 120 Z", fill="#1e88e5"),
            c(ellipse=[-36, -40, 72, 104], fill="#e53935", stroke="#8e1c1a", strokeWidth=3),
            c(path="M -30 -10 Q -56 30 -30 60 L -10 50 Z", fill="#43a047"),
            c(circle=[0, -60, 34], fill="#e53935", stroke="#8e1c1a", strokeWidth=3),
            c(circle=[10, -66, 10], fill="#ffffff"), c(circle=[12, -66, 5], fill="#212121"),
            c(path="M 24 -62 Q 52 -54 30 -30 Q 24 -44 20 -48 Z", fill="#ffca28", stroke="#8d6e00", strokeWidth=2)]
    lib[NS + "ParrotBird"] = {"frames": 1, "children": bird}
    lib[NS + "ParrotTalk"] = {"base": "ui::PlayOnce", "frames": 20, "children": [
        c(symbol=NS + "ParrotBird", rotation={"from": -8, "to": 8}, frames=[1, 10]),
        c(symbol=NS + "ParrotBird", rotation={"from": 8, "to": 0}, at={"from": [0, -20], "to": [0, 0]}, frames=[11, 20]),
        c(path="M 60 -110 Q 100 -140 90 -100 Q 120 -120 110 -80", fill="none", stroke="#ffffff", strokeWidth=6,
          frames=[2, 16]),
        c(text="♪", at={"from": [80, -120], "to": [120, -200]}, size=48, color="#ffee58", frames=[1, 20])]}
    lib[NS + "Parrot"] = {"frames": 2, "children": parrot + [
        c(symbol=NS + "ParrotBird", frames=1), c(symbol=NS + "ParrotTalk", frames=2)]}
    # the treasure map pinned on the cabin wall
    lib[NS + "CangBaoTu"] = {"frames": 1, "children": [
        c(path="M -90 -60 L 90 -66 L 96 60 L -86 66 Z", fill="#f3e0b5", stroke="#8d6e3a", strokeWidth=4),
        c(path="M -60 30 Q -30 -10 0 20 Q 30 40 50 -20", fill="none", stroke="#8d6e3a", strokeWidth=4),
        c(path="M 40 -34 L 60 -14 M 60 -34 L 40 -14", fill="none", stroke="#c62828", strokeWidth=6),
        c(ellipse=[-70, -40, 50, 30], fill="#a5d6a7"),
        c(circle=[-86, -56, 6], fill="#9e9e9e"), c(circle=[88, -60, 6], fill="#9e9e9e")]}


def fix_dancers(lib):
    for n in (4, 5):
        d = lib[NS + "Dancer%d" % n]
        body = d.pop("_body")
        lib[NS + "DancerBody%d" % n] = body
        for k in d["children"]:
            if k.get("symbol") == "__BODY__":
                k["symbol"] = NS + "DancerBody%d" % n


def main():
    lib = {"_about": "The pirate ship (written by assets/tools/haidaochuan.py)."}
    lib["HaiDaoChuanDayView"] = deck(DAY, False)
    lib["HaiDaoChuanNightView"] = deck(NIGHT, True)
    cannon(lib)
    telescope(lib)
    fix_dancers(lib)
    desk(lib)
    props(lib)
    kids = [c(name="hatch", symbol=NS + "FloorEntrance", at=[420, 1000]),
            c(name="canon", symbol=NS + "Canon", at=[800, 900]),
            c(name="ghost", symbol=NS + "GhostCaptain", at=[1100, 560], visible=False),
            c(name="parrot", symbol=NS + "Parrot", at=[330, 470]),
            c(name="stand", symbol=NS + "WangYuanJingC", at=[1380, 560]),
            c(name="wangYuanJing", symbol=NS + "WangYuanJing", at=[1640, 980]),
            c(name="map", symbol=NS + "CangBaoTu", at=[2240, 420]),
            c(name="desk", symbol=NS + "FoodDesk", at=[2380, 820]),
            c(name="box", symbol=NS + "TreasureBox", at=[3290, 1010]),
            c(name="duo", symbol=NS + "Duo", at=[3110, 560])]
    for i, (sym, x, y) in enumerate((("ui.haidaochuan::Apple3", 560, 1040), ("ui.haidaochuan::Apple3", 640, 1060),
                                     ("ui.shiwai::Lemon", 1000, 1050), ("ui.shiwai::Orange", 1080, 1040),
                                     ("ui.haidaochuan::Apple3", 1180, 1060))):
        kids.append(c(name="fruit%d" % (i + 1), symbol=sym, at=[x, y]))
    lib["HaiDaoChuanContainer"] = {"frames": 1, "children": kids}
    lib["ui.stores::HaiDaoChuan"] = {"frames": 1, "children": [
        c(symbol="HaiDaoChuanDayView", name="dayView"),
        c(symbol="HaiDaoChuanNightView", name="nightView"),
        c(symbol="HaiDaoChuanContainer", name="containerView"),
        c(symbol="StoreEmpty", name="areaViews"),
        c(symbol="ui::DayNightSwitcher", name="dayNightSwitcher", at=[1760, SWITCHER_Y])]}
    import characters
    write(lib, OUT)


if __name__ == "__main__":
    main()
