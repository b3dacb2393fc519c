"""The card flip after a cleared dungeon: twelve cards, the price of the next turn, the purse and the
countdown."""
from builder import art
from builder.content import Text
from builder.layout import *

from areas._cards import CARD, card_face

# Each card stands in a place this much larger than its picture, so that neighbouring cards stand apart.
SPACING = (6, 3)
ICON = 22
COUNTDOWN = 90


def purse(name, picture):
    return row(image("", picture, ICON, ICON), label(name, "0", 16, art.GOLD, w=80), gap=4, h=26)


def reward():
    # The code splits the table into two rows of six places.
    cards = canvas("fanpaikuang", w=6 * (CARD[0] + SPACING[0]), h=2 * (CARD[1] + SPACING[1]))
    cost = row(label("", "Next turn:", 16, art.MIST), image("mane", "big_picture/renwu_gold.png", ICON, ICON),
               image("mane1", "big_picture/renwu_diamond.png", ICON, ICON), label("tx1", "", 16, art.GOLD, w=130),
               gap=6, h=30)
    purses = row(purse("goldshowed", "big_picture/renwu_gold.png"),
                 purse("goldshowed1", "big_picture/renwu_diamond.png"), cost, gap=16, h=34)
    ticks = row(label("", "Your team turns cards too.", 16, art.MIST), space().grow(),
                checkbox("checkbox0", "Pay diamonds without asking"), gap=10, h=34)
    footer = row(column(purses, ticks, gap=6).grow(), canvas("daojishi", w=COUNTDOWN, h=COUNTDOWN), gap=10,
                 h=COUNTDOWN)
    return screen(window("Reward of the clear", "close", cards, footer, w=780, h=476, gap=4, pad=8))


def build(content):
    content.layout("fuben/ui_fb_fanpai.gui.xml", reward())
    content.ui_picture("big_picture/fb3.png", card_face(art.STEEL))
    content.texts(Text.MENU, {126: "Free", 300: "No turns left", 301: "You may turn at most {0%d} cards."})
    content.texts(Text.WARNING, {
        76: "No more turns",
        96: "Turn this card for {0%d} diamonds?",
        97: "The next turn opens in {0%d} s.",
        111: "A free turn is still yours. Leave the reward anyway?",
        183: "You are short of gold. Turn this card for {0%s} instead?",
        224: "Leave now and go back?",
    })
