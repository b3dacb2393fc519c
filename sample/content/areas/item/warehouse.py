"""The warehouse: its paged grid beside the player's bag."""
from builder import art
from builder.content import Text
from builder.layout import *

from areas.item._bag_pages import page_toggles, pages

DEPOT_PAGES = 5
BAG_PAGES = 4


def build(content):
    depot = column(label("", "Warehouse", 18, art.GOLD),
                   pages("nk8", "shopshow", [f"bg{number}" for number in range(1, DEPOT_PAGES + 1)]),
                   canvas("nk9", page_toggles([f"but{number}" for number in range(1, DEPOT_PAGES + 1)])))
    bag = column(label("", "Bag", 18, art.GOLD),
                 pages("wk", "packsack", [f"uilistbaseitem{index}" for index in range(BAG_PAGES)]),
                 canvas("nk1", page_toggles([f"but{number}"
                                             for number in range(DEPOT_PAGES + 1, DEPOT_PAGES + BAG_PAGES + 1)])))
    content.layout("cangku/ui_cangku.gui.xml", screen(window(
        "Warehouse", "close",
        row(depot, bag, gap=40, justify=0.5),
        row(label("goldshowed", "0", 16, art.GOLD, w=120), button("zhenglianniu", "Sort", w=120), justify=0.5),
        w=700, h=460)))
    content.texts(Text.WARNING, {
        80: "You can sort again in {0%d} s.",
        84: "New slots are open.",
        112: "This item cannot be sent by mail.",
        179: "This item cannot be put up for auction.",
        270: "The shop opens again in {0%s}. Open it now by recharging?",
    })
