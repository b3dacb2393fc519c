"""What a fight asks of the player: the death pop-up, and the auto-fight settings with their texts."""

from builder import art
from builder.content import Text
from builder.layout import *

DIAMOND = "fuben/diamond.png"
HOURGLASS = "fuben/hourglass.png"
FREE = "fuben/free.png"


def death_popup(content):
    content.ui_picture(DIAMOND, art.icon("◆", "#6cd4ff", 28))
    content.ui_picture(HOURGLASS, art.icon("✧", art.GOLD, 40, round_=True))
    content.ui_picture(FREE, art.caption("Free", 18, art.GREEN))
    countdown = stack(image("miao", HOURGLASS, 40, 40), image("miao1", HOURGLASS, 40, 40, visible=False),
                      w=40, h=40)
    timer = row(countdown, stack(label("miaosh", "", 18, w=70, h=40), label("miaosh1", "", 18, w=70, h=40)),
                label("", "seconds until you may rise", 15, art.MIST), gap=6)
    price = row(label("", "Rise here for", 15), stack(image("jiage", FREE, 48, 26),
                row(image("gs", DIAMOND, 28, 28), label("gs1", "", 18, art.GOLD, w=50), gap=2, visible=True)),
                space(), label("", "You hold", 15, art.MIST), image("", DIAMOND, 28, 28),
                label("diamondshowed", "", 15, w=60), gap=6)
    content.layout("fuben/ui_fuhuo.gui.xml", screen(canvas("shade", skin=SHADE), window(
        "You have fallen", "close",
        label("sharenxinxi", "", 16, w=440, h=30),
        label("mianzhantixing", "Take revenge, or rise and walk on.", 14, art.MIST, "C_C", w=440, visible=False),
        timer, canvas("biankuang", price, skin=PANEL, pad=8, w=440),
        row(label("djbz", "", 14, art.RED, w=200), label("djbz1", "", 14, art.RED, w=200)),
        row(button("b1", "Rise in town"), button("b2", "Rise here"), button("b3", "Leave", visible=False),
            button("fuchoubut", "Revenge", visible=False), gap=10, justify=0.5),
        w=480, h=None, pad=14)))
    content.texts(Text.WARNING, {
        322: "<f>You were slain by {0%s}.</f>",
        323: "<f>You were slain by {0%s}. You may take revenge.</f>",
        289: "Leave this battle? Your reward so far is kept.",
    })


def auto_fight_texts(content):
    content.texts(Text.WARNING, {
        188: "You carry no {0%s}.",
        222: "You have not enough gold to buy the potion.",
    })


def build(content):
    death_popup(content)
    auto_fight_texts(content)
