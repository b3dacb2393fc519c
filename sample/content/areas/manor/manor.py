"""The manor: ten fields with their locks, crops and insects, the own figures, the friends beside it, the
seed strip, and the animations of growing, watering, ploughing and the insect game."""
from builder import art, sound
from builder.art import Canvas, darker, lighter
from builder.content import Text
from builder.editor import Images, Sprite, flipbook
from builder.layout import *

FOLDER = "big_picture/zhuangyuan/"
FIELD_W, FIELD_H, FIELD_GAP = 104, 140, 6
# The first column stands a little in from the window's edge, so that what floats up centred on a field of
# it, as its time cut, stays on the screen.
AREA = (20, 76, 5 * FIELD_W + 4 * FIELD_GAP, 2 * FIELD_H + FIELD_GAP)
SIDE = (584, 52, 204, 340)
SOIL, DARK_SOIL = "#7a5230", "#4e331d"
# The crops: their sprite number, colour of leaf and of fruit; each has a seedling, a young and a ripe look.
CROPS = {1: ("#8fc45a", art.GOLD), 2: ("#5f9e46", art.ORANGE), 3: ("#6cb86a", "#e05a8a")}
INSECTS = {1: ("#6b8f2a", "#2b3a12"), 2: ("#c9473f", "#3a1210"), 3: (art.PURPLE, "#24123a")}


def soil():
    canvas = Canvas(FIELD_W, FIELD_H).box(0, 0, FIELD_W, FIELD_H, SOIL, DARK_SOIL, 10, 2)
    for row in range(5):
        canvas.line([(10, 24 + row * 24), (FIELD_W - 10, 24 + row * 24)], DARK_SOIL, 2)
    return canvas.picture()


def lock():
    canvas = Canvas(FIELD_W, FIELD_H).box(0, 0, FIELD_W, FIELD_H, art.rgba(art.NIGHT, 0.72), art.STEEL, 10, 2)
    canvas.box(38, 46, 28, 22, art.MIST, art.NIGHT, 4).arc(52, 46, 10, 180, 360, art.MIST, 4)
    return canvas.picture()


def sign(words, colour):
    return Canvas(FIELD_W - 12, 26).box(0, 0, FIELD_W - 12, 26, colour, art.GOLD, 6).text(
        (FIELD_W - 12) / 2, 13, words, 14, art.PAPER).picture()


def plant(leaf, fruit, stage, sway):
    """A crop of the stage 0 (seedling) to 2 (ripe), leaning by `sway`."""
    size = 120
    canvas = Canvas(size, size)
    height = (30, 58, 80)[stage]
    top = (60 + sway, 100 - height)
    canvas.line([(60, 104), top], darker(leaf, 0.4), 4)
    for side in (-1, 1):
        for step in range(stage + 1):
            y = 100 - height * (0.35 + 0.25 * step)
            canvas.oval(60 + sway * (y / 100) + side * 13, y, 13, 6, leaf, darker(leaf, 0.4))
    if stage == 2:
        canvas.oval(top[0], top[1], 12, None, fruit, darker(fruit, 0.4), 2)
    return canvas.picture()


def crop_sprite(number):
    leaf, fruit = CROPS[number]
    stages = [[plant(leaf, fruit, stage, sway) for sway in (0, 4, 0, -4, 0)] for stage in range(3)]
    return flipbook(f"zhiwu{number}", *stages)


def hand(step):
    canvas = Canvas(64, 64)
    y = 8 + step * 3
    canvas.box(26, y + 14, 16, 26, art.PAPER, art.NIGHT, 6, 2).box(28, y, 9, 22, art.PAPER, art.NIGHT, 4, 2)
    return canvas.picture()


def drops(step):
    canvas = Canvas(60, 70)
    for index in range(3):
        y = 10 + ((step * 12 + index * 20) % 56)
        canvas.oval(16 + index * 14, y, 4, 7, "#6fb6ff", "#1f5fa8")
    return canvas.picture()


def smoke(step):
    canvas = Canvas(56, 56)
    for index in range(3):
        canvas.oval(16 + index * 12, 44 - step * 6 - index * 8, 7 + index * 2, None, art.rgba(art.MIST, 0.7))
    return canvas.picture()


def plough(step):
    canvas = Canvas(90, 90)
    for index in range(step + 1):
        canvas.line([(10, 20 + index * 18), (80, 20 + index * 18)], DARK_SOIL, 5)
    return canvas.picture()


def banner(words, colour, step):
    size = 22 + step * 4
    width = art.text_width(words, size, True) + 40
    return Canvas(width, 70).box(0, 8, width, 54, art.rgba(art.NIGHT, 0.8), colour, 12, 3).text(
        width / 2, 35, words, size, colour, art.NIGHT).picture()


