"""The endless trial: the dialog of its two ways in, the panel over its map and the result of a run."""
from builder import art
from builder.content import Text
from builder.layout import *


def figure(caption, name):
    return row(label("", caption, 16, art.GOLD, w=170), label(name, w=90, outlined=True), gap=6)


def info_layout():
    figures = column(figure("Stones", "2"), figure("Trial left", "4"), gap=2, pad=6)
    # The panel makes its button take touches itself.
    shop = button("slsd", "Shop", w=72, h=40, touch=False)
    # At the top in the middle, as the battlefield's panel stands: at the right it would cover the HUD's mail
    # and notice icons.
    return screen(canvas("totalcontainers", row(figures, shop, gap=6), w=360, h=70, skin=SHADE).pin(0.5, 0, 0, 64),
                  touch=False)


def join_layout():
    figures = column(figure("Floors of the trial", "1"), figure("Your best floor", "2"), gap=4)
    choices = row(button("b1", "Enter", w=130), button("b2", w=190), gap=16, justify=0.5)
    return screen(window("Endless trial", "close", figures, choices, w=420, h=230))


def result_layout():
    figures = column(*(figure(caption, name) for caption, name in
                       (("Floors cleared", "2"), ("Stones gathered", "4"), ("Score", "6"), ("Rank", "8"))), gap=4)
    return screen(window("Trial over", None, figures, row(space(), button("b1", "Leave")), w=400, h=270))


def build(content):
    content.layout("shilian/ui_shilian3.gui.xml", info_layout())
    content.layout("shilian/ui_shilian4.gui.xml", join_layout())
    content.layout("shilian/ui_shilian2.gui.xml", result_layout())
    content.texts(Text.UTIL, {247: "Enter for {0%d} stones"})
