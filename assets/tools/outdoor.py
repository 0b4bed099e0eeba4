#!/usr/bin/env python3
"""Writes assets/library/outdoor.json: the outdoor floor (its day and night background, ground
markers, waves, palms, street lamps, sun-and-moon switcher and the toys, snacks and wearables
lying on the beach, and where the juice stand, the grill and their fruit stand), the coconut,
the shaved-ice prize and the smoke puff. Edit it and run it again."""
import os
import random
import math
from artlib import SWITCHER_R, SWITCHER_Y, c, flat, r1, star, write, library_path


OUT = library_path("outdoor.json")
W = 19500
HORIZON = 420
SHORE = 650
R = random.Random(7)
TITLE_Y = 152

DAY = {"sky": "#8fd3ff", "haze": "#c4ecff", "sea": "#2f9bd6", "sea2": "#57b7e8", "deep": "#1f7fb8",
       "sand": "#f4d58d", "sand2": "#e9c474", "wet": "#d9b56a", "cloud": "#ffffff", "hill": "#6fbf73",
       "hill2": "#4f9d55", "rock": "#9e8f80", "pier": "#a1785a", "text": "#1d4e7a"}
NIGHT = {"sky": "#0d1b3d", "haze": "#1b2d5c", "sea": "#0b3a66", "sea2": "#144a7a", "deep": "#082a4d",
         "sand": "#8a7650", "sand2": "#7a6744", "wet": "#6d5b3c", "cloud": "#3a4a72", "hill": "#244a36",
         "hill2": "#1a3a2a", "rock": "#4a4540", "pier": "#5a4332", "text": "#c8d8ff"}