def insect(body, edge, size=60):
    canvas = Canvas(size, size)
    for side in (-1, 1):
        for leg in range(3):
            canvas.line([(size / 2, 22 + leg * 8), (size / 2 + side * 22, 16 + leg * 12)], edge, 2)
    canvas.oval(size / 2, size / 2 + 2, 14, 18, body, edge, 2).oval(size / 2, 14, 8, None, edge)
    return canvas.picture()


def field(number, x, y):
    """A field's canvas and everything that carries its number; the touch area lies on top."""
    n = str(number)
    condition = (label(n * 3, "", 13, art.GOLD, "C_C", w=FIELD_W - 12, h=40, visible=False).at(6, 92)
                 if number <= 7 else image(n * 3, f"{FOLDER}vip.png", w=FIELD_W - 12, h=26,
                                           visible=False).at(6, 100))
    return canvas(n,
                  image(n * 2, f"{FOLDER}lock.png", w=FIELD_W, h=FIELD_H).at(0, 0),
                  condition,
                  label(f"w{n * 3}", "", 14, art.PAPER, "C_C", outlined=True, w=FIELD_W, h=20,
                        visible=False).at(0, 4),
                  label(f"w{n * 2}", "", 13, art.PAPER, "C_C", outlined=True, w=FIELD_W, h=20,
                        visible=False).at(0, FIELD_H - 24),
                  image(f"cz{n}", None, w=60, h=60, visible=False).at((FIELD_W - 60) / 2, (FIELD_H - 60) / 2),
                  hotspot(f"t{n}", w=FIELD_W, h=FIELD_H, userTag=number).at(0, 0),
                  w=FIELD_W, h=FIELD_H).at(x, y)


