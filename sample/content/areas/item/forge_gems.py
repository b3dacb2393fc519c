"""The forge's gem tab: the item's sockets, onto which gems are dragged from a bag panel of the player's
gems."""
from builder import art
from builder.layout import *

from areas._frames import PAGE, page
from areas.item._bag_pages import page_toggles, pages
from areas.item._forge import results

BAG_PAGES = 4
SOCKET = 56


def item_view():
    item = row(slot("equipname", 64, touch=True), label("zbname", "", 18, w=300, h=30), gap=12)
    sockets = grid(4, [slot(f"eq{number}", SOCKET, touch=True) for number in range(1, 9)], gap=18)
    drop_area = canvas("equipmentposition", item, label("", "Drag a gem here to set it.", 14, art.MIST), sockets,
                       w=400, h=280, skin=PANEL, pad=12, gap=16, touch=True)
    return canvas("dakuang", drop_area, w=400, h=280, touch=True)


def bag_view():
    return column(label("", "Your gems", 16, art.GOLD),
                  pages("wk", "packsack", [f"uilistbaseitem{index}" for index in range(BAG_PAGES)]),
                  canvas("nk1", page_toggles(["but"] * BAG_PAGES, userTags=True)), gap=6)


def gems_page():
    gold = row(label("", "Your gold", 14, art.MIST, w=80), label("jinbi3", "0", 14, art.GOLD, w=90))
    body = row(column(item_view(), gold, gap=10), bag_view(), gap=28)
    return page(canvas("totalcontainers", body.pin(0.5, 0), results(), w=PAGE[0], h=PAGE[1]))


def build(content):
    content.layout("qianghua/ui_xiangqian1.gui.xml", gems_page())
    content.file("item/dakong.png", art.disc(40, art.NIGHT, art.STEEL))
