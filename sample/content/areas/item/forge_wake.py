"""The forge's awakening page, and the pop-up that lists an awakening set's bonuses."""
from builder import art
from builder.content import Text
from builder.editor import flipbook
from builder.layout import *

from areas._frames import PAGE, page

PANEL_SIZE = (340, 150)
DIRECTIONS = ("Flame", "Frost", "Storm", "Stone")


def direction_toggle(number):
    """The toggle of a direction, with the marker that it is the present one on top."""
    return stack(toggle(f"nk{number + 21}", DIRECTIONS[number - 1], w=84, h=34),
                 image(f"nk2{number}1", "qianghua/juexing_now.png", 20, 20, visible=False).at(62, 2),
                 w=84, h=34)


def material(index):
    return row(slot(f"dj{index}", 48, touch=True),
               column(label(f"cailiao{index}", "", 14, w=110, h=20), label(f"shuliang{index}", "", 14, w=110, h=20),
                      gap=2),
               gap=6)


def content_panel(scroll_name, button_name, hint_name, heading, hint):
    top = row(label("", heading, 15, art.GOLD).grow(), button(button_name, "Set", 13, w=64, h=28))
    body = stack(scroll(scroll_name, w=PANEL_SIZE[0], h=PANEL_SIZE[1]),
                 label(hint_name, hint, 14, art.MIST, w=PANEL_SIZE[0] - 20, anchor="C_C").at(10, 60),
                 w=PANEL_SIZE[0], h=PANEL_SIZE[1])
    return column(top, body, w=PANEL_SIZE[0] + 12, gap=4, skin=PANEL, pad=6)


def wake_page():
    title = row(slot("zb", 56, touch=True), column(label("zbname1", "", 18, w=230, h=26),
                                                   label("jxzt", "", 15, art.GREEN, w=230, h=22), gap=2), gap=10)
    toggles = stack(canvas("nk2", row(*(direction_toggle(number) for number in range(1, 5)), gap=6), w=354, h=34),
                    label("cwts0", "The first awakening has no direction.", 14, art.MIST, w=354, h=34,
                          anchor="C_C").at(0, 0),
                    w=354, h=34)
    left = column(title, toggles, label("cwts1", "Choose a direction to awaken in.", 14, art.MIST, w=354),
                  content_panel("nk42", "nk43", "cwts2", "Now", "Not awakened yet."), gap=8, fills=False)
    materials = row(material(0), material(1), gap=14)
    right = column(content_panel("nk52", "nk53", "cwts3", "Next", "Choose a direction to see it."),
                   label("", "Materials", 15, art.GOLD, w=354), materials,
                   row(button("jxbut", "Awaken", w=140), justify=0.5), gap=8, fills=False)
    body = row(left, right, gap=14, align=0)
    return page(canvas("totalcontainers", body.at(10, 4), w=PAGE[0], h=PAGE[1]))


def set_pop_up():
    # The code centres the panel on the screen's height, so it is the root's own and not the window's.
    return screen(window("Awakening set", "close", w=400, h=372).at(200, 40), panel("tz", w=360, h=290).at(220, 100))


def awakened_burst():
    """A star that swells behind the word and fades."""
    colour = "#d59bff"
    frames = []
    steps = [(60, 1), (110, 1), (160, 1), (190, 1)] + [(200, 1)] * 8 + [(200, 1 - share / 5) for share in range(1, 5)]
    for step, (size, alpha) in enumerate(steps):
        picture = art.Canvas(220, 220)
        picture.star(110, 110, size // 2, art.rgba(colour, 0.35 * alpha), 12, 0.35, turn=step * 6)
        picture.paste(art.glow(size * 2 // 3, colour), 110 - size // 3, 110 - size // 3)
        if step >= 2:
            caption = art.caption("Awakened!", 30, colour)
            picture.paste(caption, 110 - caption.size[0] // 2, 110 - caption.size[1] // 2)
        frames.append(picture.picture())
    return flipbook("004060", frames)


def build(content):
    content.layout("qianghua/ui_juexing.gui.xml", wake_page())
    content.layout("wupin/ui_wupin1.gui.xml", set_pop_up())
    content.resource("g2d/effect/effect_004060/output/effect.xml", awakened_burst())
    content.ui_picture("qianghua/juexing_now.png", art.icon("★", art.GOLD, 20))
    content.texts(Text.WAKE_UP, {
        1: "Dormant", 2: "Stirring", 3: "Awake", 4: "Radiant", 5: "Ascendant",
        6: "Beyond",
        8: "Choose a direction first.",
        9: "Effect: {0%s}",
        10: "Set: {0%s} ({1%d}/{2%d})",
        12: "You lack some of the materials.",
        13: "Awaken further in {0%s}, from {1%s} to {2%s}?",
        14: "Awaken in {0%s} instead? It starts again from {1%s}.",
        15: "Flame", 16: "Frost", 17: "Storm", 18: "Stone",
    })
