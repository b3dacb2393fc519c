"""The auction house's purchase-order board: its frame with two tabs, the board of open orders with its
filters, the player's own orders, and the order form. The grid of goods an order may be for is the market's bag page."""
from builder import art
from builder.content import Text
from builder.layout import *

from areas.shop._supply_pages import PAGE, frame, page

ROW = (700, 52)


def order_row():
    width, height = ROW
    return canvas("line",
                  canvas("wpwk", w=width, h=height, touch=True, skin=Skin(colour=art.SLATE)).at(0, 0),
                  image("b1", w=width, h=height, skin=SHADE, visible=False).at(0, 0),
                  image("i1", w=6, h=height - 12, skin=Skin(colour=art.GOLD)).at(0, 6),
                  canvas("d1", w=44, h=44).at(12, 4),
                  label("e1", w=260).at(68, 16), label("f1", w=100, anchor="C_C").at(330, 16),
                  label("g1", w=100, anchor="C_C").at(450, 16), label("j1", w=130, anchor="R_C").at(560, 16),
                  w=width, h=height)


def headings(*words):
    widths = (320, 100, 120, 150)
    return row(*(label("", text, 14, art.MIST, w=width) for text, width in zip(words, widths)), gap=10)


def order_list():
    return scroll("nrk", nested("li", "paimai/gongying_li.gui.xml", *ROW), w=ROW[0] + 16, h=228)


def board():
    filters = row(toggle("bt1", "Category", w=130), toggle("bt2", "Type", w=130), toggle("bt3", "Level", w=120),
                  stack(text_input("txin", w=150), label("txxs", "Item name", colour=art.MIST, w=130)),
                  button("bt4", "Search", w=90), gap=6)
    return page(filters,
                row(checkbox("checkbox", "Only what my bag holds"), space(), button("p1", "Previous", w=110),
                    button("p2", "Next", w=110), w=PAGE[0]),
                headings("Wanted", "Level", "Count", "Each"),
                order_list())


def own_orders():
    figures = row(label("", "Gold", colour=art.MIST), label("m2", "0", colour=art.GOLD, w=100),
                  label("", "Orders", colour=art.MIST), label("sl5", "0/0", w=50),
                  label("", "Fee", colour=art.MIST), label("sl3", "0%", w=50), space(),
                  button("bt1", "Order form", w=130), button("bt4", "New order", w=130), w=PAGE[0])
    return page(figures, headings("Wanted", "Time left", "Count", "Each"), order_list())


def order_form():
    def field(caption, name):
        return row(label("", caption, colour=art.MIST, w=110), button(name, w=150))

    def figure(caption, name):
        return row(label("", caption, colour=art.MIST, w=110), label(name, "0", colour=art.GOLD, w=150))

    return page(row(slot("d1"), label("wpmz", w=300), space(), slot("icon"), w=PAGE[0] - 16),
                field("Count", "jsslsr"), field("Price each", "jszjsr"),
                figure("Total", "yzfysz"), figure("Fee", "sxfsz"),
                row(button("p1", "Previous goods", w=160), button("p2", "Next goods", w=160), space(),
                    button("bt4", "Publish", w=130), w=PAGE[0] - 16),
                opaque=True)


def build(content):
    content.layout("paimai/paimai_wk2.gui.xml", frame("Purchase orders", "Order board", "My orders"))
    content.layout("paimai/gongying1.gui.xml", board())
    content.layout("paimai/gongying2.gui.xml", own_orders())
    content.layout("paimai/gongying4.gui.xml", order_form())
    content.layout("paimai/gongying_li.gui.xml", order_row())
    # The picker's texts are the market's, whose bag page also holds the grid of goods.
    content.texts(Text.WARNING, {
        162: "Choose the goods, the count and the price first.",
        193: "You have as many orders as you may.",
    })
