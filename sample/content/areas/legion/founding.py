"""Founding a guild: its cost, the player's gold and the name, with the hint that shows while it is empty and
the server's refusal below it; and the fanfare of a guild founded."""
from builder import art, sound
from builder.content import Text
from builder.layout import *

HINT = "juntuan/name_hint.png"


def founding():
    name = stack(text_input("mingzi", "", w=260, h=40), image("tishi2", w=260, h=40, skin=centred(HINT), touch=False),
                 w=260, h=40)
    return screen(window(
        "Found a guild", "close",
        row(label("", "Name", 17, art.MIST, w=110), name, gap=8),
        label("1", "Up to six letters.", 15, art.MIST, w=380),
        label("tishi", "", 16, art.RED, w=380),
        row(label("", "Cost", 17, art.MIST, w=110), label("jine", "0", 17, art.GOLD, w=120), gap=8),
        row(label("", "Your gold", 17, art.MIST, w=110), label("jine1", "0", 17, w=120), gap=8),
        row(space().grow(), button("qd", "Found", w=130)),
        w=440, h=330, gap=10))


def build(content):
    content.layout("juntuan/ui_juntuan4.gui.xml", founding())
    content.ui_picture(HINT, art.caption("Tap to name your guild", 16, art.MIST))
    content.ini("legion.ini", {"Legion": {118: "Your guild is founded!"}})
    content.file("res://sound/ogg/LegionCreate.mp3", sound.tune("C5 E5 G5 C6 G5 C6", 0.1))
