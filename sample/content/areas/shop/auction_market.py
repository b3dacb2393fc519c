"""The auction market: its frame with the two tabs, the search page, the player's listings, the bag page
beside them and the sale form."""
from builder import art
from builder.content import Text
from builder.layout import *

from areas._frames import PAGE, page
from areas.item._bag_pages import PAGE as BAG_PAGE, page_toggles, pages

BAG_PAGES = 4
ROW_HEIGHT = 52
CELL = 44
COIN = "paimai/coin.png"
UP, DOWN = "paimai/up.png", "paimai/down.png"
# The search results across the page, and the player's listings beside the bag.
SEARCH_COLUMNS = {"e1": 290, "f1": 90, "g1": 90, "j1": 120}
LISTING_COLUMNS = {"e1": 150, "f1": 60, "g1": 50, "j1": 70}


def listing_row(columns):
    """A listing: the item's cell, its name, a value, the count and the price, with the mark of the one chosen
    and the hotspot that takes the taps."""
    width = CELL + 16 + sum(columns.values()) + 8 * len(columns) + 20
    cells = row(slot("d1", CELL), canvas("e1", w=columns["e1"], h=30),
                label("f1", w=columns["f1"], anchor="C_C"), label("g1", w=columns["g1"], anchor="C_C"),
                row(canvas("i1", w=20, h=20), label("j1", w=columns["j1"] - 24, anchor="R_C"), gap=4),
                gap=8, pad=4)
    return canvas("li", cells,
                  image("b1", "paimai/chosen.png", w=width, h=ROW_HEIGHT, visible=False).at(0, 0),
                  hotspot("wpwk", w=width, h=ROW_HEIGHT).at(0, 0),
                  w=width, h=ROW_HEIGHT, skin=SHADE)


def sort_column(number, words, width):
    """A heading that sorts by its column, with the arrow that shows the order once it does."""
    arrow = toggle(f"ssbq{number}", skin=centred(UP), down=centred(DOWN), w=20, h=20, touch=False, visible=False)
    return row(button(f"sbq{number}", words, 14, skin=None, w=width - 24, h=28), arrow, gap=4)


def money_line():
    return row(image("", COIN, w=20, h=20), label("", "Your gold", 14, art.MIST),
               label("m2", "0", 16, art.GOLD, w=110), gap=6)


def search_page():
    name_field = stack(text_input("txin", w=190), label("txxs", "Item name", 14, art.MIST, w=176))
    criteria = row(toggle("bt1", "All categories", 14, w=150), toggle("bt2", "All types", 14, w=130),
                   toggle("bt3", "All levels", 14, w=120), name_field, button("bt4", "Search", w=110), gap=8)
    headings = row(space(CELL + 8), sort_column(1, "Item", SEARCH_COLUMNS["e1"] + 8),
                   sort_column(2, "Level", SEARCH_COLUMNS["f1"] + 8), sort_column(3, "Count", SEARCH_COLUMNS["g1"] + 8),
                   sort_column(4, "Price", SEARCH_COLUMNS["j1"] + 8), h=28)
    results = panel("wk", scroll("nrk", listing_row(SEARCH_COLUMNS), h=244, EnableElasticity=False), pad=4)
    footer = row(button("p1", "Previous", w=110), button("p2", "Next", w=110), space().grow(), money_line(), gap=8)
    # The drop-downs lie in "total" beside the page's frame, which takes the taps beside an open one.
    body = canvas("dakuang", criteria, headings, results, footer, w=PAGE[0], h=PAGE[1], gap=8)
    return page(canvas("total", body, w=PAGE[0], h=PAGE[1]))


