"""The monthly card page of the VIP screen: two cards side by side, each held or not, with its time left, its
daily payment and the claim of today's."""
from builder import art
from builder.layout import *

from areas.reward._vip_tabs import tabs

CARD = (330, 300)
TITLES = {1: "Silver monthly card", 2: "Gold monthly card"}


def card(number):
    held = column(
        row(image(f"shengyushijian{number}", "vip/time_left.png", 80, 22), label(f"shijian{number}", "", 15, w=120),
            gap=6),
        row(image(f"mtlq{number}", "vip/daily.png", 80, 22), image(f"liquan{number}", "vip/coupon.png", 22, 22),
            label(f"number{number}", "0", 15, art.GOLD, w=80), gap=6),
        gap=4)
    not_held = column(image(f"nouse{number}", "vip/not_held.png", 120, 22),
                      label(f"des{number}", "Recharge to get this card.", 14, art.MIST), gap=4)
    return panel(f"card{number}", column(
        row(slot(f"itemimage{number}"), label("", TITLES[number], 17, art.GOLD), gap=10),
        stack(held, not_held, w=CARD[0] - 20, h=52),
        stack(button(f"but{number}", "Claim today's", w=150), image(f"ylq{number}", "vip/paid.png", 150, 38),
              w=150, h=38),
        scroll(f"huadong{number}", w=CARD[0] - 20, h=100),
        gap=8, align=0.5), w=CARD[0], h=CARD[1])


def build(content):
    content.layout("vip/ui_yueka.gui.xml", screen(window(
        "VIP", "close",
        row(tabs("yueka"), space()),
        canvas("yuekakuang", row(card(1), card(2), gap=16)),
        gap=8)))
    content.ui_picture("vip/time_left.png", art.caption("Runs for", 14, art.MIST))
    content.ui_picture("vip/daily.png", art.caption("Each day", 14, art.MIST))
    content.ui_picture("vip/coupon.png", art.icon("◆", art.BLUE, 22, True))
    content.ui_picture("vip/not_held.png", art.caption("Not held", 14, art.RED))
    content.ui_picture("vip/paid.png", art.caption("Claimed today", 16, art.GREEN))
