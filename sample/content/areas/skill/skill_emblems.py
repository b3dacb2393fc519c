"""The emblems of a skill, over the skill tree of the character or of the transformation: five skill tabs, the
shown skill's header, three emblem rows with their buttons and the waiting time; and the small pop-up of the
skill's emblem details. The skills' own icons are in areas/battle/skills.py."""
from builder import art, sound
from builder.editor import flipbook
from builder.content import Text
from builder.layout import *

TAB_ICON = 40
EMBLEM = 52
ROW = (560, 74)
PARCHMENT = Skin(colour=art.PAPER)

# The tabs show the skills' own icon numbers; the emblems have numbers of their own.
TAB_ICONS = {1: ("⚔", art.STEEL), 2: ("⚒", art.ORANGE), 3: ("✹", art.RED), 4: ("❄", art.BLUE),
             5: ("✚", art.GREEN), 6: ("⚑", art.GOLD), 7: ("☾", art.PURPLE), 8: ("☄", art.PURPLE),
             9: ("☽", art.PURPLE), 10: ("❅", art.BLUE), 11: ("❀", art.GREEN), 12: ("☀", art.ORANGE)}
EMBLEMS = {1: ("♜", art.RED), 2: ("♞", art.BLUE), 3: ("♛", art.GOLD)}


def emblem_row(n):
    return row(
        toggle(f"tb{n}", "", checked=True, w=26, h=26),
        canvas(f"x{n}1",
               canvas(f"{n}2", w=EMBLEM, h=EMBLEM, skin=SLOT).at(8, 11),
               label(f"x{n}{n}3", "In use", 12, art.GREEN, outlined=True, w=150, visible=False).at(70, 50),
               image(f"x{n}3", "wz/lock.png", w=24, h=24, visible=False).at(40, 8),
               label(f"x{n}4", "", 16, art.GOLD, w=150).at(70, 6),
               label(f"x{n}9", "", 14, w=150).at(70, 28),
               label(f"x{n}6", "", 13, w=220, h=62, skin=PARCHMENT).at(226, 6),
               label("", "Cost", 13, art.MIST).at(454, 8),
               label(f"x{n}7", "", 13, art.PAPER, w=60).at(494, 8),
               label("", "Time", 13, art.MIST).at(454, 38),
               label(f"x{n}8", "", 13, art.PAPER, w=60).at(494, 38),
               w=ROW[0], h=ROW[1], skin=SLOT, touch=True),
        gap=6)


def build(content):
    tabs = column(*(toggle(f"BTB{n}", "", w=TAB_ICON + 16, h=TAB_ICON + 16, imageAnchor="C_C") for n in range(1, 6)), gap=6)
    header = row(slot("z1", 56, touch=True),
                 column(label("z2", "", 18, art.GOLD, w=220), label("z3", "", 14, art.MIST, w=220), gap=2),
                 label("z7", "", 13, w=300, h=56, skin=PARCHMENT), gap=10)
    countdown = row(canvas("cdkuang", label("", "Wait", 14, art.MIST).at(6, 8), w=60, h=34, visible=False),
                    label("cd1", "", 16, art.GOLD, w=90),
                    label("ksj", "Ready", 16, art.GREEN, w=70),
                    button("but3", "Finish now", w=120, visible=False), gap=6)
    next_level = row(label("", "Next level", 13, art.MIST), label("ljjbnum", "", 13, w=60),
                     label("ljsjnum", "", 13, w=90), gap=6)
    buttons = row(button("but5", "Learn", w=100), button("but2", "Level up", w=100, visible=False),
                  button("but1", "Use", w=100), button("but4", "Cancel use", w=110), gap=8)
    content.layout("jineng/ui_wenzhang.gui.xml", screen(window(
        "Emblems", "close",
        row(tabs, column(header, *(emblem_row(n) for n in range(1, 4)),
                         row(countdown, space().grow(), next_level), buttons, gap=6), gap=10),
        w=700, h=470)))

    content.layout("jineng/ui_xiangqingwz.gui.xml", screen(window(
        "Emblem details", "close",
        row(slot("1", 56), column(label("2", "", 18, art.GOLD, w=220),
                                  row(label("", "Value", 14, art.MIST), label("3", "", 14, w=60), gap=6), gap=4),
            gap=10),
        label("4", "", 13, w=340, h=120, skin=PARCHMENT),
        w=380, h=260)))

    for number, (symbol, colour) in TAB_ICONS.items():
        content.ui_picture(f"big_picture/wz/jineng/jn{number}a.png", art.icon(symbol, colour, TAB_ICON, round_=True))
        content.ui_picture(f"big_picture/wz/jineng/jn{number}b.png",
                           art.grey(art.icon(symbol, colour, TAB_ICON, round_=True)))
    for number, (symbol, colour) in EMBLEMS.items():
        content.ui_picture(f"big_picture/wz/wz/wz{number}a.png", art.icon(symbol, colour, EMBLEM - 8))
        content.ui_picture(f"big_picture/wz/wz/wz{number}b.png", art.grey(art.icon(symbol, colour, EMBLEM - 8)))
    rays = [art.icon("▲", art.mix(art.GOLD, art.WHITE, share), 48, round_=True) for share in (0, 0.3, 0.6, 0.9)]
    content.resource("uieffect/chongwu/lvup1.zip/output/leup.xml", flipbook("lvup", rays))
    content.file("res://sound/ogg/bsxq.mp3", sound.tune("E5 A5 C6", 0.08))
    content.ui_picture("wz/lock.png", art.icon("✕", art.MIST, 24))
    content.texts(Text.WARNING, {
        339: " skill levels to go",
        340: "Choose an emblem first.",
    })
    content.texts(Text.ATTRIBUTE, {88: "Level"})
