"""The guild's declaration: its text with the hint that shows while it is empty, and its count below."""
from builder import art
from builder.layout import *

HINT = "juntuan/declaration_hint.png"
AREA = (460, 230)


def declaration():
    area = canvas("nrk", label("2", "", 15, w=120, h=24).at(AREA[0] - 130, AREA[1] - 30),
                  w=AREA[0], h=AREA[1], skin=PANEL, axis=None)
    hint = image("shuoming", w=AREA[0], h=60, skin=centred(HINT), touch=False)
    return screen(window(
        "Guild declaration", "close",
        stack(area, hint.at(0, 20), text_input("srwz", "", w=10, h=10, visible=False).at(0, 0), w=AREA[0], h=AREA[1]),
        row(label("", "What the guild stands for, in 200 characters.", 15, art.MIST, w=330), space().grow(),
            button("qd", "Save", w=110)),
        w=520, h=370, gap=10))


def build(content):
    content.layout("juntuan/ui_juntuan5.gui.xml", declaration())
    content.ui_picture(HINT, art.caption("Tap to write what your guild stands for", 16, art.MIST))
    content.ini("legion.ini", {"Legion": {119: "The declaration is saved."}})
