"""The settlement of a caravan run: a picture for each of the two outcomes over the server's text."""
from builder import art
from builder.layout import *

TIP = (380, 90)
FOLDER = "paoshang/"


def settlement():
    pictures = stack(image("zhankuang", FOLDER + "ps_arrived.png", w=96, h=96, visible=False),
                     image("zhankuang1", FOLDER + "ps_robbed.png", w=96, h=96, visible=False), w=96, h=96)
    body = column(row(space().grow(), pictures, space().grow()),
                  canvas("jss", w=TIP[0], h=TIP[1], skin=stretched(FOLDER + "ps_paper.png")),
                  row(space().grow(), button("b4", "Done", w=140), space().grow()), gap=12, pad=8)
    return screen(window("The caravan is back", "close", body, w=TIP[0] + 60, h=TIP[1] + 244))


def build(content):
    content.layout("paoshang/ui_ps_jiesuan.gui.xml", settlement())
    content.ui_picture(FOLDER + "ps_arrived.png", art.icon("⚑", art.GREEN, 96, round_=True))
    content.ui_picture(FOLDER + "ps_robbed.png", art.icon("⚔", art.RED, 96, round_=True))
    # A light plate: the server's text is written on it in black.
    content.ui_picture(FOLDER + "ps_paper.png", art.plate(*TIP, art.PAPER, art.GOLD))
