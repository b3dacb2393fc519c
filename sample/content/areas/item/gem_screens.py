"""The gem screens reached from an item's detail pop-up: compose, transformation and exchange, and the choice
of the equipment that a compose consumes. Their pickers use the manor's strip, "zhuanyuan/ui_zhuangyuan2"."""
from builder import art
from builder.content import Text
from builder.layout import *

QUESTION = "hecheng/wenhao.png"
MONTH_CARD = "hecheng/yueka.png"
NO_MATERIAL = "hecheng/none.png"
COIN = "hecheng/coin.png"
SLOT_SIZE = 56
COLUMN = 120


def gem_column(number, caption, inside=None, over=None):
    """A slot that the code fills, with the caption above it and the name and count below. What lies `over` it
    stands beside it, on top, and stays when the code empties the slot."""
    slot_canvas = canvas(f"baoshi{number}", inside, w=SLOT_SIZE, h=SLOT_SIZE, skin=SLOT, touch=True)
    return column(label("", caption, 14, art.MIST, "C_C", w=COLUMN),
                  stack(slot_canvas, over) if over else slot_canvas,
                  label(f"bsxy{number}", "", 14, anchor="C_C", w=COLUMN),
                  label(f"bssy{number}", "", 14, anchor="C_C", w=COLUMN), gap=4)


def sign(words):
    return label("", words, 24, art.GOLD, "C_C", w=28, h=SLOT_SIZE)


def count_row():
    return row(label("", "Count", 16, art.MIST), button("shuru", "1", w=90), button("zuidazhi", "Max", w=90),
               gap=10, justify=0.5)


def cost_row(*after):
    return row(label("", "Cost", 16, art.MIST), image("", COIN, 20, 20),
               label("feiyong1", "0", 16, art.GOLD, w=110), *after, gap=8, justify=0.5)


def month_card():
    return (image("yueka", MONTH_CARD, 28, 28), label("times", "0", 14, art.GOLD, w=40))


def question():
    return image("wenhao", QUESTION, SLOT_SIZE, SLOT_SIZE)


def compose_layout():
    return screen(window(
        "Compose gems", "close",
        space(h=6),
        row(gem_column(2, "Gems"), sign("+"),
            gem_column(3, "Material", image("none", NO_MATERIAL, SLOT_SIZE, SLOT_SIZE, visible=False)), sign("="),
            gem_column(1, "Makes"), gap=10, justify=0.5),
        count_row(), cost_row(*month_card()),
        row(button("hc", "Compose", w=150), justify=0.5),
        w=560, h=380, gap=14))


def transformation_layout():
    return screen(window(
        "Transform gems", "close",
        space(h=6),
        row(gem_column(2, "Gem"), sign("+"), gem_column(3, "With"), sign("+"), gem_column(4, "Material"),
            sign("="), gem_column(1, "Becomes", over=question()), gap=6, justify=0.5),
        count_row(), cost_row(*month_card()),
        row(button("hc", "Transform", w=150), justify=0.5),
        name="totalcontainers", w=660, h=380, gap=14))


def exchange_layout():
    return screen(window(
        "Exchange gems", "close",
        space(h=6),
        row(gem_column(1, "Give"), sign("→"), gem_column(2, "Take", over=question()), gap=16, justify=0.5),
        count_row(), cost_row(),
        row(button("hc", "Exchange", w=150), justify=0.5),
        name="totalcontainers", w=460, h=380, gap=14, touch=True))


def material_choice_layout():
    # The cell's inner frame is a component of its own, which the slot laid over it leaves in place.
    cell = canvas("xia1", slot("kuang", 72), w=80, h=80, skin=SLOT, pad=4, touch=True).at(10, 2)
    frame = canvas("", label("", "Which piece goes into the compose?", 16, art.GOLD, "C_C", w=400),
                   scroll("xia", cell, horizontal=True, w=400, h=84),
                   skin=PANEL, pad=12, gap=8, w=424, h=140, touch=True, fills=False)
    return screen(canvas("totalcontainers", w=SCREEN[0], h=SCREEN[1], touch=True).at(0, 0), frame.at(188, 170))


def build(content):
    content.layout("hecheng/ui_hecheng.gui.xml", compose_layout())
    content.layout("hecheng/ui_bianhuan.gui.xml", transformation_layout())
    content.layout("hecheng/ui_duihuan.gui.xml", exchange_layout())
    content.layout("wupin/ui_wupin_tan.gui.xml", material_choice_layout())
    content.ui_picture(QUESTION, art.icon("?", art.MIST, SLOT_SIZE))
    content.ui_picture(MONTH_CARD, art.month_card(28))
    content.ui_picture(NO_MATERIAL, art.icon("–", art.STEEL, SLOT_SIZE))
    content.ui_picture(COIN, art.icon("$", art.GOLD, 20, round_=True))
    # The gold coin and the diamond in the texts of prices and fees.
    content.file("txtimg/jb.png", art.icon("$", art.GOLD, 20, round_=True))
    content.file("txtimg/zsb.png", art.icon("◆", art.BLUE, 20, round_=True))
    content.texts(Text.MENU, {
        1112: "Choose what the gem becomes first.",
        1114: "You have not enough of the gem or its material.",
        1115: "This gem cannot become anything else.",
        1121: "This gem cannot be exchanged for another.",
        1122: "You have none of this gem left.",
        1123: "Choose the gem to take first.",
    })
    content.texts(Text.WARNING, {140: "You cannot compose this gem now."})
