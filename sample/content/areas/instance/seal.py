"""The seal battle's panel over the map: the player's score and rank and the camp's standing."""
from builder import art
from builder.content import Text
from builder.layout import *


def info_layout():
    # Below the mail button, where the world boss's ranking stands too.
    figures = column(row(label("text0", "Score", 15, art.GOLD, w=60), label("text1", w=120, outlined=True)),
                     label("text2", w=190, outlined=True), label("text4", w=190, outlined=True), gap=2, pad=6)
    return screen(canvas("totalcontainers", figures, w=210, h=90, skin=SHADE).pin(1, 0, -120, 116), touch=False)


def build(content):
    content.layout("fengyinzhijian/ui_fengyin_xinxi.gui.xml", info_layout())
    content.texts(Text.UTIL, {211: "Your rank: {0%d}", 212: "Your camp leads by {0%d}",
                              213: "Your camp trails by {0%d}", 216: "The camps are even"})
