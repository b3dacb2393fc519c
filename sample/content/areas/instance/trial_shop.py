"""The endless trial's shop: the frame of its four tabs, a tab's list of goods and the row of one of them."""
from builder import art
from builder.content import Text
from builder.layout import *

TABS = (("yj", "Potions"), ("sc", "Strength"), ("sw", "Guards"), ("qh", "Followers"))
ROW_FILE = "shilian/ui_shilian1_row.gui.xml"
ROW = (700, 88)
ICONS = {1: ("✚", art.RED), 2: ("⚔", art.ORANGE), 3: ("⚑", art.BLUE), 4: ("❖", art.GREEN), 5: ("✦", art.GOLD)}
STONE = "big_picture/shilian/stone.png"
TOP = "big_picture/shilian/manji.png"


def frame_layout():
    tabs = row(*(toggle(name, words, w=120) for name, words in TABS), gap=6)
    return screen(window("Trial shop", "close", tabs, w=760, h=460))


def tab_layout():
    rows = scroll("nrk", nested("1", ROW_FILE, *ROW), w=ROW[0] + 16, h=300)
    stones = row(label("", "Stones", 16, art.GOLD, w=70), label("sl1", w=100, outlined=True),
                 stack(label("ts1", "Strength lasts for this run only.", 15, art.MIST, w=300, visible=False),
                       label("ts2", "Guards stand until they fall.", 15, art.MIST, w=300, visible=False)), gap=8)
    return screen(canvas("totalcontainers", space(h=84), rows, stones, w=736, h=436, gap=6, fills=False), touch=False)


def row_layout():
    words = column(label("3", w=300, h=22), label("4", "", 15, w=300, h=20), label("5", "", 14, w=300, h=24), gap=2)
    price = row(label("6", "Price", 15, art.GOLD, w=46), image("9", STONE, w=22, h=22), label("10", w=60), gap=4)
    buttons = stack(button("7", "Upgrade", w=100), button("8", "Upgrade", skin=BUTTON_OFF, w=100),
                    image("manji", TOP, w=100, h=36))
    return canvas("", row(canvas("0", w=56, h=56, skin=SLOT), words, price, buttons, gap=10, pad=8, align=0.5),
                  w=ROW[0], h=ROW[1], skin=SHADE)


def build(content):
    content.layout("shilian/ui_shiliankuang.gui.xml", frame_layout())
    content.layout("shilian/ui_shilian1.gui.xml", tab_layout())
    content.layout(ROW_FILE, row_layout())
    for number, (symbol, colour) in ICONS.items():
        content.ui_picture(f"big_picture/icon/sl{number}.png", art.icon(symbol, colour, 52))
    content.ui_picture(STONE, art.icon("◆", art.BLUE, 22, round_=True))
    content.ui_picture(TOP, art.caption("Top level", 18, art.GOLD))
