"""The mount screen with its list and panel, and the foster, inheritance and evolve screens."""
from builder import art
from builder.content import Text
from builder.layout import *

ROW = (300, 60)
BAR = (260, 18)
BAR_LAYOUT = "zuoqi_ui/ui_zuoqi2_tiao.gui.xml"
ROWS_IN_VIEW = 5
# Attributes 1, 3, 2 and 4, as the panels list them.
ATTRIBUTES = ("Strength", "Intelligence", "Agility", "Focus")
# The foster bars run from attribute 1 to 4.
BARS = ("Strength", "Agility", "Intelligence", "Focus")
PICTURES = "big_picture/zuoqi"
COIN, DIAMOND = f"{PICTURES}/coin.png", f"{PICTURES}/diamond.png"
MOUNT_ICONS = {801: art.ORANGE, 802: art.MIST, 803: art.BLUE, 804: art.GREEN, 805: art.PURPLE, 806: art.RED,
               807: art.GOLD, 808: art.STEEL}


def mount_icon(coat):
    """The mount's head in its own coat, on a dark tile edged in the same colour."""
    canvas = art.Canvas(48, 48).box(0, 0, 48, 48, art.NIGHT, art.lighter(coat), 7, 2)
    head = [(30, 7), (36, 11), (39, 22), (40, 41), (21, 41), (23, 31), (12, 31), (7, 27), (9, 21), (19, 13),
            (26, 8)]
    canvas.polygon([(27, 9), (30, 2), (33, 9)], coat, art.darker(coat, 0.55))
    canvas.polygon(head, coat, art.darker(coat, 0.55))
    canvas.line([(31, 7), (38, 17), (41, 39)], art.darker(coat, 0.45), 4)
    return canvas.oval(19, 19, 2, fill=art.NIGHT).oval(10, 27, 1.5, fill=art.NIGHT).picture()


def mount_row():
    """The row template: the place of the first row and the size of each, and the parts that each row copies
    onto a canvas of its own. The code writes the name, level and riding mark into the text boxes as rich
    text."""
    words = column(text_box("mingzi", w=150, h=24, touch=False), text_box("dengji", w=150, h=22, touch=False),
                   gap=2)
    return canvas("leixing", row(slot("touxiang", 48), words, text_box("zhuangtai", w=64, h=24, touch=False),
                                 gap=8).at(8, 6),
                  image("xin", f"{PICTURES}/new.png", 34, 18, visible=False).at(ROW[0] - 40, 4),
                  image("xuanzhong", f"{PICTURES}/frame.png", *ROW, visible=False).at(0, 0),
                  w=ROW[0], h=ROW[1], axis=None, touch=True)


def mount_list(height=ROWS_IN_VIEW * ROW[1]):
    return canvas("wk2", scroll("k2", mount_row(), w=ROW[0] + 16, h=height),
                  image("xian", f"{PICTURES}/line.png", ROW[0], 2).at(0, ROW[1] - 1),
                  w=ROW[0] + 16, h=height, skin=PANEL)


def caption_label(words, name, w=120, size=15):
    return row(label("", words, size, art.MIST, w=96), label(name, "", size, w=w), gap=4)


def caption_canvas(words, name, w=120, size=15):
    """A caption beside the canvas in which the game writes the figure."""
    return row(label("", words, size, art.MIST, w=96), canvas(name, w=w, h=round(size * 1.4)), gap=4)


def mount_screen():
    tabs = row(toggle("button1", "Mounts", True, w=110), toggle("button2", "Pet cards", w=110), gap=4)
    model = stack(canvas("zuoqikuang", w=170, h=190, skin=PANEL),
                  canvas("shengji", w=170, h=190).at(0, 0),
                  toggle("turnleft", "<", w=34, h=34).at(4, 150), toggle("turnright", ">", w=34, h=34).at(132, 150),
                  w=170, h=190)
    experience = stack(image("", f"{PICTURES}/track.png", 200, 16),
                       canvas("expimage", image("jingyan", f"{PICTURES}/exp.png", 200, 16).at(0, 0),
                              w=200, h=16).at(0, 0), w=200, h=16)
    facts = column(row(label("", "Level", 15, art.MIST, w=50), canvas("level", w=60, h=24), gap=4),
                   canvas("name", w=220, h=30),
                   experience, canvas("exp", w=200, h=20),
                   *(caption_canvas(words, f"s{number}") for number, words in enumerate(ATTRIBUTES, 1)),
                   caption_label("Power", "shili1"), gap=4)
    actions = column(row(stack(button("b1", "Ride", w=96), button("b4", "Dismount", w=96).at(0, 0), w=96, h=38),
                         button("b2", "Train", w=96), button("b22", "Super train", w=120), gap=6),
                     row(button("b3", "Foster", w=96), button("b5", "Inherit", w=96),
                         stack(button("b8", "Evolve", w=120),
                               image("but5", f"{PICTURES}/top.png", 120, 38).at(0, 0), w=120, h=38), gap=6), gap=6)
    side = column(row(model, facts, gap=10), actions, gap=10)
    return screen(window("Mounts", "close", row(column(tabs, mount_list(), gap=6), side, gap=14)))