def listings_page():
    headings = row(space(CELL + 12), label("", "Item", 14, art.MIST, w=LISTING_COLUMNS["e1"] + 8),
                   label("", "Hours", 14, art.MIST, w=LISTING_COLUMNS["f1"] + 8, anchor="C_C"),
                   label("", "Count", 14, art.MIST, w=LISTING_COLUMNS["g1"] + 8, anchor="C_C"),
                   label("", "Price", 14, art.MIST, w=LISTING_COLUMNS["j1"] + 8, anchor="R_C"), h=28)
    listings = panel("wk", scroll("nrk", listing_row(LISTING_COLUMNS), h=300, EnableElasticity=False), pad=4)
    side = panel("", column(
        label("", "Your listings", 18, art.GOLD),
        row(label("", "Listed", 14, art.MIST, w=110), label("sl5", "0/0", 16, w=120)),
        row(label("", "Sales tax", 14, art.MIST, w=110), label("sl3", "0%", 16, w=120)),
        label("", "Drag an item from your bag", 14, art.MIST), label("", "onto the list to sell it.", 14, art.MIST),
        space().grow(), button("bt4", "Sell an item", w=180), money_line(), gap=10), w=280, h=PAGE[1])
    left = column(headings, listings, row(button("p1", "Previous", w=110), button("p2", "Next", w=110), gap=8),
                  gap=8, w=460)
    body = canvas("total", row(left, side, gap=16), w=PAGE[0], h=PAGE[1])
    return page(canvas("dakuang", body, w=PAGE[0], h=PAGE[1]))


def bag_page():
    """Over the listings page's side. The bare stretch over the list takes no touches of its own, as the
    purchase orders' goods grid, which shares the page, needs; the market has it take what is dropped on it."""
    drop = canvas("shoumai", space(h=150), w=420, h=PAGE[1], pad=12)
    bag = panel("", column(label("biaoti", "Items", 16, art.GOLD),
                           pages("wk", "packsack", [f"uilistbaseitem{index}" for index in range(BAG_PAGES)]),
                           canvas("nk1", page_toggles(["but"] * BAG_PAGES, userTags=True)), gap=8),
                w=BAG_PAGE[0] + 16, h=PAGE[1])
    return page(row(drop, bag, gap=16))


def sale_form():
    field = {"skin": FIELD, "w": 190, "h": 36}
    form = panel("sale", column(
        row(label("", "Put up for sale", 20, art.GOLD).grow(), close_button("close")),
        row(slot("d1", 56), label("wpmz", "", 18, w=280), gap=12),
        row(label("", "Count", w=90), button("jsslsr", "", **field)),
        row(label("", "Price", w=90), button("jszjsr", "", **field)),
        row(label("", "Fee", w=90), image("", COIN, w=20, h=20), label("sxfsz", "0", 16, art.GOLD, w=160), gap=4),
        row(space().grow(), button("bt1", "Sell at once", w=150), button("bt4", "Put up for sale", w=170), gap=8),
        gap=12), w=440, h=340, skin=WINDOW, pad=16)
    return screen(form)


def frame():
    """The frame of the auction's market and of the coin exchange, which share it: its title names neither."""
    tabs = row(toggle("title1", "Market", checked=True, w=124), toggle("title2", "My listings", w=124), gap=4)
    heading = row(tabs, label("", "Trading hall", 20, art.GOLD, "C_C").grow(), space(124), close_button("close"),
                  h=38)
    return screen(canvas("total", heading, w=780, h=460, fills=False, skin=WINDOW, pad=12))


def build(content):
    content.layout("paimai/paimai_wk.gui.xml", frame())
    content.layout("paimai/paimai1.gui.xml", search_page())
    content.layout("paimai/paimai2.gui.xml", listings_page())
    content.layout("paimai/paimai3.gui.xml", bag_page())
    content.layout("paimai/paimai4.gui.xml", sale_form())
    content.ui_picture(COIN, art.icon("$", art.GOLD, 20, round_=True))
    content.ui_picture("paimai/diamond.png", art.icon("◆", art.BLUE, 20, round_=True))
    content.ui_picture(UP, art.icon("▲", art.STEEL, 20))
    content.ui_picture(DOWN, art.icon("▼", art.GOLD, 20))
    content.ui_picture("paimai/chosen.png", art.plate(96, ROW_HEIGHT, art.rgba(art.GOLD, 0.18), art.GOLD, 6, 2))
    content.texts(Text.WARNING, {
        168: "Enter how many to sell first.",
        169: "Enter a price first.",
        176: "Choose a category first.",
        178: "This category has no levels to choose from.",
        192: "You have as many listings as the market allows.",
    })
    content.texts(Text.MENU, {199: "All types", 202: "All levels"})
