#!/usr/bin/env python3
"""Writes assets/library/stones.json: the five magic stones (each its own colour and shape, so a
child can match it to its socket on the seabed wheel) and the hiding places of the show hall, the
beach and the shop. placements(place_id) gives the hiding-place children that each place's
generator adds to its containerView. Edit it and run it again."""
import math
from artlib import c, r1, flat, write, library_path


OUT = library_path("stones.json")

# stone: colour, dark edge, shape
STONES = {
    1: ("#ef5350", "#8e1c1a", "round"),
    2: ("#ffa726", "#a35400", "triangle"),
    3: ("#66bb6a", "#1b5e20", "diamond"),
    4: ("#42a5f5", "#0d47a1", "hexagon"),
    5: ("#ab47bc", "#4a148c", "star"),
}
R = 30



def outline(shape, r=R):
    if shape == "round":
        return [(r * math.cos(a * math.pi / 12), r * math.sin(a * math.pi / 12)) for a in range(24)]
    if shape == "triangle":
        return [(0, -r * 1.1), (r * 1.05, r * 0.75), (-r * 1.05, r * 0.75)]
    if shape == "diamond":
        return [(0, -r * 1.15), (r * 0.9, 0), (0, r * 1.15), (-r * 0.9, 0)]
    if shape == "hexagon":
        return [(r * math.cos(math.pi / 3 * i), r * math.sin(math.pi / 3 * i)) for i in range(6)]
    pts = []
    for i in range(10):
        rr = r * (1.15 if i % 2 == 0 else 0.5)
        a = -math.pi / 2 + i * math.pi / 5
        pts.append((rr * math.cos(a), rr * math.sin(a)))
    return pts



def gem(n, s=1.0):
    """A stone's picture around its origin."""
    col, dark, shape = STONES[n]
    pts = outline(shape)
    return [c(polygon=flat(pts, s=s * 1.12), fill="#fffde7", alpha=0.55),
            c(polygon=flat(pts, s=s), fill=col, stroke=dark, strokeWidth=3),
            c(polygon=flat(pts, -3 * s, -4 * s, 0.55 * s), fill="#ffffff", alpha=0.35),
            c(circle=[r1(-9 * s), r1(-10 * s), r1(5 * s)], fill="#ffffff", alpha=0.9),
            c(circle=[r1(10 * s), r1(8 * s), r1(2.5 * s)], fill="#ffffff", alpha=0.7)]


def socket(n, s=1.0):
    """The empty socket of a stone on the wheel: its shape cut into the stone."""
    col, dark, shape = STONES[n]
    pts = outline(shape)
    return [c(polygon=flat(pts, s=s * 1.18), fill="#37474f", stroke="#263238", strokeWidth=3),
            c(polygon=flat(pts, s=s * 0.95), fill="none", stroke=col, strokeWidth=3, alpha=0.8)]


def twinkle(frames=24):
    """A small star that blinks now and then: something shiny is here."""
    star = [0, -16, 4, -4, 16, 0, 4, 4, 0, 16, -4, 4, -16, 0, -4, -4]
    return {"frames": frames, "children": [
        c(polygon=star, fill="#fffde7", stroke="#ffd54f", strokeWidth=2,
          scale={"from": 0.2, "to": 1.2}, alpha={"from": 0.2, "to": 1}, frames=[1, 8]),
        c(polygon=star, fill="#fffde7", stroke="#ffd54f", strokeWidth=2,
          scale={"from": 1.2, "to": 0.2}, alpha={"from": 1, "to": 0}, frames=[9, 16])]}


def stone_symbols(lib):
    for n in STONES:
        lib["ui.stone::MagicStone%d" % n] = {"frames": 1, "children": gem(n)}
    lib["StoneTwinkle"] = twinkle()