def background(p, night):
    k = [c(rect=[-20, -20, W + 40, HORIZON + 30], fill=p["sky"]),
         c(rect=[-20, HORIZON - 140, W + 40, 150], fill=p["haze"])]
    if night:
        rs = random.Random(3)
        for _ in range(260):
            k.append(c(circle=[rs.uniform(0, W), rs.uniform(0, HORIZON - 60), rs.choice([2, 2, 3, 4])],
                       fill="#fff9c4"))
    rc = random.Random(5)
    for x in range(300, W, 900):
        y = rc.uniform(60, 260)
        for dx, dy, r in ((0, 0, 46), (50, -18, 58), (104, 0, 44), (52, 16, 50)):
            k.append(c(circle=[x + dx, y + dy, r], fill=p["cloud"], alpha=0.9 if not night else 0.6))
    # far islands and hills on the horizon
    for x in range(0, W, 2600):
        k.append(c(path="M %d %d Q %d %d %d %d Z" % (x + 200, HORIZON + 2, x + 700, HORIZON - 170, x + 1300, HORIZON + 2),
                   fill=p["hill2"]))
        k.append(c(path="M %d %d Q %d %d %d %d Z" % (x + 900, HORIZON + 2, x + 1300, HORIZON - 110, x + 1800, HORIZON + 2),
                   fill=p["hill"]))
    # the sea and its bands
    k.append(c(rect=[-20, HORIZON, W + 40, SHORE - HORIZON + 30], fill=p["sea"]))
    k.append(c(rect=[-20, HORIZON, W + 40, 40], fill=p["deep"]))
    for y in (500, 560, 610):
        k.append(c(rect=[-20, y, W + 40, 8], fill=p["sea2"]))
    # sailing boats far out
    for x in range(1700, W, 3700):
        k.append(c(polygon=[x, HORIZON + 30, x + 90, HORIZON + 30, x + 70, HORIZON + 48, x + 20, HORIZON + 48],
                   fill="#ffffff" if not night else "#8090b0"))
        k.append(c(polygon=[x + 44, HORIZON + 28, x + 44, HORIZON - 40, x + 84, HORIZON + 24],
                   fill="#ff7043" if not night else "#6a4a4a"))
    # the beach
    k.append(c(path="M -20 %d " % (SHORE + 10) + " ".join(
        "Q %d %d %d %d" % (x + 150, SHORE + (-14 if (x // 300) % 2 else 14), x + 300, SHORE + 10)
        for x in range(-20, W + 300, 300)) + " L %d 1220 L -20 1220 Z" % (W + 300), fill=p["wet"]))
    k.append(c(rect=[-20, SHORE + 40, W + 40, 1220 - SHORE - 40], fill=p["sand"]))
    rs = random.Random(11)
    for _ in range(420):
        x, y = rs.uniform(0, W), rs.uniform(SHORE + 60, 1180)
        k.append(c(ellipse=[x, y, rs.uniform(10, 30), rs.uniform(4, 8)], fill=p["sand2"]))
    # shells and starfish
    for i, x in enumerate(range(500, W, 1250)):
        y = 760 + (i * 97) % 330
        if i % 2:
            k.append(c(polygon=star(x, y, 22, 9), fill="#ff8a65" if not night else "#7a4a3a"))
        else:
            k.append(c(path="M %d %d Q %d %d %d %d Z" % (x - 20, y + 10, x, y - 26, x + 20, y + 10),
                       fill="#ffe0e6" if not night else "#6a5a5e"))
    # rocks and the old pier at the far end, where the sea comes in
    for x in (15200, 15800, 16600):
        k.append(c(ellipse=[x, SHORE - 60, 260, 150], fill=p["rock"]))
    k.append(c(rect=[16800, SHORE - 150, 2800, 26], fill=p["pier"]))
    for x in range(16850, W, 260):
        k.append(c(rect=[x, SHORE - 130, 20, 300], fill=p["pier"]))
    k.append(c(rect=[14870, SHORE + 40, W - 14870 + 20, 1200], fill=p["sea"], alpha=0.35))
    # signs, painted in the sky: above the band that the sun-and-moon switcher sweeps while the
    # beach pans, and below the top that the open tray lifts off the screen
    name = {"en": "Sunny Beach", "zh-CN": "阳光海滩", "zh-TW": "陽光海灘"}
    k.append(c(text=name, at=[1060, TITLE_Y], size=56, bold=True, color=p["text"]))
    k.append(c(text=name, at=[8800, TITLE_Y], size=56, bold=True, color=p["text"]))
    k.append(c(text={"en": "Pier", "zh-CN": "码头", "zh-TW": "碼頭"}, at=[17600, TITLE_Y], size=50, bold=True, color=p["text"]))
    return {"frames": 1, "children": k}



def switcher(lib):
    # Its reach (SWITCHER_R) is what a finger can press: rays included, the sun's face larger.
    s = SWITCHER_R / 66
    lib["ui::DayNightSwitcher"] = {"frames": 1, "children": [
        c(circle=[0, 0, SWITCHER_R], fill="#ffffff", alpha=0.25),
        c(symbol="SwitcherSun", name="sun"),
        c(symbol="SwitcherMoon", name="moon")]}
    sun = [c(circle=[0, 0, r1(44 * s)], fill="#ffd54f", stroke="#ff8f00", strokeWidth=5)]
    for a in range(0, 360, 45):
        x, y = math.cos(math.radians(a)), math.sin(math.radians(a))
        sun.insert(0, c(polygon=flat([(x * 50 - y * 9, y * 50 + x * 9), (x * 66, y * 66),
                                      (x * 50 + y * 9, y * 50 - x * 9)], s=s), fill="#ffb300"))
    sun += [c(circle=[-13, -7, 4.5], fill="#8d4a00"), c(circle=[13, -7, 4.5], fill="#8d4a00"),
            c(path="M -15 10 Q 0 24 15 10", fill="none", stroke="#8d4a00", strokeWidth=4)]
    lib["SwitcherSun"] = {"frames": 1, "children": sun}
    lib["SwitcherMoon"] = {"frames": 1, "children": [
        c(circle=[0, 0, r1(46 * s)], fill="#fff8c4", stroke="#c9b458", strokeWidth=4),
        c(circle=[r1(18 * s), r1(-12 * s), r1(38 * s)], fill="#22335e"),
        c(path="M -24 3 Q -17 9 -10 3", fill="none", stroke="#22335e", strokeWidth=4)]}


def wave(n):
    w = 0.7 + (n * 37 % 10) / 10.0
    return {"base": "WaveTemplate", "params": {"sx": round(w, 2)}}


def palm(kind):
    # The drop animation sits so that the coconut leaves the crown.
    ani_at = (0, -300) if kind == 1 else (0, -360)
    lp = (19, -120) if kind == 1 else (-41, -63)
    crown = (ani_at[0] + lp[0], ani_at[1] + lp[1])
    k = [c(path="M -18 0 Q -30 -220 %d %d L %d %d Q -6 -220 18 0 Z" % (crown[0] - 12, crown[1] + 20, crown[0] + 12, crown[1] + 20),
           fill="#8d6e63", stroke="#5d4037", strokeWidth=3)]
    for a in range(0, 360, 60):
        import math
        dx, dy = math.cos(math.radians(a)), math.sin(math.radians(a)) * 0.5
        tip = (crown[0] + dx * 150, crown[1] + dy * 120 - 10)
        k.append(c(path="M %d %d Q %d %d %d %d Q %d %d %d %d Z" % (
            crown[0], crown[1] - 20, crown[0] + dx * 80, crown[1] - 70 + dy * 60, tip[0], tip[1],
            crown[0] + dx * 60, crown[1] - 10 + dy * 40, crown[0], crown[1] + 4), fill="#43a047", stroke="#1b5e20"))
    k.append(c(circle=[crown[0] - 16, crown[1] + 8, 16], fill="#6d4c41", frames=1))
    k.append(c(circle=[crown[0] + 14, crown[1] + 12, 16], fill="#6d4c41", frames=1))
    k.insert(0, c(symbol="YeZiDrop%d" % kind, name="drop", at=list(ani_at), frames=2))
    return {"frames": 2, "actions": {"1": "stop"}, "children": k}


def drop_ani(kind):
    lp = (19, -120) if kind == 1 else (-41, -63)
    return {"frames": 24, "children": [
        c(circle=[0, 0, 16], fill="#6d4c41", stroke="#3e2723", at={"from": [lp[0] - 6, lp[1]], "to": [lp[0] + 6, lp[1]]},
          frames=[1, 7]),
        c(circle=[0, 0, 16], fill="#6d4c41", stroke="#3e2723", at={"from": [lp[0] + 6, lp[1]], "to": [lp[0], lp[1] + 4]},
          frames=[8, 14]),
        c(text="!", at=[lp[0] + 30, lp[1] - 30], size=40, bold=True, color="#e65100", frames=[1, 14]),
        c(circle=[lp[0] + 14, lp[1] + 6, 16], fill="#6d4c41", frames=[1, 24])]}


def area_placements():
    """The fixtures of each stretch of the beach come from its own generator, outdoor_*.py, which
    writes its own art file and offers placements() for the floor's container; a placement
    marked "under": True is a backdrop (the sea), laid above the waves and below the rest."""
    import glob
    import importlib
    out = []
    here = os.path.dirname(os.path.abspath(__file__))
    for path in sorted(glob.glob(os.path.join(here, "outdoor_*.py"))):
        out += importlib.import_module(os.path.basename(path)[:-3]).placements()
    return out


def main():
    lib = {"_about": "Generated by assets/tools/outdoor.py (edit it and run it again): the outdoor floor "
                     "and its pieces."}
    lib["TambrilaDayView"] = background(DAY, False)
    lib["TambrilaNightView"] = background(NIGHT, True)
    lib["WaveTemplate"] = {"frames": 1, "children": [
        c(path="M -150 0 Q -112 -16 -75 0 Q -37 16 0 0 Q 37 -16 75 0 Q 112 16 150 0 L 150 14 L -150 14 Z",
          fill="#5b7fb0", alpha=0.6, scaleX="$sx"),
        c(name="day", path="M -150 0 Q -112 -16 -75 0 Q -37 16 0 0 Q 37 -16 75 0 Q 112 16 150 0 L 150 14 L -150 14 Z",
          fill="#e6f7ff", scaleX="$sx")]}
    for n in range(1, 32):
        if n != 5:
            lib["ui::Wave%d" % n] = wave(n)
    switcher(lib)
    lib["ui.shiwai::LuDeng"] = {"frames": 194, "labels": {"close": 61},
                                "actions": {"1": "stop", "60": "stop", "194": "stop"}, "children": [
        c(rect=[-8, -330, 16, 330], fill="#455a64"),
        c(ellipse=[-30, -8, 60, 16], fill="#37474f"),
        c(path="M 0 -330 Q 0 -360 40 -360 L 60 -360", fill="none", stroke="#455a64", strokeWidth=10),
        c(circle=[60, -330, 90], fill="#fff59d", alpha={"from": 0, "to": 0.55}, frames=[2, 60]),
        c(circle=[60, -330, 90], fill="#fff59d", alpha={"from": 0.55, "to": 0}, frames=[61, 194]),
        c(roundRect=[34, -362, 52, 34, 10], fill="#cfd8dc", stroke="#37474f", strokeWidth=3, frames=1),
        c(roundRect=[34, -362, 52, 34, 10], fill="#fff176", stroke="#37474f", strokeWidth=3, frames=[2, 194]),
        c(ellipse=[-16, -4, 32, 10], fill="#263238")]}
    for kind in (1, 2):
        lib["ui.shiwai::YeZiShu%d" % kind] = palm(kind)
        lib["YeZiDrop%d" % kind] = drop_ani(kind)
    lib["ui.shiwai::YeZi"] = {"frames": 2, "actions": {"1": "stop"}, "children": [
        c(circle=[0, -30, 30], fill="#6d4c41", stroke="#3e2723", strokeWidth=3, frames=1),
        c(circle=[-8, -38, 4], fill="#3e2723", frames=1), c(circle=[6, -40, 4], fill="#3e2723", frames=1),
        c(circle=[0, -30, 30], fill="#8d6e63", stroke="#3e2723", strokeWidth=3, frames=2),
        c(ellipse=[-22, -50, 44, 22], fill="#fffde7", frames=2),
        c(path="M 6 -44 L 20 -84 L 30 -84", fill="none", stroke="#ec407a", strokeWidth=5, frames=2),
        c(ellipse=[-14, -46, 28, 12], fill="#ffffff", frames=2)]}
    lib["ui.caidan::MagicBaoBing"] = {"frames": 1, "children": [
        c(polygon=[-34, -40, 34, -40, 22, 0, -22, 0], fill="#e1f5fe", stroke="#0277bd", strokeWidth=3),
        c(circle=[-14, -52, 20], fill="#f48fb1"), c(circle=[12, -56, 20], fill="#aed581"),
        c(circle=[0, -72, 18], fill="#fff176"), c(circle=[0, -92, 8], fill="#e53935"),
        c(polygon=[-6, -112, 0, -126, 6, -112, 0, -104], fill="#fff59d")]}
    lib["BombSmoke"] = {"frames": 14, "actions": {"14": "stop"}, "children": [
        c(circle=[0, 0, 60], fill="#ffffff", scale={"from": 0.3, "to": 1.8}, alpha={"from": 0.95, "to": 0}, frames=[1, 13]),
        c(circle=[-50, -30, 40], fill="#eeeeee", scale={"from": 0.4, "to": 1.6}, alpha={"from": 0.9, "to": 0}, frames=[1, 13]),
        c(circle=[50, -20, 44], fill="#f5f5f5", scale={"from": 0.4, "to": 1.6}, alpha={"from": 0.9, "to": 0}, frames=[1, 13])]}
    lib["WaiJingContainer"] = {"frames": 1}
    lib["ui::TambrilaDark"] = {"frames": 1, "children": [c(rect=[0, 0, 1920, 1080], fill="#000020", alpha=0.4)]}
    # Snacks and toys on the beach.
    lib["ui.shiwai::Watermelon"] = {"frames": 1, "children": [
        c(path="M -44 -30 Q 0 24 44 -30 Z", fill="#e53935", stroke="#2e7d32", strokeWidth=6),
        c(circle=[-14, -20, 3], fill="#212121"), c(circle=[4, -14, 3], fill="#212121"), c(circle=[18, -22, 3], fill="#212121")]}
    lib["ui.shiwai::IceLolly"] = {"frames": 1, "children": [
        c(rect=[-4, -20, 8, 22], fill="#d7ccc8"),
        c(roundRect=[-16, -74, 32, 58, 14], fill="#ff80ab", stroke="#c51162", strokeWidth=2),
        c(rect=[-16, -50, 32, 10], fill="#fff59d")]}
    lib["ui.shiwai::Donut"] = {"frames": 1, "children": [
        c(circle=[0, -28, 28], fill="#ffcc80", stroke="#8d6e63", strokeWidth=3),
        c(circle=[0, -28, 22], fill="#f06292"), c(circle=[0, -28, 9], fill="#f4d58d")]}
    lib["ui.shiwai::Spade"] = {"frames": 1, "children": [
        c(rect=[-4, -70, 8, 60], fill="#8d6e63"),
        c(path="M -22 -12 L 22 -12 L 16 22 Q 0 34 -16 22 Z", fill="#42a5f5", stroke="#0d47a1", strokeWidth=3),
        c(rect=[-12, -80, 24, 10], fill="#ffca28"),
        c(name="holder", rect=[-2, -2, 4, 4], fill="#8d6e63", at=[0, -60])]}
    lib["ui.shiwai::Windmill"] = {"frames": 1, "children": [
        c(rect=[-3, -80, 6, 90], fill="#bdbdbd"),
        c(polygon=[0, -80, 30, -112, 30, -80], fill="#ef5350"), c(polygon=[0, -80, 32, -50, 0, -50], fill="#ffee58"),
        c(polygon=[0, -80, -30, -48, -30, -80], fill="#66bb6a"), c(polygon=[0, -80, -32, -110, 0, -110], fill="#42a5f5"),
        c(name="holder", rect=[-2, -2, 4, 4], fill="#bdbdbd", at=[0, 0])]}
    # Where things stand outdoors.
    things = []
    rw = random.Random(17)
    xs = sorted(rw.uniform(150, W - 200) for _ in range(30))
    for i, n in enumerate([m for m in range(1, 32) if m != 5]):
        things.append(c(symbol="ui::Wave%d" % n, name="wave%d" % n, at=[round(xs[i]), round(rw.uniform(470, 630))],
                        inputOff=True))
    for i, (kind, x, y) in enumerate(((1, 420, 760), (2, 2450, 720), (1, 4300, 780), (2, 6800, 740), (1, 9200, 770),
                                      (2, 12060, 730), (1, 13880, 720))):
        things.append(c(symbol="ui.shiwai::YeZiShu%d" % kind, name="yeZiShu%d" % (i + 1), at=[x, y]))
    for i, (x, y) in enumerate(((1650, 760), (5600, 760), (7180, 760))):
        things.append(c(symbol="ui.shiwai::LuDeng", name="luDeng%d" % (i + 1), at=[x, y]))
    props = [("ui.hats::ModelHat1", 560, 1010), ("ui.hats::Glass1", 740, 970), ("ui.shiwai::Watermelon", 920, 1020),
             ("ui.shiwai::IceLolly", 1110, 1050), ("ui.shiwai::Donut", 1330, 1040), ("ui.shiwai::Spade", 1530, 1000),
             ("ui.shiwai::Windmill", 1610, 1060),
             ("ui.hats::ModelHat3", 2250, 1000), ("ui.hats::HatKongLong", 2450, 960), ("ui.hats::HatDuJiaoShou", 2650, 1010),
             ("ui.hats::Glass1", 2850, 960), ("ui.shiwai::Donut", 3400, 980), ("ui.shiwai::IceLolly", 3600, 1020),
             ("ui.shiwai::Watermelon", 5200, 990), ("ui.shiwai::Spade", 7400, 1000), ("ui.hats::ModelHat2", 8000, 960),
             ("ui.shiwai::Donut", 10200, 990)]
    # Benches to sit the characters on (and dress them there) and bins to tidy up into.
    for i, (x, y) in enumerate(((1240, 840), (3320, 840), (6200, 840), (9460, 840))):
        things.append(c(symbol="ui.base::BaseLongChair", name="bench%d" % (i + 1), at=[x, y]))
    for i, (x, y) in enumerate(((2050, 900), (7000, 900))):
        things.append(c(symbol="ui.base::RubbishBin", name="bin%d" % (i + 1), at=[x, y]))
    # The food corner: the juice stand and the grill, with fruit and a skewer lying near them.
    things.append(c(symbol="ui.shiwai::FruitStore", name="fruitStore", at=[4900, 650]))
    things.append(c(symbol="ui.shiwai::ShaoKaoLu", name="shaoKaoLu", at=[5420, 940]))
    props += [("ui.shiwai::Lemon", 4480, 1000), ("ui.shiwai::Strawberry", 4560, 1050), ("ui.shiwai::Orange", 4660, 1010),
              ("ui.shiwai::Banana", 5090, 1050), ("ui.shiwai::Lemon", 5000, 1000), ("ui.shiwai::ShaoKao4", 5660, 1040)]
    for i, (sym, x, y) in enumerate(props):
        things.append(c(symbol=sym, name="thing%d" % (i + 1), at=[x, y]))
    for i, (frame, x, y) in enumerate(((21, 1800, 1010), (24, 3000, 1000), (3, 3450, 1060), (22, 9000, 1040))):
        things.append(c(symbol="ui.clothesstore::Cloth", name="cloth%d" % (i + 1), at=[x, y], frame=frame))
    # A stretch's backdrop fixtures (the sea) lie above the waves and under everything else.
    area = area_placements()
    under = [dict((k, v) for k, v in t.items() if k != "under") for t in area if t.get("under")]
    waves = sum(1 for t in things if t["symbol"].startswith("ui::Wave"))
    things = things[:waves] + under + things[waves:] + [t for t in area if not t.get("under")]
    lib["TambrilaContainer"] = {"frames": 1, "children": things}
    shore = []
    for i, x in enumerate(range(-50, W + 1500, 1500)):
        shore.append(c(name="p%d" % (i + 1), rect=[-2, -2, 4, 4], fill="#1d4e7a",
                       at=[x, SHORE + 10 + (8 if i % 2 else -6)]))
    lib["ui.shiwai::ShoreLine"] = {"frames": 1, "children": shore}
    lib["TambrilaAreas"] = {"frames": 1, "children": [
        c(symbol="ui.disableShapes::Disable2Bottom", name="sky", at=[-20, -20], scaleX=(W + 40) / 100.0, scaleY=4.2),
        c(symbol="ui.shiwai::ShoreLine", name="shore")]}
    lib["ui::Tambrila"] = {"frames": 1, "children": [
        c(symbol="TambrilaDayView", name="dayView"),
        c(symbol="TambrilaNightView", name="nightView"),
        c(symbol="TambrilaContainer", name="containerView"),
        c(symbol="TambrilaAreas", name="areaViews"),
        c(symbol="ui::DayNightSwitcher", name="dayNightSwitcher", at=[1760, SWITCHER_Y])]}
    import characters
    write(lib, OUT)


if __name__ == "__main__":
    main()