def fields():
    members = []
    for index in range(10):
        x, y = (index % 5) * (FIELD_W + FIELD_GAP), (index // 5) * (FIELD_H + FIELD_GAP)
        members.append(image(f"d{index + 1}", f"{FOLDER}soil.png", w=FIELD_W, h=FIELD_H).at(x, y))
    for index in range(10):
        members.append(field(index + 1, (index % 5) * (FIELD_W + FIELD_GAP), (index // 5) * (FIELD_H + FIELD_GAP)))
    x, y, w, h = AREA
    return canvas("zhuangyuan ", *members, w=w, h=h, axis=None).at(x, y)


def header():
    return [
        label("name", "Manor", 20, art.GOLD, outlined=True, w=200, h=28).at(16, 10),
        label("level", "Lv.1", 16, art.PAPER, w=60, h=24).at(176, 36),
        label("expshow", "0/0", 14, art.PAPER, "C_C", w=140, h=20).at(237, 10),
        canvas("", w=140, h=10, skin=Skin("theme/track.png", clip=3)).at(237, 34),
        canvas("tutiao", w=140, h=10, skin=Skin("theme/bar_green.png", "IMAGE_STYLE_BACK_4")).at(237, 34),
        label("shouyi", "Yield +0%", 16, art.PAPER, w=130, h=24).at(390, 10),
        label("hyname", "", 18, art.GOLD, outlined=True, w=160, h=24, visible=False).at(16, 46),
        label("hylevel", "", 16, art.PAPER, w=60, h=24, visible=False).at(390, 40),
        # The bottles stay in sight on a friend's manor, which hides the score's canvas.
        image("yj1", f"{FOLDER}bottle.png", w=26, h=26).at(530, 10),
        label("csxs1", "x0", 16, art.PAPER, w=44, h=24).at(558, 11),
        image("hfsj1", f"{FOLDER}clock.png", w=22, h=22).at(604, 12),
        label("jtsj", "0:0:0", 16, art.PAPER, w=70, h=24).at(628, 11),
        canvas("zck",
               label("xxxsts", "Score", 18, art.GOLD, w=60, h=26, visible=False).at(0, 4),
               label("xxxs", "0", 20, art.PAPER, outlined=True, w=80, h=26, visible=False).at(64, 4),
               w=170, h=34, axis=None).at(530, 6),
        close_button("close").at(756, 6),
    ]


def friend_panel():
    x, y, w, h = SIDE
    # The screen hides the template; its copies, the rows, are as shown as it is here.
    row_template = canvas("f1",
                          tick("xz").at(4, 2),
                          label("h1", "", 16, art.PAPER, w=120, h=32).at(40, 2),
                          image("f11", f"{FOLDER}drop.png", w=24, h=24, visible=False).at(166, 6),
                          w=w - 16, h=36, skin=SHADE)
    return canvas("hykb",
                  label("", "Friends", 18, art.GOLD, "C_C", w=w - 16, h=26).at(8, 6),
                  scroll("hygd", h=h - 96, w=w - 16).at(8, 36),
                  canvas("hyhcsm", w=w - 16, h=h - 96, skin=Skin(colour=art.PAPER), visible=False).at(8, 36),
                  row_template.at(8, 36),
                  button("tjhybut", "Add friends", w=w - 16).at(8, h - 52),
                  w=w, h=h, skin=PANEL, axis=None).at(x, y)


def game_panel():
    x, y, w, h = SIDE
    return canvas("zckb",
                  label("", "Insect hunt", 18, art.GOLD, "C_C", w=w - 16, h=26).at(8, 6),
                  canvas("gzztsk", w=w - 16, h=h - 96, skin=Skin(colour=art.PAPER)).at(8, 36),
                  button("zcz1", "Leave", w=w - 16).at(8, h - 52),
                  w=w, h=h, skin=PANEL, visible=False, axis=None).at(x, y)


def buttons():
    names = (("button1", "Plant all"), ("button2", "Harvest all"), ("button3", "Water all"),
             ("back", "My manor"), ("zcz", "Insect hunt"))
    placed, x = [], 12
    for name, words in names:
        shown = name not in ("button3", "back")
        placed.append(button(name, words, w=108, visible=shown).at(x, 420))
        x += 116
    return placed


def manor_screen():
    x, y, w, h = AREA
    stage = canvas("dh11", w=320, h=200, visible=False).at(x + (w - 320) / 2, y + (h - 200) / 2)
    board = canvas("board", *header(), fields(), friend_panel(), game_panel(), *buttons(), stage,
                   w=800, h=480, skin=WINDOW, axis=None)
    return screen(board)


def seed_strip():
    # The gem pickers share it, and move its frame "fw" when they open.
    return screen(window("Choose one", "total", scroll("zz", horizontal=True, w=420, h=72), name="fw", w=460,
                         h=140))


def animations(content):
    content.resource("uieffect/manor/zhiwu.xml", *(crop_sprite(number) for number in CROPS))
    content.resource("uieffect/manor/yan.xml",
                     flipbook("yan", [smoke(0)], [smoke(step) for step in range(4)]))
    content.resource("uieffect/manor/zhuangyuan.xml", flipbook("gengtian", [plough(step) for step in range(4)]),
                     flipbook("jiaoshui", [drops(step) for step in range(6)]))
    content.resource("uieffect/uieffect_000001/output/uieffect.xml",
                     flipbook("000001", [hand(step) for step in (0, 1, 2, 3, 2, 1)]))
    # Both sprites are named "gif"; their pictures are kept apart by the names of their sets.
    content.resource("uieffect/manor/game/kaishi.xml", Sprite("gif", Images("kaishi")).animate(
        [banner("Catch the insects!", art.GOLD, step) for step in range(6)]))
    content.resource("uieffect/manor/game/youxijieshu.xml", Sprite("gif", Images("youxijieshu")).animate(
        [banner("Time is up!", art.RED, step) for step in range(6)]))
    content.resource("uieffect/manor/game/effect.xml",
                     flipbook("000257", art.ripple(40, art.RED, 6)))


def pictures(content):
    content.ui_picture(f"{FOLDER}soil.png", soil())
    content.ui_picture(f"{FOLDER}lock.png", lock())
    content.ui_picture(f"{FOLDER}vip.png", sign("VIP only", art.PURPLE))
    content.ui_picture(f"{FOLDER}bottle.png", art.icon("⚗", art.BLUE, 26, round_=True))
    content.ui_picture(f"{FOLDER}clock.png", art.icon("◷", art.STEEL, 22, round_=True))
    content.ui_picture(f"{FOLDER}drop.png", art.icon("✿", "#3f9fc9", 24, round_=True))
    for number, (body, edge) in INSECTS.items():
        content.ui_picture(f"big_picture/chongzi_{number}.png", insect(body, edge))


def build(content):
    pictures(content)
    animations(content)
    content.layout("zhuanyuan/ui_zhuangyuan1.gui.xml", manor_screen())
    content.layout("zhuanyuan/ui_zhuangyuan2.gui.xml", seed_strip())
    content.file("sound/ogg/manorharvest.mp3", sound.tune("C5 E5 G5 C6"))
    content.file("sound/ogg/killInsect.mp3", sound.noise(0.08, 0.4))
    content.texts(Text.MANOR, {
        1: "Yield", 2: "Ripe", 3: "No field is free for planting.", 4: "You have no seeds.",
        14: "Exp +", 15: "-", 20: "h ", 21: "min ", 22: "s",
        23: "You caught insects worth {0%d} points: your crops grow {1%.0f} minutes faster.",
        24: "You caught no insects this time.",
        25: "You can look for new friends again in {0%s}."})
    content.texts(Text.NPC_MENU, {33: "Previous page", 34: "Next page"})
