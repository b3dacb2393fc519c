"""The guild frame's window and its five tabs. A tab page is a layout of its own, which the frame adds over
its body: build it with `page` from `areas._frames`, which fills the body below the tabs."""
from builder.layout import *

TABS = (("xx", "Information"), ("cy", "Members"), ("jn", "Skills"), ("ld", "Manor"), ("rw", "Missions"))


def guild_frame(*body):
    toggles = (toggle(name, words, w=124, checked=index == 0) for index, (name, words) in enumerate(TABS))
    return screen(canvas("window", row(row(*toggles, gap=4).grow(), close_button("close"), h=38), *body,
                         w=780, h=460, fills=False, skin=WINDOW, pad=12, gap=16))
