"""The Windows store editions' recharge screen: text message, PayPal and store tabs over the VIP progress."""
from areas.pay._edition_frames import heading
from builder import art
from builder.content import Text
from builder.layout import *

PANE = (660, 150)


def pane(name, *members, visible=True):
    return scroll(name, column(*members), w=PANE[0], h=PANE[1], visible=visible)


def build(content):
    vip = row(label("", "VIP", 18, art.GOLD), canvas("lv", w=48, h=28),
              stack(image("", w=240, h=16, skin=TRACK),
                    image("vipexp1", w=240, h=16, skin=stretched("theme/bar_gold.png")),
                    # The screen anchors the diamonds at their centre: they stand half their size further in.
                    label("exp", w=240, h=20).at(120, 10), w=240, h=20),
              label("c1", w=300, h=24), gap=12)
    tabs = row(toggle("b1", "Text message", checked=True), toggle("b2", "PayPal"), toggle("b3", "Windows store"),
               space().grow())
    panes = stack(
        pane("fortumo", heading("Pay by text message"), label("", "One message adds 100 diamonds."),
             row(button("b4", "Send a text"), image("b7", w=36, h=36, skin=centred("theme/ticked.png")))),
        pane("paypal", heading("Pay with PayPal"),
             row(button("paypal", "300 diamonds, 4.99 USD", userData="tolvar300"),
                 button("paypal", "980 diamonds, 14.99 USD", userData="tolvar980"))),
        # Shown only by the screen that has the store's tab.
        pane("windows", heading("Buy in the store"),
             row(button("windows", "300 diamonds", userData="tolvar.store300")), visible=False))
    content.layout("chongzhi/ui_sdk_chongzhi_paypal.gui.xml",
                   screen(window("Recharge", "close", tabs, vip, panes, space().grow(), w=720, h=360)))
    content.texts(Text.VIP, {2: "Recharge ", 3: " more diamonds for VIP ", 22: "You have reached the highest VIP level."})
