"""The skill detail pop-up over the skill trees: the skill's icon and upper lines, its emblem, the detail text,
the menu buttons' captions and the words of its lines."""
from builder import art
from builder.content import Text
from builder.layout import *

WIDTH, HEIGHT = 480, 380
MENU_BUTTON = (130, 40)
SIDE_BUTTON = (96, 32)
DETAIL = (20, 110, 440, 196)

# The captions of the menu buttons, by their tile in "dongtai".
CAPTIONS = {82: "Raise", 83: "Lower", 88: "Learn", 89: "Set soul", 90: "Remove soul"}


def emblem_block():
    x, y = DETAIL[0], DETAIL[1]
    # The emblem's picture shows at three tenths of its size: a small badge before its name.
    return [canvas("wz3", w=24, h=24).at(x + 22, y + 22),
            label("wz2", "", 16, art.GOLD, w=200).at(x + 72, y + 6),
            label("wz5", "", 15, art.PAPER, w=150).at(x + 284, y + 6),
            label("wz4", "", 15, art.GREEN, w=300).at(x + 72, y + 34),
            label("wz7", "", 15, art.RED, w=300).at(x + 72, y + 34)]


def build(content):
    # The menu buttons are copies of this hidden template, which the pop-up places itself.
    template = button("but1", w=MENU_BUTTON[0], h=MENU_BUTTON[1], visible=False).at(20, 20)
    side_x = WIDTH - SIDE_BUTTON[0] - 40
    window = canvas(
        "bg",
        canvas("wk", template, w=WIDTH, h=HEIGHT).at(0, 0),
        canvas("jineng", w=64, h=64, skin=SLOT).at(20, 14),
        label("tx1", "", 18, art.GOLD, w=240).at(96, 12),
        label("tx2", "", 15, w=240).at(96, 38),
        label("tx3", "", 15, w=240).at(96, 62),
        label("tx4", "", 15, w=200).at(20, 86),
        label("tx5", "", 15, w=200).at(240, 86),
        button("but3", "Emblems", 15, w=SIDE_BUTTON[0], h=SIDE_BUTTON[1], visible=False).at(side_x, 14),
        button("but2", "Pad", 15, w=SIDE_BUTTON[0], h=SIDE_BUTTON[1], visible=False).at(side_x, 52),
        close_button("close", w=32, h=32).at(WIDTH - 38, 6),
        scroll("nk1", w=DETAIL[2], h=DETAIL[3]).at(DETAIL[0], DETAIL[1]),
        *emblem_block(),
        w=WIDTH, h=HEIGHT, skin=WINDOW, touch=True, fills=False)
    content.layout("jineng/ui_jinengxiangqing.gui.xml", screen(
        hotspot("totalcontainers", w=SCREEN[0], h=SCREEN[1]).at(0, 0),
        window.at((SCREEN[0] - WIDTH) // 2, (SCREEN[1] - HEIGHT) // 2)))

    content.atlas("dongtai", {number: art.caption(words, 17, art.PAPER) for number, words in CAPTIONS.items()})
    # The emblems' pictures, which the details show too, come with the emblem screen.
    content.texts(Text.UTIL, {
        200: "Soul experience needed: ", 263: "Cast time {0%s}", 264: "Range {0%s} tiles", 266: "Cooldown {0%s}",
    })
    content.texts(Text.WARNING, {
        66: "Take this soul skill off the soul shortcut?",
        143: "Lower this skill by one level? Its point comes back to you.",
        341: "No emblem is worn on this skill.",
    })
