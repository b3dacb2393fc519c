"""The card flip after a cleared dungeon: twelve cards, the price of the next turn, the purse and the
countdown."""
from builder import art
from builder.content import Text
from builder.layout import *

CARD = (88, 116)
GAP = 8
ICON = 22


def purse(name, picture):
    return row(image("", picture, ICON, ICON), label(name, "0", 16, art.GOLD, w=80), gap=4, h=26)


def reward():
    cards = canvas("fanpaikuang", w=6 * CARD[0] + 5 * GAP, h=2 * CARD[1])
    cost = row(label("", "Next turn:", 16, art.MIST), image("mane", "big_picture/renwu_gold.png", ICON, ICON),
               image("mane1", "big_picture/renwu_diamond.png", ICON, ICON), label("tx1", "", 16, art.GOLD, w=150),
               gap=6, h=30)
    footer = row(cost, space().grow(), checkbox("checkbox0", "Pay diamonds without asking"), gap=10, h=34)
    top = row(label("", "Turn a card for its reward. Your team turns cards too.", 16, art.MIST).grow(),
              purse("goldshowed", "big_picture/renwu_gold.png"),
              purse("goldshowed1", "big_picture/renwu_diamond.png"), canvas("daojishi", w=90, h=90), gap=10, h=90)
    return screen(window("Reward of the clear", "close", top, cards, footer, w=760, h=460, gap=8))


def face():
    card = art.Canvas(*CARD)
    card.box(0, 0, CARD[0], CARD[1], art.SLATE, art.STEEL, 10, 3)
    return card.picture()


def build(content):
    content.layout("fuben/ui_fb_fanpai.gui.xml", reward())
    content.ui_picture("big_picture/fb3.png", face())
    content.texts(Text.MENU, {126: "Free", 300: "No turns left", 301: "You may turn at most {0%d} cards."})
    content.texts(Text.WARNING, {
        76: "No more turns",
        96: "Turn this card for {0%d} diamonds?",
        97: "The next turn opens in {0%d} s.",
        111: "A free turn is still yours. Leave the reward anyway?",
        183: "You are short of gold. Turn this card for {0%s} instead?",
        224: "Leave now and go back?",
    })
