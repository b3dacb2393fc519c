"""The net wait's spinner and the confirm boxes."""
from builder import art, editor
from builder.content import Text
from builder.layout import *


def spinner():
    canvas = art.Canvas(56, 56).arc(28, 28, 24, 0, 360, art.rgba(art.NIGHT, 200), 10)
    return canvas.arc(28, 28, 22, 0, 110, art.GOLD, 6).picture()


def confirm_box(*extra):
    buttons = row(button("but1", w=130), button("but2", w=130), gap=48, justify=0.5)
    box = canvas("box", panel("well", canvas("neikuang", h=150)), *extra, buttons, w=460, fills=False, skin=WINDOW, pad=14, gap=12)
    return screen(box)


def build(content):
    content.resource("res://load/output/effect.xml", editor.flipbook("001005", [spinner()], origin=(28, 28)))
    content.layout("denglu_ui/ui_tanchu.gui.xml", confirm_box())
    content.layout("denglu_ui/ui_tanchu2.gui.xml",
                   confirm_box(row(tick("checkbox1"), label("", "Do not ask again"), justify=0.5)))
    content.texts(Text.MENU, {143: "OK", 201: "Cancel"})
    content.texts(Text.WARNING, {113: "Seconds left:<p/>"})
    content.texts(Text.LOADING_RES, {16: "The server did not answer in time."})
