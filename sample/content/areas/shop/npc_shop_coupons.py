"""The coupon reminder: where coupons are earned, with a jump to each place."""
from builder import art
from builder.content import Text
from builder.layout import *

PLACES = [("b1", "Rewards"), ("b2", "Daily duties"), ("b3", "Caravan"),
          ("b4", "Daily events"), ("b5", "Events"), ("b6", "Limited events")]


def build(content):
    content.layout("jiayuan/liquantixing.gui.xml", screen(window(
        "Coupons", "close",
        label("biaot", "Not enough coupons", 18, art.GOLD, "C_C", w=400),
        label("shilit", "You have too few coupons for that. Earn more here:", 15, art.PAPER, "C_C", w=400),
        label("shilit1", "Coupons are earned in these places:", 15, art.PAPER, "C_C", w=400),
        grid(3, [button(name, words, w=130) for name, words in PLACES], gap=10),
        w=460, h=300, gap=10)))
    content.texts(Text.WARNING, {560: "You cannot open that now."})
    content.texts(Text.UTIL, {242: "Daily events", 243: "Limited events"})
