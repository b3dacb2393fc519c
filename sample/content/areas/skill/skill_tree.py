"""The skill tree, a page of the character's frame and of the transformation's menu: three lines of skill
icons with their levels and marks, the connectors between them, and covers over the panels not open yet. The
skills' own icons are in areas/battle/skills.py."""
from builder import art
from builder.content import Text
from builder.layout import *

from areas._frames import page

ICON = 56
LINE_PITCH = 110
LEFT, TOP = 24, 10
# Slots come in pairs: close within a pair, far apart between pairs, as the connectors' lengths expect.
NEAR, FAR = 66, 133
SLOTS = {0: 6, 1: 7, 2: 6}
TREE = (700, 312)
# The panels that a cover can close, over the slots of the second and of the third pair. Both take the one
# cover picture, which the code sets 3 in from a panel's left: so it fits the two, and a newcomer's tree, which
# covers both, shows two boxes side by side rather than one lying across the other.
PANELS = {"panel2": (203, 199), "panel3": (402, 199)}
COVER = (193, 290)

MARK = "jineng/mark.png"
LOCK = "jineng/lock.png"


def slot_x(slot):
    return LEFT + slot // 2 * (NEAR + FAR) + slot % 2 * NEAR


def position(line, slot):
    return (line + 1) * 10 + slot + 1


def tree_members():
    members = []
    for line, count in SLOTS.items():
        for slot in range(count):
            x, y, number = slot_x(slot), TOP + line * LINE_PITCH, position(line, slot)
            # Each icon stands at the corner of its own holder: the connectors start from the icon's
            # position taken through its own transform, which is its corner only there.
            icon = canvas(f"skillicon{number}", w=ICON, h=ICON, skin=SLOT, visible=False).at(0, 0)
            members += [canvas("", icon, w=ICON, h=ICON).at(x, y),
                        # Inside the icon's foot: the connectors down to the next line pass below it.
                        label(f"skilllevel{number}", "0/0", 13, anchor="C_C", outlined=True, w=ICON,
                              visible=False).at(x, y + ICON - 18),
                        canvas(f"zd{number}", w=18, h=18, skin=centred(MARK), visible=False).at(x - 6, y - 6)]
    members.append(canvas("lock27", w=ICON, h=ICON, skin=centred(LOCK)).at(slot_x(6), TOP + LINE_PITCH))
    return members


def connectors():
    """Frames 16 to 19 hang from a learnt skill, 20 to 23 from one that is not: across far, down, up, across near."""
    tiles = {}
    for first, colour in ((16, art.GOLD), (20, art.MIST)):
        across = lambda length: art.Canvas(length, 10).box(0, 2, length, 6, colour, art.NIGHT, 3).picture()
        # Drawn centred in a box 44 wide that starts 10 left of the icon: the bar lies under the icon's middle.
        upright = art.Canvas(76, 34).box(50, 0, 8, 34, colour, art.NIGHT, 3).picture()
        tiles |= {first: across(115), first + 1: upright, first + 2: upright, first + 3: across(48)}
    return tiles


def cover():
    picture = art.Canvas(*COVER).box(0, 0, *COVER, art.rgba(art.NIGHT, 0.86), art.STEEL, 8, 2)
    for y in (40, COVER[1] - 40):
        picture.line([(30, y), (COVER[0] - 30, y)], art.STEEL, 2)
    return picture.picture()


def build(content):
    # The body takes touches in the file; the tree switches it off when it loads.
    content.layout("jineng/ui_jineng.gui.xml", page(canvas("totalcontainers", column(
        row(label("", "Branch level", 16, art.MIST), label("tx1", " 0", 16, art.GOLD, w=50),
            label("", "Free points", 16, art.MIST), label("tx2", " 0", 16, art.GREEN, w=50),
            space().grow(), button("wenzhang", "Emblems", w=110), button("resetbutton", "Reset all", w=110), gap=8),
        stack(canvas("background", *tree_members(), w=TREE[0], h=TREE[1]),
              *(canvas(name, w=width, h=TREE[1]).at(x, 0) for name, (x, width) in PANELS.items()),
              canvas("ms1", w=PANELS["panel2"][1], h=110, visible=False).at(PANELS["panel2"][0], 100),
              canvas("ms", w=PANELS["panel3"][1], h=110, visible=False).at(PANELS["panel3"][0], 100),
              w=TREE[0], h=TREE[1]),
        gap=6), fills=True, touch=True).grow(), root_touch=True))
    content.texts(Text.WARNING, {
        55: "There are no skill points to reset.",
        56: "The skills could not be reset.",
        144: "Reset every skill? All the points that they hold come back to you.",
        226: "Branch level {0%d}",
        227: "Not open yet",
    })
    content.atlas("dongtai", connectors())
    content.ui_picture("big_picture/jn2.png", cover())
    content.ui_picture(MARK, art.icon("★", art.GOLD, 18, round_=True))
    content.ui_picture(LOCK, art.icon("✕", art.MIST, 40))
    content.file("skillicongray/locked1.png", art.grey(art.icon("✕", art.STEEL, ICON - 11, round_=True)))
