"""The mystery shop: six goods that the server picks, each bought once, and the refresh of the set."""
from builder import art
from builder.content import Text
from builder.layout import *

GOODS = (236, 108)
GOODS_LAYOUT = "shangdian/ui_shenmishangdian_goods.gui.xml"
PICTURES = "big_picture/shenmi"
CURRENCIES = (("3", "diamond.png", "◆", art.BLUE), ("4", "gold.png", "$", art.GOLD), ("5", "coupon.png", "✦", art.GREEN))


def goods():
    icons = [image(name, f"{PICTURES}/{file}", 20, 20) for name, file, _, _ in CURRENCIES]
    details = column(label("1", "", 15, w=140),
                     row(stack(*icons), label("6", "0", 15, art.GOLD, w=90), gap=4),
                     row(button("7", "Buy", w=88), image("8", f"{PICTURES}/sold.png", 64, 28, visible=False),
                         gap=0), gap=4)
    card = canvas("", row(slot("2", 56, touch=True), details, gap=8, pad=8), w=GOODS[0], h=GOODS[1], skin=SHADE)
    return screen(card, w=GOODS[0], h=GOODS[1], anchor="TOP_LEFT", touch=False)


def shop():
    cards = [nested(str(number), GOODS_LAYOUT, *GOODS) for number in range(1, 7)]
    return screen(window("Mystery shop", "close",
                         grid(3, cards),
                         row(label("l1", w=480, h=36), button("b1", "Refresh free", w=130),
                             button("b2", "Refresh", w=130), gap=8),
                         w=780, h=370, gap=10))


def build(content):
    content.layout("shangdian/ui_shenmishangdian.gui.xml", shop())
    content.layout(GOODS_LAYOUT, goods())
    for _, file, sign, colour in CURRENCIES:
        content.ui_picture(f"{PICTURES}/{file}", art.icon(sign, colour, 20, round_=True))
    content.ui_picture(f"{PICTURES}/sold.png", art.caption("Sold", 18, art.RED))
    # The coupon in the texts of prices (gold and diamonds are drawn with the gem screens).
    content.file("txtimg/jq.png", art.icon("✦", art.GREEN, 20, round_=True))
    content.texts(Text.WARNING, {
        511: '<f color="ffffffff">Free refreshes left: {0%d}</f>',
        512: '<f color="ffffffff">Free refresh in {0%s}. Refreshing now costs {1%d} diamonds.</f>',
        513: '<f color="ffffcc66">No free refresh is left. A refresh costs {0%d} diamonds.</f>',
        514: "<f>Buy</f><p/><f>{2%s}</f><p/><f>for</f><p/><f {0%s}>.</f><f>{1%d}</f><f>?</f>",
        515: "Refresh the goods for free?",
        516: "Refresh the goods for {0%d} diamonds?",
    })
