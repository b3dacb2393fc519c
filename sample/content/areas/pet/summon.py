"""The summon screen: the player's diamonds and gold, the summons left, the month card, the summoning
experience, the table on which a summoned card turns over, and the four ways to summon."""
from builder import art
from builder.content import Text
from builder.editor import flipbook
from builder.layout import *

from areas._cards import CARD, card_back, card_face

PICTURES = "big_picture/chongwu"
# Across the top grade's ring at its widest: a little wider than the icon it rings.
GLOW = 68
BAR = (300, 16)


# The month card's badge: its card with the words that say what the count beside it is.
BADGE_WORDS = "Month card summons"
BADGE = (art.text_width(BADGE_WORDS, 13, bold=False) + 36, 28)


def month_badge():
    width, height = BADGE
    card = art.Canvas(width, height)
    card.box(0, 0, width, height, art.rgba(art.NIGHT, 0.6), art.PURPLE, 6, 1)
    # The card itself, a purple face edged in gold with a crescent.
    card.box(4, 6, 24, 16, art.PURPLE, art.GOLD, 3, 1)
    card.oval(16, 14, 5, fill=art.GOLD).oval(18, 13, 4.2, fill=art.PURPLE)
    card.text(32, height / 2, BADGE_WORDS, 13, art.MIST, bold=False, anchor="lm")
    return card.picture()


def purse():
    return row(image("", f"{PICTURES}/diamond.png", 20, 20), label("diamondshowed", "", 15, art.GOLD, w=80),
               label("", "Gold", 15, art.MIST, w=40), label("goldshowed", "", 15, art.GOLD, w=90), gap=6)


def experience():
    bar = stack(image("", f"{PICTURES}/summon_track.png", *BAR),
                canvas("jingyan", image("", f"{PICTURES}/summon_exp.png", *BAR).at(0, 0), w=BAR[0], h=BAR[1]).at(0, 0),
                w=BAR[0], h=BAR[1])
    return row(label("", "Summoning", 14, art.MIST, w=80), bar, label("exp", "", 14, w=90), gap=8)


def way(button_name, words, price_name, price_words):
    return column(button(button_name, words, w=150),
                  row(label("", price_words, 13, art.MIST, w=90), label(price_name, "", 13, art.GOLD, w=50), gap=4),
                  gap=4)


def build(content):
    month_card = row(image("yueka", f"{PICTURES}/month_card.png", *BADGE, visible=False),
                     label("times", "", 14, art.GREEN, w=40, visible=False), gap=4)
    # Until a summon turns its card over here, a card lies face down in the middle.
    table = canvas("totalcontainers", image("", "big_picture/fb2.png", *CARD).at((360 - CARD[0]) // 2, 5),
                   w=360, h=CARD[1] + 10)
    # The ways stand to the right: the gain of a summon floats up in the space on their left.
    ways = row(space(w=250), column(way("b1", "Summon one", "cs", "Summons left"), way("b2", "Summon ten", "xs", "Worth"), gap=10),
               column(way("b3", "One for diamonds", "xs1", "Month card"),
                      way("b4", "Ten for diamonds", "sl", "Diamonds"), gap=10), gap=16)
    body = column(row(purse(), month_card, gap=30), experience(), table, ways, gap=6)
    content.layout("zhaohuan/ui_zhaohuan8.gui.xml",
                   screen(canvas("wk", window("Summon cards", "close", body, w=640, h=470), w=640, h=470)))
    content.ui_picture("big_picture/fb2.png", card_back())
    content.ui_picture("big_picture/xhs2.png", card_face())
    content.ui_picture(f"{PICTURES}/month_card.png", month_badge())
    content.ui_picture(f"{PICTURES}/summon_track.png", art.plate(*BAR, art.NIGHT, art.STEEL, 4))
    content.ui_picture(f"{PICTURES}/summon_exp.png", art.gradient(*BAR, art.GREEN, art.darker(art.GREEN)))
    content.resource("uieffect/fanpai/fanpai.xml", flipbook("texiao", art.ripple(160, art.GOLD)))
    build_results(content)
    content.texts(Text.WARNING, {
        319: "Fewer than ten summons are left. Summon ten anyway, paying the rest with diamonds?",
        335: "No summons are left.",
        573: "Your month card has {0%d} cheaper summons left. Summon ten for {1%d} diamonds?",
    })


def results_layout():
    """The ten-card result: the card table of two rows and the buttons under it."""
    # Two rows of cards, each a face high. "Done" shows only for summons paid from the allowance, which the
    # screen shows it for.
    table = canvas("1", w=600, h=2 * (CARD[1] + 2))
    buttons = row(button("b1", "Back", w=130), button("b2", "Ten more", w=130),
                  button("b3", "Done", w=130, visible=False), gap=20, justify=0.5)
    return screen(window("Summoned cards", "close", column(table, buttons, gap=8), w=640, h=476))


def build_results(content):
    content.layout("zhaohuan/ui_zhaohuan9.gui.xml", results_layout())
    content.resource("uieffect/huanshou/effect_102011/effect.xml", flipbook("102011", art.ripple(220, art.PURPLE)))
    # The top grade's ring grows out from under the card's icon and stays clear of the element and level
    # beneath it.
    content.resource("uieffect/huanshou/effect_jipin/output/effect.xml",
                     flipbook("001101", art.ripple(GLOW, art.GOLD, 6)))