def foster_bar():
    pictures = (image(name, f"{PICTURES}/bar_{name}.png", *BAR).at(0, 0) for name in ("hong", "lv", "huang"))
    return screen(stack(image("", f"{PICTURES}/bar_track.png", *BAR), *pictures,
                        label("max", "", 12, w=BAR[0], h=BAR[1], anchor="C_C", outlined=True).at(0, 0),
                        w=BAR[0], h=BAR[1]), w=BAR[0], h=BAR[1], anchor="TOP_LEFT", touch=False)


def foster_mode(number, words, price_name, closed=None):
    open_button = button(f"b{number}", words, w=140)
    if closed:
        buttons = stack(open_button, button(f"hui{number}", words, skin=BUTTON_OFF, w=140).at(0, 0), w=140, h=38)
    else:
        buttons = open_button
    # The screen writes the prices and the purses into their labels as rich text.
    price = row(image("", COIN if number == 1 else DIAMOND, 20, 20), label(price_name, "", 14, w=80), gap=4)
    condition = label(closed[0], closed[1], 12, art.MIST, w=150, anchor="C_C") if closed else space(150, 17)
    badge = image(f"vip{number}", f"{PICTURES}/vip.png", 34, 18) if closed else space(34, 18)
    return column(row(badge, price, gap=6), buttons, condition, gap=4, w=170)


def foster_screen():
    def bar_row(index, words):
        change = stack(image(f"jia{index}", f"{PICTURES}/up.png", 16, 16, visible=False),
                       image(f"jiang{index}", f"{PICTURES}/down.png", 16, 16, visible=False).at(0, 0), w=16, h=16)
        return row(label("", words, 15, art.MIST, w=96), nested(f"jindu{index}", BAR_LAYOUT, *BAR), change,
                   label(f"shuzi{index}", "", 14, w=50), gap=6)

    bars = column(*(bar_row(index, words) for index, words in enumerate(BARS)), gap=10)
    modes = row(foster_mode(1, "Foster", "p1"),
                foster_mode(2, "VIP foster", "p2", ("tiaojian", "Open to VIP players")),
                foster_mode(3, "Super foster", "p3", ("tiaojian1", "Open at higher levels")), gap=10)
    purse = row(image("", COIN, 20, 20), label("shuliang", "", 14, w=90), image("", DIAMOND, 20, 20),
                label("shuangliang1", "", 14, w=90), space().grow(), button("b4", "Save", w=100), gap=6)
    body = stack(column(bars, modes, purse, gap=14), image("tsbc", None, 120, 120).pin(0.5, 0.3))
    return screen(window("Foster", "close", body, w=600, h=400))


def inherit_screen():
    def attributes(prefix, first, rich=False):
        member = (lambda name: canvas(name, w=110, h=22)) if rich else (lambda name: label(name, "", 15, w=110))
        return column(*(row(label("", words, 14, art.MIST, w=90), member(f"{prefix}{first + index}"), gap=4)
                        for index, words in enumerate(ATTRIBUTES)), gap=6)

    def side(title, name, level, panel_):
        return column(label("", title, 16, art.GOLD, w=204, anchor="C_C"), label(name, "", 18, w=204, anchor="C_C"),
                      row(label("", "Level", 14, art.MIST, w=50), canvas(level, w=60, h=24), gap=4), panel_,
                      gap=8, w=212, skin=PANEL, pad=4)

    source = side("Giving", "name", "level", attributes("s", 1))
    target = side("Receiving", "name1", "level1", attributes("s", 5, rich=True))
    modes = row(tick("checkbox5", True), label("", "Normal", 15, w=60), tick("checkbox4"), label("", "Perfect", 15, w=60),
                label("", "Cost", 15, art.MIST, w=40), image("", COIN, 20, 20), label("number", "", 15, w=80),
                space().grow(), button("bt1", "Inherit", w=110), gap=6)
    body = canvas("totalcontainers", row(source, mount_list(4 * ROW[1]), target, gap=8), modes, gap=10)
    return screen(window("Inheritance", "close", body))


