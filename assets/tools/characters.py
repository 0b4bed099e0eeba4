#!/usr/bin/env python3
"""Writes assets/library/characters.json: the thirteen characters (SmallPerson and its parts),
the tray, the hats, glasses and garments. Edit the tables here and run it again."""
from artlib import c, write, library_path

OUT = library_path("characters.json")

# id: name, body colour, outline, shirt, head centre y, head radius, eyes y, mouth y, extra
SKINS = {
    1: ("Elephant", "#90a4ae", "#37474f", "#4fc3f7", -130, 52, -140, -98, "elephant"),
    2: ("Frog", "#43a047", "#1b5e20", "#ffeb3b", -130, 52, -140, -98, "frog"),
    3: ("Chick", "#fdd835", "#9e7c00", "#ec407a", -130, 52, -140, -98, "chick"),
    4: ("Piggy", "#f48fb1", "#a0456a", "#26c6da", -130, 52, -140, -98, "pig"),
    5: ("Mouse", "#9e9e9e", "#4a4a4a", "#ff7043", -115, 46, -140, -98, "mouse"),
    6: ("Turtle", "#26a69a", "#0d5c54", "#ffca28", -100, 38, -114, -98, "turtle"),
    7: ("Koala", "#7986cb", "#303f9f", "#aed581", -132, 48, -148, -98, "koala"),
    8: ("Giraffe", "#d4c13a", "#7a6a10", "#ba68c8", -275, 42, -287, -251, "giraffe"),
    9: ("Monkey", "#8d6e63", "#4e342e", "#4db6ac", -110, 44, -134, -98, "monkey"),
    10: ("Lion", "#ef5350", "#8e1c1a", "#ffee58", -122, 46, -134, -98, "lion"),
    11: ("Rabbit", "#fafafa", "#757575", "#ff8a65", -122, 48, -134, -98, "rabbit"),
    12: ("Penguin", "#1e88e5", "#0d3c75", "#fafafa", -130, 48, -134, -98, "penguin"),
    13: ("Unicorn", "#ab47bc", "#5a1a66", "#ffd54f", -145, 55, -170, -98, "unicorn"),
}
# The names on the plates in Chinese (simplified, traditional); in English, the first field of
# SKINS. A plate shows the animal's name alone.
NAMES_ZH = {
    1: ("大象", "大象"), 2: ("青蛙", "青蛙"), 3: ("小鸡", "小雞"), 4: ("小猪", "小豬"),
    5: ("老鼠", "老鼠"), 6: ("乌龟", "烏龜"), 7: ("考拉", "無尾熊"), 8: ("长颈鹿", "長頸鹿"),
    9: ("猴子", "猴子"), 10: ("狮子", "獅子"), 11: ("兔子", "兔子"), 12: ("企鹅", "企鵝"),
    13: ("独角兽", "獨角獸"),
}
ARM_L = (-38, -78)
ARM_R = (38, -78)
LEG_L = (-18, -32)
LEG_R = (18, -32)
CLOTHES_AT = (0, -60)
GARMENTS = 24
EMPTY_HAT = 24



def ears(kind, hy, r, col, dark):
    top = hy - r
    out = []
    if kind in ("fox", "lion", "koala", "mouse", "pig", "monkey", "elephant"):
        size = {"fox": 26, "lion": 20, "koala": 30, "mouse": 28, "pig": 20, "monkey": 18, "elephant": 31}[kind]
        dx = {"fox": 30, "lion": 36, "koala": 44, "mouse": 38, "pig": 30, "monkey": 46, "elephant": 40}[kind]
        dy = {"fox": 4, "lion": 10, "koala": 14, "mouse": 8, "pig": 4, "monkey": 38, "elephant": 36}[kind]
        for sx in (-1, 1):
            if kind == "fox" or kind == "pig":
                out.append(c(polygon=[sx * (dx - 18), top + 14, sx * (dx + 8), top - size, sx * (dx + 18), top + 20],
                             fill=col, stroke=dark))
            else:
                out.append(c(circle=[sx * dx, top + dy, size], fill=col, stroke=dark))
    if kind == "giraffe":
        for sx in (-1, 1):
            out.append(c(rect=[sx * 16 - 4, top - 34, 8, 36], fill=dark))
            out.append(c(circle=[sx * 16, top - 36, 8], fill="#6d4c41"))
    if kind == "unicorn":
        out.append(c(polygon=[-9, top + 6, 0, top - 40, 9, top + 6], fill="#fff59d", stroke="#c9a400"))
        for sx in (-1, 1):
            out.append(c(polygon=[sx * 22, top + 12, sx * 34, top - 16, sx * 44, top + 20], fill=col, stroke=dark))
    if kind == "chick":
        out.append(c(polygon=[-6, top + 2, 0, top - 18, 6, top + 2, 14, top - 12, 10, top + 4], fill="#ff9800"))
    if kind == "frog":
        for sx in (-1, 1):
            out.append(c(circle=[sx * 26, top + 8, 18], fill=col, stroke=dark))
    if kind == "rabbit":
        # long ears hanging beside the face (a lop rabbit), so a hat still sits on its head
        for sx in (-1, 1):
            out.append(c(ellipse=[sx * (r + 28) - 30, hy - 50, 60, 136], fill=col, stroke=dark))
            out.append(c(ellipse=[sx * (r + 28) - 15, hy - 34, 30, 104], fill="#f48fb1"))
    if kind == "lion":
        out.insert(0, c(circle=[0, hy, r + 20], fill="#a1521a", stroke="#5d2c0a"))
    return out


