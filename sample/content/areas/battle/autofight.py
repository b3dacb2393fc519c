"""The auto-fight settings and the pick-up settings that they open."""

from builder import art
from builder.content import Text
from builder.layout import *

ALLOWED = "guaji/allowed.png"
LOCKED = "guaji/locked.png"
VIP = "guaji/vip.png"


def privilege(allowed, *denied):
    """A tick where the privilege is there, a lock and the words of the missing one where it is not."""
    return stack(image(allowed, ALLOWED, 24, 24),
                 row(image(denied[0], LOCKED, 24, 24, visible=False), image(denied[1], VIP, 40, 24, visible=False),
                     gap=2), w=70, h=24)


def potion(number, words):
    return row(slot(f"xiala{number}", 56, touch=True), label("", words, 16), label(f"textbox{number}", "50", 16, art.GOLD, "C_C",
               w=44, touch=True, skin=FIELD), label("", "%", 16), gap=8)


def setting(name, words, *extra):
    return row(tick(name), label("", words, 16, w=150), *extra, gap=6)


def settings_screen(content):
    left = column(potion(1, "Drink health below"), potion(2, "Drink mana below"),
                  setting("button3", "Buy potions", privilege("gn2", "gn1", "sm1")),
                  setting("button8", "Use the soul skill", privilege("gn9", "gn8", "sm3")), gap=10)
    right = column(setting("button4", "Fight other players"), setting("button5", "Accept the team"),
                   setting("button6", "Answer death alone"), setting("button7", "Auto-reply"),
                   text_input("kuang", "I am fighting.", w=230), setting("button9", "Save the fight"), gap=8)
    choice = canvas("kw1", panel("", label("", "Choose a potion", 16, art.GOLD),
                                 scroll("xia", canvas("xia1", w=64, h=64, skin=SLOT, touch=True), horizontal=True,
                                        w=420, h=72), w=440), skin=SHADE, visible=False, touch=True)
    content.layout("guaji/ui_fuzhubaohu.gui.xml", screen(stack(window(
        "Auto-fight", "close", row(left, right, gap=24),
        row(button("sqsz", "Pick-up"), toggle("kqgj", "Start"), gap=16, justify=0.5),
        w=620, h=None, pad=14), choice)))
    content.texts(Text.WARNING, {
        317: "Buying potions on the way needs a privilege. Recharge now?",
        318: "Auto-fight with the soul skill needs a privilege. Recharge now?",
    })
    content.texts(Text.MENU, {
        221: "Exchange", 222: "Later",
        223: "A better health potion suits your level. Choose it now?",
    })


def pickup_screen(content):
    def quality(number, words, colour, decompose_tag, lock):
        allowed, *denied = lock
        return row(tick(f"button{number}"), label("", f"Pick up {words}", 16, colour, w=150),
                   tick(f"button{number + 2}", userTag=decompose_tag), label("", f"Decompose {words}", 16, colour,
                   w=170), privilege(allowed, *denied), gap=6)

    content.layout("guaji/ui_fuzhubaohu_xuan.gui.xml", screen(window(
        "Pick-up", "close", quality(1, "white", art.PAPER, 1, ("t3", "t31", "t32")),
        quality(2, "blue", "#6cc8ff", 3, ("t4", "t41", "t42")), w=560, h=None, pad=14)))
    content.texts(Text.WARNING, {
        400: "Decomposing needs VIP level {0%d}. Recharge now?",
        401: "White equipment will no longer be picked up. Decompose it?",
        402: "Blue equipment will no longer be picked up. Decompose it?",
        403: "White equipment will no longer be decomposed. Pick it up?",
        404: "Blue equipment will no longer be decomposed. Pick it up?",
    })


def build(content):
    content.ui_picture(ALLOWED, art.icon("✓", art.GREEN, 24, round_=True))
    content.ui_picture(LOCKED, art.icon("✕", art.RED, 24, round_=True))
    content.ui_picture(VIP, art.caption("VIP", 14, art.GOLD))
    settings_screen(content)
    pickup_screen(content)
