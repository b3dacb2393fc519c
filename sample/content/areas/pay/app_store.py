"""The recharge screens of the App Store and international editions. The international one shares its file
with one of the Taiwan publisher's editions, which looks only for its own products."""
from areas.pay._edition_frames import diamonds, heading, products
from builder import art
from builder.layout import *

AMOUNTS = (60, 300, 680, 1280)


def store_products():
    return products(diamonds(AMOUNTS, lambda amount: f"tolvar{amount}"))


def recharge_window(title, *members, h=220):
    """The frame of the other editions, drawn by a picture: while the store works, the screen turns off the
    touch of each component that stands right under the root, so no canvas holds them."""
    heading_row = row(space(36), label("", title, 20, art.GOLD, "C_C", h=36).grow(), close_button("close"))
    return screen(image("", w=720, h=h, skin=WINDOW),
                  column(heading_row, *members, space().grow(), w=720, h=h, pad=12))


def build(content):
    content.layout("ui_app/ui_chongzhi_app.gui.xml", recharge_window(
        "Recharge", heading("Diamonds from the store"), store_products()))
    content.layout("ui_app/ui_ipad_chongzhi_app.gui.xml", recharge_window(
        "Recharge", heading("Diamonds from the store, tablet packs"), store_products()))
    content.layout("chongzhi/ui_chongzhi.gui.xml", recharge_window(
        "Recharge", heading("Diamonds from the store"), store_products(),
        heading("Publisher packs"), products(diamonds(AMOUNTS, lambda amount: f"529_{amount}")), h=300))
