"""The recharge screens of the Taiwan publisher's editions: products that its SDK sells."""
from areas.pay._edition_frames import diamonds, heading, products, recharge_window
from builder.layout import *

AMOUNTS = (60, 300, 980, 1980)


def taiwan_products(prefix):
    return products(diamonds(AMOUNTS, lambda amount: f"{prefix}_{amount}"))


def build(content):
    # The Korean builds choose one of four by their recharge label, Japan has the first.
    for file, prefix in (("ui_chongzhi_android", "604"), ("ui_chongzhi_android1", "609"),
                         ("ui_chongzhi_android2", "610"), ("ui_chongzhi_android3", "719")):
        content.layout(f"chongzhi/{file}.gui.xml", recharge_window(
            "Recharge", heading("Paid through your store account"), taiwan_products(prefix)))
    content.layout("chongzhi/ui_android_chongzhi.gui.xml", recharge_window(
        "Recharge", heading("Thai baht packs"), taiwan_products("651")))
    for file, prefix in (("ui_chongzhi_app", "100"), ("ui_app_chongzhi", "090")):
        content.layout(f"chongzhi/{file}.gui.xml", recharge_window(
            "Recharge", heading("Store packs"), taiwan_products(prefix)))
