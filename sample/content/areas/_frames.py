"""The tabbed window of the character and the social screens, and the pages that open in it."""
from builder.layout import *

PAGE = (756, 392)


def tabbed_window(*tabs):
    """Each tab is (name, words, menu type)."""
    toggles = (toggle(name, words, userTag=menu_type, w=124) for name, words, menu_type in tabs)
    return screen(canvas("window", row(row(*toggles, name="uimenulist", gap=4).grow(), close_button("close"), h=38),
                         w=780, h=460, fills=False, skin=WINDOW, pad=12))


def page(*members, root_touch=False, **options):
    """A layout whose column of members fills that window below its tabs. Touches beside them reach the frame;
    with `root_touch` only once the page's code has switched its root off."""
    return screen(column(*members, w=PAGE[0], h=PAGE[1], **options).at(22, 66), touch=root_touch)
