"""The shared message box. It lies in the assets, because it is needed before any package is there."""
from builder import art
from builder.layout import *


def build(content):
    def answer(name):
        return button(name, w=120, visible=False)

    box = canvas("box",
                 label("title", "", 20, art.GOLD, "C_C", h=28, fills=True),
                 panel("neikuang_di", canvas("neikuang").grow()).grow(),
                 stack(row(answer("msgbox_leftbtn"), answer("msgbox_rightbtn"), gap=60, justify=0.5),
                       answer("msgbox_centerbtn")),
                 w=440, h=260, fills=False, skin=WINDOW, pad=14)
    content.layout("res://ui_messageBox.gui.xml", screen(box))
