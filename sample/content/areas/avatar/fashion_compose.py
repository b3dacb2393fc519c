"""Composing a fashion: the compose screen, the list of materials to tick and the tip of a compose that
produced a fashion."""
from builder import art
from builder.content import Text
from builder.layout import *

SLOT_SIZE = 48
BAR = (220, 18)
MATERIAL_ROW = (500, 60)
MATERIAL_ROW_LAYOUT = "shizhuanghecheng/ui_shizhuanghecheng1_row.gui.xml"
TITLES = {"biaoti": "Fashion compose", "biaoti2": "Garment compose"}


def title_picture(name):
    return f"shizhuanghecheng/{name}.png"


def experience_bar():
    return stack(canvas("", w=BAR[0], h=BAR[1], skin=TRACK),
                 canvas("jingyan", w=BAR[0], h=BAR[1], skin=BARS["gold"]).at(0, 0),
                 label("exp", "0/0", 12, anchor="C_C", outlined=True, w=BAR[0], h=BAR[1]).at(0, 0),
                 w=BAR[0], h=BAR[1])


def fashion_column():
    return column(
        row(slot("zb", SLOT_SIZE + 8, touch=True), label("zbname1", "", 16, w=230, h=22), gap=10),
        row(label("", "Experience", 13, art.MIST, w=84), experience_bar(), gap=6),
        label("", "Attributes", 14, art.GOLD),
        canvas("nk3", w=320, h=70, skin=PANEL),
        stack(label("hectsy", "Tick other fashions: their experience raises this one.", 13, art.MIST, w=320),
              label("ywhcts", "Tick other garments: their experience raises this one.", 13, art.MIST, w=320,
                    visible=False).at(0, 0), w=320, h=20),
        gap=8, fills=False)


def material_column():
    slots = grid(6, (slot(str(number), SLOT_SIZE, touch=True) for number in range(1, 13)), gap=6)
    gains = column(row(label("", "Experience added", 13, art.MIST, w=120), label("tjy1", "0", 13, art.GOLD, w=80)),
                   row(label("", "Level", 13, art.MIST, w=120), label("tjy2", "", 13, w=200)), gap=4)
    without_next = canvas("xnk", label("", "Composing also gives", 13, art.MIST).at(0, 0),
                          scroll("knewhdgdt", slot("zb1", SLOT_SIZE), horizontal=True, w=330, h=SLOT_SIZE + 4).at(0, 22),
                          w=330, h=SLOT_SIZE + 26)
    with_next = canvas("xnk1", label("", "Leads to", 13, art.MIST).at(0, 0),
                       slot("zb5", SLOT_SIZE).at(0, 22),
                       label("", "and gives", 13, art.MIST).at(64, 0),
                       scroll("ewhdgdk", slot("zb6", SLOT_SIZE), horizontal=True, w=266, h=SLOT_SIZE + 4).at(64, 22),
                       w=330, h=SLOT_SIZE + 26, visible=False)
    highest = label("zddjtx", "This fashion is at its highest level.", 14, art.GOLD, anchor="C_C", w=330,
                    h=SLOT_SIZE + 26, visible=False)
    return column(
        canvas("dkuang", slots.at(6, 6), w=6 * SLOT_SIZE + 5 * 6 + 12, h=2 * SLOT_SIZE + 6 + 12, skin=PANEL,
               touch=True),
        gains,
        stack(without_next, with_next.at(0, 0), highest.at(0, 0), w=330, h=SLOT_SIZE + 26),
        row(space().grow(), button("jl", "Compose", w=120)),
        gap=8, fills=False)


def compose_screen():
    titles = stack(*(image(name, title_picture(name), 220, 30, visible=name == "biaoti").at(0, 0) for name in TITLES),
                   w=220, h=30)
    return screen(window("", "close", row(space().grow(), titles, space().grow()),
                         row(fashion_column(), material_column(), gap=20), w=720, h=440))


def material_row():
    return screen(canvas("", row(slot("1", SLOT_SIZE, touch=True),
                                 label("tx2", "", 15, w=180, h=22),
                                 label("", "Experience", 13, art.MIST), label("tx6", "0", 13, art.GOLD, w=60),
                                 tick("button1"), toggle("an", "Tick", w=70), gap=8).at(6, 6),
                         w=MATERIAL_ROW[0], h=MATERIAL_ROW[1], skin=PANEL),
                  w=MATERIAL_ROW[0], h=MATERIAL_ROW[1], anchor="TOP_LEFT", touch=False)


def selection_screen():
    totals = column(row(label("", "Experience ticked", 13, art.MIST, w=130), label("txxs6", "0", 13, art.GOLD, w=70),
                        label("", "To the next level", 13, art.MIST, w=120), label("tx5", "0", 13, art.GOLD, w=70)),
                    row(label("", "Level", 13, art.MIST, w=130), label("tx6", "", 13, w=300)), gap=4)
    return screen(window("Materials", "close",
                         scroll("hd", nested("1", MATERIAL_ROW_LAYOUT, *MATERIAL_ROW), w=MATERIAL_ROW[0] + 16, h=250),
                         totals, row(space().grow(), button("b1", "Save", w=110)), w=560, h=440))


def tip_screen():
    return screen(window("Compose complete", None,
                         label("", "Your fashion has been composed.", 15, anchor="C_C", fills=True),
                         row(space().grow(), slot("2", SLOT_SIZE + 8, touch=True), space().grow()),
                         row(space().grow(), button("b1", "OK", w=110), space().grow()), w=380, h=240))


def build(content):
    content.layout(MATERIAL_ROW_LAYOUT, material_row())
    content.layout("shizhuanghecheng/ui_shizhuanghecheng1.gui.xml", selection_screen())
    content.layout("shizhuanghecheng/ui_shizhuanghecheng.gui.xml", compose_screen())
    content.layout("shizhuanghecheng/ui_shizhuanghecheng2.gui.xml", tip_screen())
    for name, words in TITLES.items():
        content.ui_picture(title_picture(name), art.caption(words, 22, art.GOLD))
    content.texts(Text.WARNING, {
        266: "No more than twelve materials can be ticked.",
        267: "The ticked materials already reach the highest level.",
        277: "A precious fashion is among the materials. Compose all the same?",
        278: "This fashion is at its highest level.",
        279: "You have no fashion to use as material.",
        506: "You have no garment to use as material.",
        507: "No more than twelve garments can be ticked.",
        508: "The ticked garments already reach the highest level.",
    })