def torso_frame(skin):
    name, col, dark, shirt, hy, r, eyes, mouth, kind = SKINS[skin]
    kids = []
    kids.append(c(ellipse=[-40, -4, 80, 16], fill="#000000", alpha=0.15))
    if kind == "turtle":
        kids.append(c(ellipse=[-52, -92, 160, 78], fill="#8d6e3a", stroke="#4e3410"))
    if kind == "giraffe":
        kids.append(c(rect=[-15, hy + 20, 30, -hy - 100], fill=col, stroke=dark))
        for y in range(int(hy) + 50, -110, 40):
            kids.append(c(circle=[6 if (y // 40) % 2 else -6, y, 6], fill="#a0782a"))
    kids.append(c(ellipse=[-42, -95, 84, 72], fill=col, stroke=dark, strokeWidth=3))
    if kind == "penguin":
        kids.append(c(ellipse=[-26, -86, 52, 58], fill="#ffffff"))
    kids += ears(kind, hy, r, col, dark)
    kids.append(c(circle=[0, hy, r], fill=col, stroke=dark, strokeWidth=3))
    # muzzle / beak / snout / trunk
    if kind in ("chick", "penguin"):
        kids.append(c(polygon=[-10, mouth - 12, 10, mouth - 12, 0, mouth + 2], fill="#ff9800"))
    elif kind == "pig":
        kids.append(c(ellipse=[-14, mouth - 16, 28, 18], fill="#f06292", stroke="#a0456a"))
    elif kind == "elephant":
        kids.append(c(path="M -8 %d Q -12 %d 8 %d L 14 %d Q 0 %d 8 %d Z" % (mouth - 20, mouth + 30, mouth + 36, mouth + 28, mouth + 20, mouth - 20),
                      fill=col, stroke=dark))
    elif kind != "frog":
        kids.append(c(ellipse=[-18, mouth - 18, 36, 24], fill="#fff3e0", alpha=0.8))
    # the name plate under the feet: who is who, whatever the character wears
    kids.append(c(roundRect=[-56, 6, 112, 26, 10], fill="#ffffff", stroke=dark, strokeWidth=2,
                  label={"en": name, "zh-CN": NAMES_ZH[skin][0], "zh-TW": NAMES_ZH[skin][1]},
                  labelColor=dark, labelSize=16))
    return kids


def frames_of(per_frame, total):
    """One symbol whose frame n draws per_frame(n) (children spanning that frame only)."""
    kids = []
    for n in range(1, total + 1):
        for k in per_frame(n):
            k = dict(k)
            k["frames"] = n
            kids.append(k)
    return {"frames": total, "actions": {"1": "stop"}, "children": kids}


def arm(skin, left):
    name, col, dark, *_ = SKINS[skin]
    sx = -1 if left else 1
    return [c(path="M 0 0 L %d 37" % (sx * 24), fill="none", stroke=dark, strokeWidth=17),
            c(path="M 0 0 L %d 37" % (sx * 24), fill="none", stroke=col, strokeWidth=12),
            c(circle=[sx * 24, 37, 9], fill=col, stroke=dark)]


def leg(skin):
    name, col, dark, *_ = SKINS[skin]
    return [c(rect=[-8, 0, 16, 28], fill=col, stroke=dark), c(ellipse=[-13, 24, 26, 12], fill=dark)]


def tail(skin):
    kind = SKINS[skin][8]
    col, dark = SKINS[skin][1], SKINS[skin][2]
    if kind in ("fox", "lion", "monkey", "mouse"):
        return [c(path="M 0 0 Q 40 -10 34 -50", fill="none", stroke=col if kind != "lion" else dark, strokeWidth=10)]
    if kind == "turtle":
        return [c(polygon=[0, -6, 26, 4, 0, 8], fill=col, stroke=dark)]
    if kind == "pig":
        return [c(path="M 0 0 Q 16 -12 10 4 Q 6 12 18 6", fill="none", stroke=dark, strokeWidth=4)]
    if kind == "rabbit":
        return [c(circle=[6, -4, 13], fill=col, stroke=dark)]
    if kind == "elephant":
        return [c(path="M 0 0 Q 14 6 16 22", fill="none", stroke=dark, strokeWidth=5)]
    return []


GARMENT_LOOK = {21: ("#ff6d00", "life vest"), 22: ("#ffd600", "life vest"), 23: ("#263238", "pirate"),
                24: ("#ffc400", "royal robe")}


def garment(n):
    if 1 <= n <= 13:
        return SKINS[n][3], SKINS[n][0].lower() + "'s top"
    return GARMENT_LOOK.get(n, (None, None))


def shirt(n):
    col, label = garment(n)
    if not col:
        return []
    out = [c(roundRect=[-44, -36, 88, 64, 16], fill=col, stroke="#37474f", strokeWidth=2)]
    if n == 23:
        for y in (-24, -8, 8):
            out.append(c(rect=[-40, y, 80, 6], fill="#ffffff"))
        out.append(c(rect=[-44, 14, 88, 8], fill="#d32f2f"))
    if n in (21, 22):
        out.append(c(rect=[-6, -34, 12, 60], fill="#eceff1"))
        out.append(c(rect=[-40, -4, 80, 6], fill="#eceff1"))
    if n == 24:
        out.append(c(rect=[-44, 18, 88, 10], fill="#7b1fa2"))
    return out


def sleeve(n, left):
    col, _ = garment(n)
    if not col or n in (21, 22):
        return []
    sx = -1 if left else 1
    return [c(path="M 0 0 L %d 15" % (sx * 10), fill="none", stroke=col, strokeWidth=20)]


def shorts(n):
    col, _ = garment(n)
    if not col or n in (21, 22):
        return []
    if n == 23:
        col = "#212121"
    return [c(rect=[-11, 0, 22, 15], fill=col, stroke="#37474f", strokeWidth=1)]


def face(skin, mood):
    name, col, dark, shirt_, hy, r, eyes, mouth, kind = SKINS[skin]
    sep = 16 if r > 40 else 13
    out = []
    if mood in ("normal", "talk"):
        for sx in (-1, 1):
            out.append(c(circle=[sx * sep, eyes, 6], fill="#1a1a1a"))
            out.append(c(circle=[sx * sep + 2, eyes - 2, 2], fill="#ffffff"))
    elif mood == "happy":
        for sx in (-1, 1):
            out.append(c(path="M %d %d Q %d %d %d %d" % (sx * sep - 7, eyes + 3, sx * sep, eyes - 8, sx * sep + 7, eyes + 3),
                         fill="none", stroke="#1a1a1a", strokeWidth=3))
    else:
        for sx in (-1, 1):
            out.append(c(path="M %d %d L %d %d" % (sx * sep - 7, eyes, sx * sep + 7, eyes), fill="none", stroke="#1a1a1a",
                         strokeWidth=3))
    if kind not in ("chick", "penguin"):
        out.append(c(circle=[0, mouth - 12, 4], fill=dark))
    if mood == "normal":
        out.append(c(path="M -10 %d Q 0 %d 10 %d" % (mouth - 2, mouth + 6, mouth - 2), fill="none", stroke="#1a1a1a",
                     strokeWidth=3))
    elif mood == "happy":
        out.append(c(path="M -12 %d Q 0 %d 12 %d Z" % (mouth - 4, mouth + 14, mouth - 4), fill="#c62828",
                     stroke="#1a1a1a", strokeWidth=2))
    elif mood == "talk":
        out.append(c(ellipse=[-7, mouth - 6, 14, 12], fill="#c62828", stroke="#1a1a1a", strokeWidth=2))
    else:
        out.append(c(path="M -6 %d L 6 %d" % (mouth, mouth), fill="none", stroke="#1a1a1a", strokeWidth=2))
        out.append(c(text="z z", at=[r + 6, hy - r], size=22, bold=True, color="#3949ab"))
    return out


# Hat looks: art with its brim at y +14, drawn above the origin.
HATS = {
    1: ("cap", [c(path="M -40 14 Q -40 -34 0 -34 Q 40 -34 40 14 Z", fill="#e53935", stroke="#7f0000"),
                c(roundRect=[0, 6, 62, 10, 4], fill="#b71c1c")]),
    3: ("straw hat", [c(ellipse=[-70, 2, 140, 22], fill="#f9e08b", stroke="#a1887f"),
                      c(path="M -38 12 Q -36 -34 0 -34 Q 36 -34 38 12 Z", fill="#fbe9a7", stroke="#a1887f"),
                      c(rect=[-38, -4, 76, 10], fill="#e57373")]),
    4: ("top hat", [c(ellipse=[-56, 4, 112, 18], fill="#212121"), c(rect=[-34, -64, 68, 74], fill="#263238", stroke="#000000"),
                    c(rect=[-34, -8, 68, 10], fill="#c62828")]),
    6: ("beanie", [c(path="M -40 14 Q -40 -36 0 -36 Q 40 -36 40 14 Z", fill="#7e57c2", stroke="#4527a0"),
                   c(circle=[0, -40, 10], fill="#ffffff"), c(rect=[-42, 2, 84, 14], fill="#b39ddb")]),
    7: ("crown", [c(polygon=[-40, 14, -44, -30, -20, -6, 0, -38, 20, -6, 44, -30, 40, 14], fill="#ffd600", stroke="#c79100"),
                  c(circle=[0, -2, 6], fill="#e53935")]),
    8: ("chef hat", [c(rect=[-32, -14, 64, 28], fill="#ffffff", stroke="#9e9e9e"),
                     c(circle=[-20, -30, 22], fill="#ffffff", stroke="#9e9e9e"), c(circle=[20, -30, 22], fill="#ffffff", stroke="#9e9e9e"),
                     c(circle=[0, -44, 24], fill="#ffffff", stroke="#9e9e9e")]),
    9: ("party hat", [c(polygon=[-32, 14, 0, -70, 32, 14], fill="#29b6f6", stroke="#01579b"),
                      c(circle=[0, -72, 9], fill="#ff4081"), c(circle=[-10, -10, 5], fill="#ffeb3b"), c(circle=[10, -34, 5], fill="#ffeb3b")]),
    10: ("cowboy hat", [c(ellipse=[-72, -2, 144, 24], fill="#8d6e63", stroke="#4e342e"),
                        c(path="M -34 6 Q -38 -44 -12 -38 Q 0 -30 12 -38 Q 38 -44 34 6 Z", fill="#a1887f", stroke="#4e342e")]),
    11: ("sun hat", [c(ellipse=[-76, 0, 152, 22], fill="#ffab91", stroke="#bf360c"),
                     c(path="M -36 10 Q -34 -32 0 -32 Q 34 -32 36 10 Z", fill="#ffccbc", stroke="#bf360c"),
                     c(circle=[24, -12, 9], fill="#ffeb3b")]),
    12: ("trainer cap", [c(path="M -40 14 Q -40 -32 0 -32 Q 40 -32 40 14 Z", fill="#1565c0", stroke="#0d3c75"),
                         c(roundRect=[-64, 6, 60, 10, 4], fill="#0d47a1"), c(circle=[0, -10, 9], fill="#ffffff")]),
    13: ("flowers", [c(ellipse=[-46, 0, 92, 16], fill="#66bb6a"), c(circle=[-30, 0, 12], fill="#f06292"),
                     c(circle=[0, -6, 13], fill="#fff176"), c(circle=[30, 0, 12], fill="#4fc3f7")]),
    17: ("dino hat", [c(path="M -44 14 Q -44 -40 0 -40 Q 44 -40 44 14 Z", fill="#66bb6a", stroke="#1b5e20"),
                      c(polygon=[-24, -34, -14, -58, -4, -38, 6, -62, 16, -38, 28, -54, 32, -28], fill="#ffee58", stroke="#f9a825")]),
    18: ("unicorn horn", [c(rect=[-44, 0, 88, 12], fill="#f8bbd0", stroke="#ad1457"),
                          c(polygon=[-12, 2, 0, -64, 12, 2], fill="#fff59d", stroke="#f9a825")]),
    23: ("pirate hat", [c(path="M -64 12 Q -40 -40 0 -44 Q 40 -40 64 12 Q 0 -4 -64 12 Z", fill="#212121", stroke="#000000"),
                        c(circle=[0, -18, 10], fill="#ffffff"), c(rect=[-8, -8, 16, 4], fill="#ffffff")]),
}


def hat_look(hid):
    label, kids = HATS[hid]
    return {"frames": 1, "children": [dict(k) for k in kids]}


def scene_hat(hid):
    # A hat lying in a scene is the picture alone.
    return {"frames": 1, "children": [c(symbol="HatLook%d" % hid)]}


def glass_look():
    return {"frames": 1, "children": [
        c(circle=[-30, 12, 24], fill="#b3e5fc", stroke="#1a1a1a", strokeWidth=5, alpha=0.85),
        c(circle=[30, 12, 24], fill="#b3e5fc", stroke="#1a1a1a", strokeWidth=5, alpha=0.85),
        c(path="M -8 8 Q 0 0 8 8", fill="none", stroke="#1a1a1a", strokeWidth=5),
        ]}


def cloth_picture(n, folded):
    col, label = garment(n)
    if not col:
        col, label = "#b0bec5", "top"
    if folded:
        kids = [c(roundRect=[-18, -14, 36, 28, 5], fill=col, stroke="#37474f", strokeWidth=1),
                c(rect=[-18, -2, 36, 3], fill="#000000", alpha=0.15)]
        return kids
    kids = [c(polygon=[-16, -20, -34, -10, -28, 0, -20, -4, -20, 22, 20, 22, 20, -4, 28, 0, 34, -10, 16, -20, 8, -16, -8, -16],
              fill=col, stroke="#37474f", strokeWidth=1)]
    if n == 23:
        for y in (-8, 2, 12):
            kids.append(c(rect=[-19, y, 38, 3], fill="#ffffff"))
    return kids


def eat_clip():
    # Drawn 129 below its origin: the character's mouth (the "eat" child sits at y -227).
    return {"frames": 8, "children": [
        c(ellipse=[-11, -8, 22, 16], fill="#8e2424", stroke="#1a1a1a", strokeWidth=2, at=[0, 129],
          scaleY={"from": 1, "to": 0.3}, frames=[1, 4]),
        c(ellipse=[-11, -8, 22, 16], fill="#8e2424", stroke="#1a1a1a", strokeWidth=2, at=[0, 129],
          scaleY={"from": 0.3, "to": 1}, frames=[5, 8]),
        c(circle=[18, 124, 3], fill="#ffcc80", frames=[2, 6]),
        c(text="yum", at=[34, 110], size=16, bold=True, color="#c62828")]}


def main():
    lib = {"_about": "Generated by assets/tools/characters.py (edit it and run it again): the thirteen "
                     "characters, the tray, the hats, glasses and garments."}
    lib["PersonTorso"] = frames_of(torso_frame, 13)
    lib["PersonArmL"] = frames_of(lambda n: arm(n, True), 13)
    lib["PersonArmR"] = frames_of(lambda n: arm(n, False), 13)
    lib["PersonLeg"] = frames_of(leg, 13)
    lib["PersonTail"] = frames_of(tail, 13)
    lib["PersonBody"] = {"frames": 1, "children": [
        c(symbol="PersonTail", name="tail", at=[36, -40]),
        c(symbol="PersonLeg", name="leftLeg", at=list(LEG_L)),
        c(symbol="PersonLeg", name="rightLeg", at=list(LEG_R)),
        c(symbol="PersonTorso", name="body", at=[0, 0]),
        c(symbol="PersonArmL", name="leftArm", at=list(ARM_L)),
        c(symbol="PersonArmR", name="rightArm", at=list(ARM_R))]}
    lib["ClothesShirt"] = frames_of(shirt, GARMENTS)
    lib["ClothesSleeveL"] = frames_of(lambda n: sleeve(n, True), GARMENTS)
    lib["ClothesSleeveR"] = frames_of(lambda n: sleeve(n, False), GARMENTS)
    lib["ClothesShorts"] = frames_of(shorts, GARMENTS)
    cx, cy = CLOTHES_AT
    lib["PersonClothes"] = {"frames": 1, "children": [
        c(symbol="ClothesShorts", name="leftLeg", at=[LEG_L[0] - cx, LEG_L[1] - cy]),
        c(symbol="ClothesShorts", name="rightLeg", at=[LEG_R[0] - cx, LEG_R[1] - cy]),
        c(symbol="ClothesShirt", name="clothes", at=[0, 0]),
        c(symbol="ClothesSleeveL", name="leftArm", at=[ARM_L[0] - cx, ARM_L[1] - cy]),
        c(symbol="ClothesSleeveR", name="rightArm", at=[ARM_R[0] - cx, ARM_R[1] - cy])]}
    for mood in ("normal", "happy", "talk", "sleep"):
        lib["Face" + mood.capitalize()] = frames_of(lambda n, m=mood: face(n, m), 13)
    lib["PersonEat"] = eat_clip()
    for hid in HATS:
        lib["HatLook%d" % hid] = hat_look(hid)
    lib["PersonHat"] = {"frames": EMPTY_HAT, "actions": {"1": "stop"}, "children": [
        c(symbol="HatLook%d" % hid, frames=hid) for hid in HATS]}
    lib["GlassLook1"] = glass_look()
    lib["PersonGlasses"] = {"frames": 2, "actions": {"1": "stop"}, "children": [
        c(symbol="GlassLook1", at=[0, 48], scale=0.7, frames=1)]}
    lib["SmallPerson"] = {"frames": 1, "children": [
        c(symbol="PersonBody", name="body", at=[0, 0]),
        c(symbol="PersonClothes", name="clothes", at=list(CLOTHES_AT)),
        c(symbol="FaceNormal", name="normal"),
        c(symbol="FaceHappy", name="happy", visible=False),
        c(symbol="FaceTalk", name="talk", visible=False),
        c(symbol="FaceSleep", name="sleep", visible=False),
        c(symbol="PersonEat", name="eat", at=[1, -227], visible=False),
        c(symbol="PersonHat", name="hat"),
        c(symbol="PersonGlasses", name="glasses")]}
    # The wearables lying in the scenes look like the worn frames.
    hat_classes = {1: "Hat1", 3: "Hat3", 4: "Hat4", 6: "Hat6", 8: "Hat8", 10: "Hat10", 11: "Hat11", 12: "Hat12",
                   13: "Hat13", 23: "Hat23"}
    for hid, cls in hat_classes.items():
        lib["ui.hats::" + cls] = scene_hat(hid)
    for cls, hid in (("ModelHat1", 7), ("ModelHat2", 8), ("ModelHat3", 9), ("HatKongLong", 17), ("HatDuJiaoShou", 18)):
        lib["ui.hats::" + cls] = scene_hat(hid)
    lib["ui.hats::Glass1"] = {"frames": 1, "children": [
        c(symbol="GlassLook1")]}
    lib["ui.clothesstore::Cloth"] = {"frames": GARMENTS, "actions": {"1": "stop"}}
    lib["Cloth_Expanded"] = frames_of(lambda n: cloth_picture(n, False), GARMENTS)
    lib["Cloth_Folded"] = frames_of(lambda n: cloth_picture(n, True), GARMENTS)
    # The tray: a shelf along the bottom of the screen, its row and its open/close tab.
    lib["ui::PersonPanel"] = {"frames": 1, "children": [
        c(roundRect=[-1400, -150, 4000, 230, 40], fill="#ffe0b2", stroke="#8d6e63", strokeWidth=6),
        c(rect=[-1400, -40, 4000, 10], fill="#d7a86e"),
        c(symbol="PersonPanelList", name="personList", at=[0, -394]),
        c(symbol="PersonPanelBtn", name="btn", at=[-1085, -188])]}
    lib["PersonPanelList"] = {"frames": 1}
    lib["PersonPanelBtn"] = {"frames": 2, "actions": {"1": "stop"}, "children": [
        c(roundRect=[-80, -36, 160, 72, 24], fill="#ff8a65", stroke="#bf360c", strokeWidth=5,
          label={"en": "friends", "zh-CN": "朋友", "zh-TW": "朋友"}, labelColor="#ffffff", labelSize=24, frames=1),
        c(polygon=[-12, -24, 12, -24, 0, -34], fill="#ffffff", frames=1),
        c(roundRect=[-80, -36, 160, 72, 24], fill="#4db6ac", stroke="#00695c", strokeWidth=5,
          label={"en": "close", "zh-CN": "收起", "zh-TW": "收起"}, labelColor="#ffffff", labelSize=24, frames=2),
        c(polygon=[-12, 24, 12, 24, 0, 34], fill="#ffffff", frames=2)]}
    write(lib, OUT)




if __name__ == "__main__":
    main()