def evolve_screen():
    names = row(label("zqjj1", "", 18, w=150, anchor="C_C"), label("", "→", 20, art.GOLD, w=30, anchor="C_C"),
                label("zqjj2", "", 18, w=150, anchor="C_C"), gap=6)
    materials = row(*(column(slot(str(number), 52, touch=True), label(f"cll{number}", "", 14, w=60, anchor="C_C"),
                             gap=2) for number in (1, 2)), gap=24)

    def money(words, coin, diamond, name):
        return row(label("", words, 14, art.MIST, w=80),
                   stack(image(coin, COIN, 20, 20), image(diamond, DIAMOND, 20, 20, visible=False).at(0, 0),
                         w=20, h=20), label(name, "0", 14, w=90), gap=4)

    prices = row(money("Price", "goldimage", "zuanimage", "goldshowed"),
                 money("You have", "goldimage1", "zuanimage1", "goldshowed2"), gap=12)
    return screen(window("Evolve", "close", names, materials, prices, row(button("b4", "Evolve", w=120)),
                         w=440, h=330))


def build(content):
    content.layout("zuoqi_ui/ui_zuoqi1.gui.xml", mount_screen())
    content.layout(BAR_LAYOUT, foster_bar())
    content.layout("zuoqi_ui/ui_zuoqi2.gui.xml", foster_screen())
    content.layout("zuoqi_ui/ui_zuoqi_chuancheng.gui.xml", inherit_screen())
    content.layout("zuoqi_ui/ui_zuoqi_jinsheng.gui.xml", evolve_screen())

    content.file("fonts/vip.png", art.digits(15, 22, art.GOLD))
    for number, colour in MOUNT_ICONS.items():
        content.file(f"item/{number}.png", mount_icon(colour))
    content.ui_picture(f"{PICTURES}/new.png", art.caption("NEW", 12, art.GOLD))
    content.ui_picture(f"{PICTURES}/frame.png", art.plate(*ROW, None, art.GOLD, 6, 2))
    content.ui_picture(f"{PICTURES}/line.png", art.gradient(ROW[0], 2, art.STEEL, art.STEEL))
    content.ui_picture(f"{PICTURES}/top.png", art.caption("Top grade", 16, art.GOLD))
    content.ui_picture(f"{PICTURES}/track.png", art.plate(200, 16, art.NIGHT, art.STEEL, 4))
    content.ui_picture(f"{PICTURES}/exp.png", art.gradient(200, 16, art.GREEN, art.darker(art.GREEN)))
    content.ui_picture(f"{PICTURES}/bar_track.png", art.plate(*BAR, art.NIGHT, art.STEEL, 4))
    for name, colour in (("huang", art.GOLD), ("lv", art.GREEN), ("hong", art.RED)):
        content.ui_picture(f"{PICTURES}/bar_{name}.png", art.gradient(*BAR, art.lighter(colour), colour))
    content.ui_picture(f"{PICTURES}/up.png", art.caption("▲", 12, art.GREEN))
    content.ui_picture(f"{PICTURES}/down.png", art.caption("▼", 12, art.RED))
    content.ui_picture(f"{PICTURES}/vip.png", art.caption("VIP", 12, art.GOLD))
    content.ui_picture(f"{PICTURES}/coin.png", art.disc(20, art.GOLD, art.darker(art.GOLD)))
    content.ui_picture(f"{PICTURES}/diamond.png", art.icon("◆", art.BLUE, 20, True))
    content.ui_picture("big_picture/zj1.png", art.caption("Fostered!", 28, art.GOLD))

    content.texts(Text.MENU, {
        207: "You need at least two mounts for that.",
        208: "Choose the mount that is to receive first.",
        209: "You have too little money.",
        210: "You have too few diamonds. Top up now?",
        216: "Some attributes of the receiving mount would fall. Go on?",
    })
    content.texts(Text.WARNING, {
        166: "Every attribute of this mount is at its cap.",
        172: "The new values are saved.",
        527: "Perfect inheritance is for VIP level 5 and above. Top up now?",
    })
    content.texts(Text.UTIL, {172: "Riding"})
