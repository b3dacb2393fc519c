"""The matchmaker's screens: the page that explains marriage, the application with its drop-down list of
wedding packages and their gifts, and the strip of wedding halls that are open."""
from builder import art
from builder.content import Text
from builder.layout import *

CHOICE = (200, 36)
CELL = 56
STRIP = 420
CARD = (180, 200)

EXPLANATION = (
    "Two players of opposite sex who are friends may marry.",
    "The one who proposes chooses a wedding package and pays for it.",
    "The partner must be in a party with the one who proposes, and near.",
    "Once the partner agrees, the wedding is held in a hall of its own.",
    "Friends can enter an open hall to see the couple wed.",
    "A marriage can end by consent, or by force for a fee.",
)


def explanation():
    lines = (label("", line, w=560) for line in EXPLANATION)
    return screen(window("Marriage", "close", column(*lines, gap=6, pad=8), w=620, h=320))


def application():
    # The rows are copies of this, as shown as it is; the hidden list hides them all.
    choice = canvas("kuang11", button("pindao", "", w=CHOICE[0], h=CHOICE[1]).at(0, 0), w=CHOICE[0], h=CHOICE[1])
    choices = scroll("gun11", choice, w=CHOICE[0] + 16, h=3 * CHOICE[1], skin=PANEL, visible=False)
    gift = canvas("wp1", w=CELL, h=CELL, skin=SLOT, touch=True, visible=False)
    body = canvas("",
                  label("", "Wedding package", w=180).at(0, 0),
                  button("titleshow", "Choose", w=CHOICE[0]).at(190, 0),
                  label("13", "Choose a package for your wedding.", w=STRIP, colour=art.GOLD).at(0, 48),
                  label("", "Price", w=180).at(0, 84),
                  label("2", "", w=200).at(190, 84),
                  label("", "Gifts to the guests", w=STRIP).at(0, 120),
                  canvas("1", gift.at(0, 0), w=STRIP, h=CELL).at(0, 150),
                  choices.at(190, 38),
                  w=STRIP, h=220)
    buttons = row(space().grow(), button("3", "Propose", w=140))
    return screen(window("Apply to marry", "close", column(body, buttons, gap=10, pad=8), w=STRIP + 60, h=360))


def hall_card():
    return canvas("", column(label("1", w=CARD[0] - 20, anchor="C_C", colour=art.GOLD),
                             label("2", w=CARD[0] - 20, anchor="C_C"),
                             label("3", w=CARD[0] - 20, anchor="C_C", size=14),
                             space().grow(),
                             row(space().grow(), button("b1", "Enter", w=120), space().grow()),
                             pad=10, gap=8),
                  w=CARD[0], h=CARD[1], skin=PANEL)


def halls():
    # The card template is hidden; each hall's card is a copy of it, shown.
    strip = scroll("gdk1", nested("1111", "jiehun/ui_jiehun2_card.gui.xml", *CARD, visible=False), horizontal=True,
                   w=3 * CARD[0] + 24, h=CARD[1] + 16)
    return screen(window("Wedding halls", "close", column(strip, pad=8), w=3 * CARD[0] + 64, h=CARD[1] + 100))


def build(content):
    content.layout("jiehun/ui_jiehunshuoming.gui.xml", explanation())
    content.layout("jiehun/ui_jiehun1.gui.xml", application())
    content.layout("jiehun/ui_jiehun2_card.gui.xml", hall_card())
    content.layout("jiehun/ui_jiehun2.gui.xml", halls())
    content.texts(Text.WARNING, {342: "Your proposal is on its way to your partner.",
                                 345: "Choose a wedding package first."})
