"""The world boss's panel over the map: the ranking of those who fight it."""
from builder import art
from builder.content import Text
from builder.layout import *

PANE = (230, 140)


def ranking(name, visible):
    # Left sideways: the panel turns the pane it uses to scroll up and down.
    return scroll(name, w=PANE[0], h=PANE[1], skin=SHADE, visible=visible, EnableScrollH=True,
                  EnableScrollV=False)


def info_layout():
    # The second pane stands clear of the transformation's button.
    board = canvas("totalcontainers", ranking("test1", True).at(0, 0), ranking("test2", False).at(0, 40),
                   w=PANE[0], h=PANE[1] + 40)
    return screen(board.pin(1, 0, -120, 76), touch=False)


def build(content):
    content.layout("fengyinzhijian/ui_sjbossi.gui.xml", info_layout())
    content.texts(Text.UTIL, {234: "{0%d}. {1%s}  {2%d}"})
