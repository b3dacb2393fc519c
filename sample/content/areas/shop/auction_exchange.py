"""The auction house's coin exchange, where gold is sold for diamonds: the market of open offers, the player's
own offers, and the pop-up that publishes one. The frame with the tabs is the market's."""
from builder import art
from builder.content import Text
from builder.layout import *

from areas.shop._supply_pages import PAGE, page

ROW = (700, 44)
COLUMNS = (("1", "12", "Gold"), ("2", "24", "Gold per diamond"), ("3", "32", "Diamonds"))
COLUMN = 220


def market_row():
    width, height = ROW
    cells = (canvas(name, label(value, w=COLUMN - 20, anchor="C_C"), w=COLUMN, h=height - 8).at(10 + index * (COLUMN + 10), 4)
             for index, (name, value, _) in enumerate(COLUMNS))
    return canvas("line", canvas("wpwk", w=width, h=height, touch=True, skin=Skin(colour=art.SLATE)).at(0, 0),
                  image("b1", w=width, h=height, skin=SHADE, visible=False).at(0, 0), *cells, w=width, h=height)


def own_row():
    width, height = ROW
    return canvas("line", canvas("wpwk", w=width, h=height, touch=True, skin=Skin(colour=art.SLATE)).at(0, 0),
                  image("b1", w=width, h=height, skin=SHADE, visible=False).at(0, 0),
                  label("12", w=200, anchor="C_C").at(20, 12), label("32", w=200, anchor="C_C").at(250, 12),
                  label("21", w=180, anchor="C_C").at(480, 12), w=width, h=height)


def purse():
    return row(label("", "Gold", colour=art.MIST), label("n2", "0", colour=art.GOLD, w=70),
               label("", "Diamonds", colour=art.MIST), label("m2", "0", colour=art.BLUE, w=50), gap=4)


def bound(button_name, hint):
    return stack(button(button_name, skin=FIELD, w=100), label(hint, "Any", colour=art.MIST, anchor="C_C", w=80))


def market():
    search = row(label("", "Gold from", colour=art.MIST), bound("txin0", "txxs0"), label("", "to", colour=art.MIST),
                 bound("txin", "txxs"), button("bt4", "Search", w=90), space(), purse(), w=PAGE[0], gap=6)
    heads = row(*(stack(hotspot(f"sbq{number}", w=COLUMN, h=32),
                        row(label("", words, 14, art.MIST), toggle(f"ssbq{number}", "^", w=28, h=24, touch=False)))
                  for number, (_, _, words) in enumerate(COLUMNS, 1)), gap=10)
    return page(search, heads, scroll("nrk", nested("li", "paimai/jinbi_li1.gui.xml", *ROW), w=ROW[0] + 16, h=250))


def own_offers():
    figures = row(purse(), label("", "Offers", colour=art.MIST), label("sl5", "0/0", w=60), space(),
                  button("bt4", "New offer", w=130), w=PAGE[0])
    heads = row(label("", "Gold", 14, art.MIST, w=230, anchor="C_C"), label("", "Diamonds", 14, art.MIST, w=230, anchor="C_C"),
                label("", "Time left", 14, art.MIST, w=200, anchor="C_C"))
    return page(figures, heads, scroll("nrk", nested("li", "paimai/jinbi_li2.gui.xml", *ROW), w=ROW[0] + 16, h=250))


def publishing():
    def field(caption, name):
        return row(label("", caption, colour=art.MIST, w=150), button(name, skin=FIELD, w=160))

    box = window("New offer", "close", field("Gold to sell", "jsslsr"), field("Price in diamonds", "jszjsr"),
                 canvas("djjs", w=300, h=36), row(space(), button("bt4", "Publish", w=120), space()),
                 name="tanchu", w=380, h=270)
    return screen(box)


def build(content):
    content.layout("paimai/jinbi1.gui.xml", market())
    content.layout("paimai/jinbi2.gui.xml", own_offers())
    content.layout("paimai/jinbi4.gui.xml", publishing())
    content.layout("paimai/jinbi_li1.gui.xml", market_row())
    content.layout("paimai/jinbi_li2.gui.xml", own_row())
    content.texts(Text.UTIL, {
        73: "<1h",
        196: "Withdraw your offer of {0%d} gold for {1%d} diamonds?",
        197: "Pay {0%d} diamonds for {1%d} gold?",
    })
    # Text 192, of the limit reached, is the market's.
    content.texts(Text.WARNING, {
        212: "Enter the gold to sell.",
        213: "Enter the price in diamonds.",
        218: "An offer should cost at least 10 diamonds.",
    })
