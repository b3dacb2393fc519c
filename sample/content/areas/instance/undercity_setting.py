"""The dungeon's setting before a start: its normal and challenge patterns, their targets and rewards, and a
friend's name."""
from builder import art
from builder.content import Text
from builder.layout import *

TARGET = 72
SLOT_SIZE = 52
MARK = 20
# The targets that the stand-in server names, with their letters.
TARGETS = {11: ("I", art.GREEN), 12: ("II", art.BLUE), 13: ("III", art.PURPLE), 21: ("★", art.GOLD)}
PICTURES = "big_picture/event"


def rewards(name, caption, picture, slots):
    return canvas(name, row(image(picture, f"{PICTURES}/{picture}.png", MARK, MARK),
                            label("", caption, 15, art.GOLD), gap=4),
                  row(*(slot(each, SLOT_SIZE) for each in slots), gap=8), gap=6, w=260, h=90)


def patterns():
    def pattern(button, words, mark):
        return row(image(mark, f"{PICTURES}/mark.png", MARK, MARK), toggle(button, words, w=150), gap=6)
    return column(label("", "Pattern", 16, art.GOLD), pattern("button2", "Normal", "unname41"),
                  pattern("button3", "Challenge", "unname4"),
                  stack(image("tzms", f"{PICTURES}/open.png", 176, 24),
                        image("tzmshs", f"{PICTURES}/closed.png", 176, 24, visible=False), w=176, h=24),
                  row(label("", "Friend:", 15, art.MIST), label("haoyoumingzi", "", 15, w=120, h=24), gap=4),
                  gap=10, w=190)


def targets():
    buttons = row(*(toggle(name, w=TARGET, h=TARGET) for name in ("mb1", "mb2", "mb3")), gap=12)
    goal = row(label("", "Target:", 16, art.GOLD), label("mubiaomiaoshu", "", 15, w=250, h=40),
               image("tzcg1", f"{PICTURES}/done.png", 60, 24, visible=False), gap=6)
    prizes = stack(row(rewards("scjlwp", "Challenge rewards", "unname5", ("itemshow1", "itemshow2")),
                       rewards("tgjlwp", "Clear reward", "unname6", ("itemshow11",)), gap=8),
                   rewards("ewjlwp", "Rewards", "unname7", ("itemshow21", "itemshow22", "itemshow23")),
                   w=530, h=90)
    return column(buttons, goal, prizes, gap=12)


def setting():
    starts = row(space().grow(), button("b1", "Start now", w=150), button("b2", "Wait for a team", w=150), gap=10)
    return screen(window("Dungeon setting", "close", row(patterns(), targets(), gap=16), starts, w=780, h=380,
                         gap=12))


def build(content):
    content.layout("fuben/ui_fubensheding.gui.xml", setting())
    for number, (letter, colour) in TARGETS.items():
        content.ui_picture(f"{PICTURES}/{number}a.png", art.icon(letter, art.darker(colour, 0.4), TARGET))
        content.ui_picture(f"{PICTURES}/{number}b.png", art.icon(letter, colour, TARGET))
    content.ui_picture(f"{PICTURES}/mark.png", art.icon("▶", art.GOLD, MARK, round_=True))
    content.ui_picture(f"{PICTURES}/open.png", art.caption("Challenge open", 15, art.GREEN))
    content.ui_picture(f"{PICTURES}/closed.png", art.caption("No challenge now", 15, art.MIST))
    content.ui_picture(f"{PICTURES}/done.png", art.caption("Achieved", 15, art.GOLD))
    for name, colour in (("unname5", art.ORANGE), ("unname6", art.GREEN), ("unname7", art.BLUE)):
        content.ui_picture(f"{PICTURES}/{name}.png", art.icon("◆", colour, MARK, round_=True))
    content.texts(Text.WARNING, {347: "What you look for is not there just now."})
