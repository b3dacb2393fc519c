"""The evolution page of one pet card: the card now and as it will be side by side, the material cards the
evolution takes, five slots for them and the confirmation."""
from builder import art, sound
from builder.content import Text
from builder.editor import flipbook
from builder.layout import *

CARD = (250, 236)


def side(prefix, names, empty_text):
    slot_name, name, tag, level = names
    facts = column(slot(slot_name, 72, touch=True), label(name, "", 20, w=220, anchor="C_C"),
                   label(tag, "", 14, w=220, anchor="C_C"),
                   row(label("", "Level", 14, art.MIST, w=60), label(level, "", 15, w=140), gap=6), gap=8)
    shown = canvas(prefix, facts, w=CARD[0], h=CARD[1], touch=True, visible=False, pad=12)
    empty = canvas(f"{prefix}no", label("", empty_text, 16, art.MIST, w=200, anchor="C_C"),
                   w=CARD[0], h=CARD[1], touch=True, justify=0.5)
    return stack(canvas("", w=CARD[0], h=CARD[1], skin=PANEL), empty.at(0, 0), shown.at(0, 0),
                 w=CARD[0], h=CARD[1])


def materials():
    slots = row(*[slot(str(number), 64, touch=True) for number in range(1, 6)], gap=12)
    # The page shows one of the two itself: the idle one until the materials are chosen.
    buttons = stack(button("b1", "Evolve", w=140, visible=False),
                    button("b2", "Evolve", w=140, skin=BUTTON_OFF, visible=False).at(0, 0), w=140, h=38)
    return column(row(label("", "Takes", 14, art.MIST, w=60), label("tx5", "", 15, w=240), gap=6), slots, buttons,
                  gap=10)


def build(content):
    now = side("cw", ("11", "tx1", "xl1", "tx2"), "No card chosen")
    after = side("cw1", ("22", "tx3", "xl2", "tx4"), "Its next form")
    arrow = label("", "➜", 36, art.GOLD, w=50, anchor="C_C")
    content.layout("zhaohuan/ui_zhaohuan5.gui.xml", screen(window(
        "Evolution", "close", column(row(now, arrow, after, gap=16, justify=0.5), materials(), gap=14, align=0.5),
        w=700, h=470)))
    rays = [art.icon("✦", art.mix(art.PURPLE, art.WHITE, share), 56,
                     round_=True) for share in (0, 0.3, 0.6, 0.9)]
    content.resource("uieffect/chongwu/lvup2.zip/output/leup.xml", flipbook("gif", rays))
    content.file("res://sound/ogg/jinhua.mp3", sound.tune("C5 E5 G5 B5 D6", 0.08))
    content.texts(Text.UTIL, {226: "Choose the card to evolve first."})
