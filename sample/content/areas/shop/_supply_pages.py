"""The frame and the pages of the purchase-order board and of the coin exchange: each page is a layout of its
own that lies over the frame, under its tabs."""
from builder.layout import *

# Where the pages lie inside the frame, under its tabs.
PAGE = (740, 350)
PAGE_AT = (30, 112)


def frame(title, first_tab, second_tab):
    return screen(window(
        title, "close",
        row(toggle("title1", first_tab, checked=True, w=150), toggle("title2", second_tab, w=150), space()),
        space().grow(), name="total"))


def page(*members, opaque=False):
    """A page over the frame: only its components take touches."""
    body = canvas("dakuang", *members, w=PAGE[0], h=PAGE[1], fills=False, skin=PANEL if opaque else None,
                  pad=8 if opaque else 0)
    return screen(canvas("total", body, w=PAGE[0], h=PAGE[1]).at(*PAGE_AT), touch=False)
