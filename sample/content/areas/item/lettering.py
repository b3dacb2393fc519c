"""Engraving a short text on a piece of equipment."""
from builder import art
from builder.content import Text
from builder.layout import *


def build(content):
    piece = row(slot("equipname", 64, touch=True), label("zbname", "", w=300, h=30), gap=12)
    field = stack(text_input("sr", w=360, h=40),
                  label("xgts", "Up to six letters", 15, art.MIST, w=330, h=40, anchor="L_C").at(12, 0),
                  w=360, h=40)
    content.layout("wupin/ui_zhuangbeikezi.gui.xml", screen(window(
        "Engraving", "close",
        piece,
        label("", "Engrave these words on it:", 15, art.MIST, w=360),
        field,
        row(button("button1", "Engrave", w=140), justify=0.5),
        w=440, h=330, gap=14)))
    content.texts(Text.MENU, {
        1106: "Write the words to engrave first.",
        1107: "The words are engraved.",
    })