def hiding_places(lib):
    # The show hall: a basket of juggling balls with one shiny ball among them.
    lib["ui.biaoyanguan::BaoZang1"] = {"frames": 1, "children": [
        c(name="stone1", symbol="ui.stone::MagicStone1", at=[-6, -58], rotation=-12),
        c(circle=[-34, -40, 26], fill="#29b6f6", stroke="#01579b", strokeWidth=3),
        c(circle=[30, -42, 24], fill="#ffee58", stroke="#f57f17", strokeWidth=3),
        c(path="M -70 -40 L 70 -40 L 56 20 Q 0 34 -56 20 Z", fill="#a1887f", stroke="#4e342e", strokeWidth=4),
        c(path="M -62 -20 L 62 -20 M -58 0 L 58 0", fill="none", stroke="#6d4c41", strokeWidth=3),
        c(symbol="StoneTwinkle", at=[22, -80], inputOff=True)]}
    # The beach: a sand castle with a shiny window, and a sand heap under a starfish.
    lib["ui.shiwai::BaoZang1"] = {"frames": 1, "children": [
        c(name="stone2", symbol="ui.stone::MagicStone2", at=[0, -66]),
        c(path="M -80 10 L -80 -50 L -60 -50 L -60 -70 L -40 -70 L -40 -50 L 40 -50 L 40 -70 L 60 -70 L 60 -50 "
               "L 80 -50 L 80 10 Z", fill="#e9c474", stroke="#b08d3c", strokeWidth=3),
        c(path="M -24 -50 L -24 -96 L -14 -96 L -14 -110 L 14 -110 L 14 -96 L 24 -96 L 24 -50 Z",
          fill="#f4d58d", stroke="#b08d3c", strokeWidth=3),
        c(ellipse=[-13, -84, 26, 30], fill="#7a5a20", alpha=0.45),
        c(path="M -18 10 L -18 -20 Q 0 -36 18 -20 L 18 10 Z", fill="#8d6e3a"),
        c(polygon=[0, -150, 6, -110, 0, -110], fill="#e53935"),
        c(rect=[-1, -150, 2, 40], fill="#5d4037"),
        c(symbol="StoneTwinkle", at=[30, -96], inputOff=True)]}
    lib["ui.shiwai::BaoZang2"] = {"frames": 1, "children": [
        c(name="stone3", symbol="ui.stone::MagicStone3", at=[14, -26], rotation=20),
        c(path="M -90 12 Q -60 -40 0 -44 Q 60 -40 90 12 Z", fill="#e9c474", stroke="#c9a14e", strokeWidth=3),
        c(path="M -40 -10 Q -10 -28 20 -14", fill="none", stroke="#c9a14e", strokeWidth=3),
        c(polygon=flat(outline("star", 26), -38, -34), fill="#ff8a65", stroke="#bf360c", strokeWidth=3),
        c(circle=[-44, -38, 3], fill="#3e2723"), c(circle=[-32, -38, 3], fill="#3e2723"),
        c(symbol="StoneTwinkle", at=[40, -50], inputOff=True)]}
    # The shop: a flower pot with a gem among the flowers.
    lib["ui.shangdian::BaoZang1"] = {"frames": 1, "children": [
        c(path="M 0 -40 Q -10 -90 -36 -120 M 0 -40 Q 8 -100 30 -128 M 0 -40 L 0 -110", fill="none",
          stroke="#388e3c", strokeWidth=5),
        c(circle=[-36, -124, 18], fill="#f06292", stroke="#ad1457", strokeWidth=2),
        c(circle=[30, -132, 18], fill="#fff176", stroke="#f9a825", strokeWidth=2),
        c(name="stone5", symbol="ui.stone::MagicStone5", at=[0, -112]),
        c(path="M -46 -44 L 46 -44 L 34 20 L -34 20 Z", fill="#d84315", stroke="#8d2a0c", strokeWidth=4),
        c(rect=[-52, -52, 104, 14], fill="#e64a19", stroke="#8d2a0c", strokeWidth=3),
        c(symbol="StoneTwinkle", at=[26, -100], inputOff=True)]}


def seabed_place(lib):
    # The seabed: a rock with a crack in it; the sparkle stays when the stone is gone.
    lib["ui.haidi::BaoZang1"] = {"frames": 1, "children": [
        c(path="M -110 20 Q -120 -60 -60 -90 Q 0 -120 60 -86 Q 120 -56 110 20 Z", fill="#78909c", stroke="#37474f",
          strokeWidth=4),
        c(path="M -70 -40 Q -40 -70 10 -66", fill="none", stroke="#b0bec5", strokeWidth=5),
        c(path="M -30 20 Q -40 -20 -10 -40 Q 20 -34 30 20 Z", fill="#263238"),
        c(name="stone4", symbol="ui.stone::MagicStone4", at=[0, -8], rotation=-15, scale=0.8),
        c(path="M -120 20 Q -90 0 -80 20 M 70 20 Q 90 -6 110 20", fill="none", stroke="#2e7d32", strokeWidth=6),
        c(name="ani", symbol="StoneTwinkle", at=[10, -40])]}


# Where each place keeps its hiding places, in its containerView's coordinates.
SPOTS = {
    "biaoyanguan": [("ui.biaoyanguan::BaoZang1", "baoZang1", 3700, 1050)],
    "shangdian": [("ui.shangdian::BaoZang1", "baoZang1", 3600, 1030)],
    "haidi": [("ui.haidi::BaoZang1", "baoZang1", 4020, 985)],
    "outdoor": [("ui.shiwai::BaoZang1", "baoZang1", 6620, 1030), ("ui.shiwai::BaoZang2", "baoZang2", 6900, 1035)],
}


def placements(place_id):
    return [c(symbol=sym, name=name, at=[x, y]) for sym, name, x, y in SPOTS.get(place_id, [])]


def main():
    lib = {"_about": "Magic stones and their hiding places (written by assets/tools/stones.py)."}
    stone_symbols(lib)
    hiding_places(lib)
    import characters
    write(lib, OUT)


if __name__ == "__main__":
    main()
