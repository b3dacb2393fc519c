"""The activity shop: pages of six limited offers under the player's gold and diamonds and the time left."""
from builder import art
from builder.content import Text
from builder.layout import *

OFFER = (236, 120)
PAGE_LAYOUT = "shangdian/ui_huodongshangdian_page.gui.xml"
PAGE = (3 * OFFER[0] + 2 * GAP, 2 * OFFER[1] + GAP)
PICTURES = "big_picture/huodong"
LIMITS = {"buxiangou": ("No limit", art.MIST), "meiri": ("Daily", art.GREEN), "yongjiu": ("Lifetime", art.BLUE),
          "quanfu": ("Server", art.ORANGE)}


def offer(n):
    marks = stack(*(image(f"{name}{n}", f"{PICTURES}/{name}.png", 64, 20, visible=False) for name in LIMITS))
    # A slot without an offer shows no more than its frame.
    price = row(stack(image(f"goldimage{n}", f"{PICTURES}/gold.png", 20, 20, visible=False),
                      image(f"diamondimage{n}", f"{PICTURES}/diamond.png", 20, 20, visible=False)),
                label(f"diamondnumber{n}", "", 15, art.GOLD, w=70), gap=4)
    limit = row(marks, label(f"xianzhinumber{n}", "", 14, w=50, visible=False), gap=4)
    buy = stack(button(f"buy{n}", "Buy", w=88, visible=False),
                image(f"shouwan{n}", f"{PICTURES}/sold_out.png", 88, 30, visible=False))
    details = column(label(f"mingcheng{n}", "", 14, w=150), price, limit, buy, gap=2)
    return canvas("", row(slot(f"kuang{n}", 56), details, gap=8, pad=6), w=OFFER[0], h=OFFER[1], skin=SHADE)


def page():
    offers = [offer(n) for n in range(1, 7)]
    return screen(grid(3, offers), w=PAGE[0], h=PAGE[1], anchor="TOP_LEFT", touch=False)


def shop():
    def purse(picture, name):
        return row(image("", f"{PICTURES}/{picture}", 20, 20), canvas(name, w=110, h=24), gap=4)

    heading = row(purse("gold.png", "goldshowed"), purse("diamond.png", "diamondshowed"), space().grow(),
                  label("", "Time left", 15, art.MIST), canvas("daojishi", w=200, h=24), gap=8)
    pages = scroll("nk", nested("1", PAGE_LAYOUT, *PAGE), horizontal=True, w=PAGE[0], h=PAGE[1], gap=0,
                   ShowSlider=False)
    indicators = canvas("nk1", *(toggle(f"but{n}", "", w=22, h=22).at(0, 0) for n in range(6, 10)),
                        w=PAGE[0], h=24)
    return screen(window("Activity shop", "close", heading, pages, indicators, w=PAGE[0] + 30, h=400, gap=8))


def build(content):
    content.layout("shangdian/ui_huodongshangdian.gui.xml", shop())
    content.layout(PAGE_LAYOUT, page())
    content.ui_picture(f"{PICTURES}/gold.png", art.icon("$", art.GOLD, 20, round_=True))
    content.ui_picture(f"{PICTURES}/diamond.png", art.icon("◆", art.BLUE, 20, round_=True))
    content.ui_picture(f"{PICTURES}/sold_out.png", art.caption("Sold out", 16, art.RED))
    for name, (words, colour) in LIMITS.items():
        content.ui_picture(f"{PICTURES}/{name}.png", art.caption(words, 13, colour))
    content.texts(Text.WARNING, {
        576: " (from {0%d})",
        577: " (up to {0%d})",
        578: " ({0%d} to {1%d})",
    })
