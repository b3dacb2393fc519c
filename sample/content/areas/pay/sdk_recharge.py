"""The store products of the channels that sell diamonds as products."""
from builder import art
from builder.layout import *

PRODUCTS = [("60 diamonds", "diamonds_60"), ("300 diamonds", "diamonds_300"), ("980 diamonds", "diamonds_980")]


def products(title):
    buttons = [button(f"tolvar.recharge.item{n}", words, w=200, userData=product)
               for n, (words, product) in enumerate(PRODUCTS, 1)]
    return screen(window(title, "close", label("", "Choose what to buy.", 18), *buttons,
                         w=420, h=320, gap=12))


def build(content):
    content.layout("chongzhi/ui_sdk_chongzhi.gui.xml", products("Store"))
    content.layout("chongzhi/ui_sdk_chongzhi1.gui.xml", products("Shop"))
