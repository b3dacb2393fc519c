"""The recharge screens of the App Store and international editions. The international one shares its file
with one of the Taiwan publisher's editions, which looks only for its own products."""
from areas.pay._edition_frames import diamonds, heading, products, recharge_window
from builder.layout import *

AMOUNTS = (60, 300, 680, 1280)


def store_products():
    return products(diamonds(AMOUNTS, lambda amount: f"tolvar{amount}"))


def build(content):
    content.layout("ui_app/ui_chongzhi_app.gui.xml", recharge_window(
        "Recharge", heading("Diamonds from the store"), store_products()))
    content.layout("ui_app/ui_ipad_chongzhi_app.gui.xml", recharge_window(
        "Recharge", heading("Diamonds from the store, tablet packs"), store_products()))
    content.layout("chongzhi/ui_chongzhi.gui.xml", recharge_window(
        "Recharge", heading("Diamonds from the store"), store_products(),
        heading("Publisher packs"), products(diamonds(AMOUNTS, lambda amount: f"529_{amount}")), h=300))
