"""The NPC shop: pages of goods beside the bag, the row of balances that follows the shop's currency, and the
quick sale of the bag by grade."""
from builder import art
from builder.content import Text
from builder.layout import *

from areas.item._bag_pages import SLOT, SLOT_GAP, page_toggles, pages

BAG_PAGES = 5
TABS = 4
COLUMNS = 4
ROWS = 4
GOODS = COLUMNS * SLOT + (COLUMNS - 1) * SLOT_GAP, ROWS * SLOT + (ROWS - 1) * SLOT_GAP
# What stands before each balance; the bag's own pictures for gold, diamonds and coupons.
GOLD, DIAMONDS, COUPONS = (f"beibao/{name}.png" for name in ("gold", "diamonds", "vouchers"))
CONTRIBUTION, MARKS, MEDALS = (f"shangdian/{name}.png" for name in ("contribution", "marks", "medals"))
# The goods' pages by their pack ids, as their tabs show them.
TAB_CAPTIONS = {1: "Wares", 2: "Tools", 3: "Rare", 4: "Finery", 9: "Sold"}


def goods_page():
    cells = [slot(str(number), SLOT) for number in range(1, COLUMNS * ROWS + 1)]
    return canvas("sd1", canvas("uilistbaseitem", grid(COLUMNS, cells, gap=SLOT_GAP), w=GOODS[0], h=GOODS[1],
                                touch=True), w=GOODS[0], h=GOODS[1])


def balance(picture, amount, image_name, colour=art.GOLD, width=70):
    return row(image(image_name, picture, 18, 18), label(amount, "0", 14, colour, w=width), gap=4)


def medal_row(name, money, medals, medal_words, score, score_words):
    return canvas(name, row(image("", GOLD, 18, 18), label(money, "0", 14, art.GOLD, w=70),
                            image("", MEDALS, 18, 18), label("", medal_words, 14, art.MIST),
                            label(medals, "0", 14, art.GOLD, w=50),
                            label("", score_words, 14, art.MIST), label(score, "0", 14, art.GOLD, w=50), gap=4),
                  visible=False)


def currencies():
    return row(
        balance(GOLD, "goldshowed", "goldimage"),
        stack(balance(DIAMONDS, "diamondshowed", "diamondimage", "#6cd4ff"),
              balance(DIAMONDS, "diamondshowed1", "diamondimage1", "#6cd4ff"),
              balance(CONTRIBUTION, "diamondshowed2", "diamondimage2", art.GREEN),
              balance(MARKS, "diamondshowed3", "diamondimage3", "#e0a0ff"),
              balance(COUPONS, "diamondshowed4", "diamondimage4", art.GREEN),
              medal_row("zckuang", "2", "4", "Honour", "zcjf", "Score"),
              medal_row("jjckuang", "6", "8", "Medals", "jjcjf", "Score"), w=330, align=0), gap=8)


def build(content):
    goods = column(canvas("uimenulist", row(*(toggle(f"page{number}", "", w=58, h=28, imageAnchor="C_C") for number in range(1, TABS + 1)),
                                            gap=4)),
                   canvas("shopshow", goods_page(), w=GOODS[0], h=GOODS[1]), gap=6, align=0)
    bag = column(pages("wk", "packsack", [f"uilistbaseitem{index}" for index in range(BAG_PAGES)]),
                 canvas("nk1", page_toggles(["but"] * BAG_PAGES, userTags=True)), gap=6)
    content.layout("shangdian/ui_shangdian.gui.xml", screen(window(
        "Shop", "close",
        row(goods, bag, gap=36, justify=0.5),
        row(currencies(), space().grow(), button("huoquliquan", "Earn coupons", visible=False),
            button("kuaisuchushou", "Quick sale"), gap=8),
        w=760, h=440, gap=10)))
    grades = [("button1", "Everything marked as rubbish"), ("button2", "White equipment"),
              ("button3", "Green equipment"), ("button4", "Blue equipment")]
    content.layout("shangdian/ui_kuaisuchushou.gui.xml", screen(window(
        "Quick sale", "close",
        label("", "Sell from the bag at once:", 16, art.MIST),
        *(row(tick(name), label("", words, 16), gap=8) for name, words in grades),
        row(space().grow(), button("button5", "Sell"), space().grow()),
        w=380, h=320, gap=10)))

    for pack_id, words in TAB_CAPTIONS.items():
        content.file(f"npc_shop/{pack_id}.png", art.caption(words, 14, art.MIST))
        content.file(f"npc_shop/{pack_id}_l.png", art.caption(words, 14, art.WHITE))
    for picture, (symbol, colour) in {CONTRIBUTION: ("✚", art.GREEN), MARKS: ("✧", "#e0a0ff"),
                                      MEDALS: ("✪", art.GOLD)}.items():
        content.ui_picture(picture, art.icon(symbol, colour, 18, round_=True))
    content.texts(Text.WARNING, {127: "Tick what you would like to sell first."})
