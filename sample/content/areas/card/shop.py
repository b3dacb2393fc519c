"""The soul shop: pages of six blood-soul cards for gold and fragments, under both balances."""
from areas.card._cards import CELL
from builder import art
from builder.content import Text
from builder.layout import *

PICTURES = "xuehun"
OFFER = (236, 124)
PAGE = (3 * OFFER[0] + 2 * GAP, 2 * OFFER[1] + GAP)
PAGE_LAYOUT = "xuehun/ui_xuehun_shangdian_page.gui.xml"


def offer(n):
    def price(picture, name):
        return row(image(f"{picture}image{n}", f"{PICTURES}/{picture}.png", 20, 20, visible=False),
                   label(f"{name}number{n}", "", 15, w=70), gap=4)

    name = canvas("", canvas(f"mingcheng{n}", w=140, h=22), w=140, h=22, pad=0)
    details = column(name, price("gold", "gold"), price("hun", "hun"),
                     button(f"buy{n}", "Buy", w=88, visible=False), gap=3, fills=False)
    return canvas("", row(slot(f"kuang{n}", CELL), details, gap=8, pad=6), w=OFFER[0], h=OFFER[1], skin=SHADE)


def page():
    return screen(grid(3, [offer(n) for n in range(1, 7)]), w=PAGE[0], h=PAGE[1], anchor="TOP_LEFT", touch=False)


def shop():
    def balance(picture, name):
        return row(image("", f"{PICTURES}/{picture}.png", 20, 20), canvas(name, w=110, h=24), gap=4)

    heading = row(balance("gold", "goldshowed"), balance("hun", "hunshowed"), space().grow(), gap=8)
    pages = scroll("nk", nested("1", PAGE_LAYOUT, *PAGE), horizontal=True, w=PAGE[0], h=PAGE[1], gap=0,
                   ShowSlider=False)
    buttons = canvas("nk1", *(toggle(f"but{n}", "", w=22, h=22).at(0, 0) for n in range(6, 10)), w=PAGE[0], h=24)
    return screen(window("Soul shop", "close", heading, pages, buttons, name="dic", w=PAGE[0] + 30, h=420, gap=8))


def build(content):
    content.layout("xuehun/ui_xuehun_shangdian.gui.xml", shop())
    content.layout(PAGE_LAYOUT, page())
    content.ui_picture(f"{PICTURES}/gold.png", art.icon("$", art.GOLD, 20, round_=True))
    content.ui_picture(f"{PICTURES}/hun.png", art.icon("F", art.RED, 20, round_=True))
    content.file("txtimg/xhsp.png", art.icon("◈", art.RED, 28, round_=True))
    content.texts(Text.WARNING, {
        567: "<f>Buy</f><p/><f>{4%s}</f><p/><f>for</f><p/><f {0%s}>.</f><f>{1%d}</f><p/><f>and</f><p/>"
             "<f {2%s}>.</f><f>{3%d}</f><f>?</f>",
        570: "Fragments",
        571: "Gold",
    })
