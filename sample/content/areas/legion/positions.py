"""The guild's position titles, their editor, and one member's position dialog."""
from builder import art
from builder.content import Text
from builder.layout import *

TITLED = (("1", "Leader"), ("2", "Deputy"), ("3", "Elder"), ("4", "Captain"), ("5", "Recruit"))


def titles():
    lines = (row(label("", f"Position {index + 1}", 16, art.MIST, w=120), label(name, "", 16, w=160), h=30)
             for index, (name, _) in enumerate(TITLED))
    return screen(window("Position titles", "close", *lines,
                         row(space().grow(), button("diy", "Rename", w=120)), w=360, h=None, gap=6))


def editor():
    lines = (row(label("", caption, 16, art.MIST, w=110), text_input(f"shuru{index + 1}", "", w=150), h=38)
             for index, (_, caption) in enumerate(TITLED))
    return screen(window("Rename positions", "close", *lines,
                         row(space().grow(), button("button5", "Save", w=120)), w=340, h=None, gap=6))


def position_dialog():
    lines = (row(tick(f"check{index}"), label(f"des{index}", "", 16, w=160), label(f"num{index}", "", 15, art.MIST,
                                                                                      w=80), gap=10, h=38)
             for index in range(1, 5))
    return screen(window("Position", "close", *lines,
                         row(space().grow(), button("button5", "Confirm", w=120)), w=360, h=None, gap=6))


def build(content):
    content.layout("juntuan/ui_jquanxian.gui.xml", titles())
    content.layout("juntuan/ui_guanzhi_diy.gui.xml", editor())
    content.layout("juntuan/ui_guanzhi.gui.xml", position_dialog())
    content.texts(Text.LEGION, {8: "As it is"})
