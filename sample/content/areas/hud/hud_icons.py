"""The HUD's notification column along the top right, its animations, and the badges that buttons carry."""
from builder import art
from builder.content import Text
from builder.editor import flipbook
from builder.layout import *

FOLDER = "big_picture/bui/"
ICON = 38  # A cell of the first row; its pictures leave a margin, for the icons lie side by side.
CELL = 48  # A cell of the second row, which keeps gaps of its own.
GAP = 5
# The first row lies between the function buttons and the broadcast ticker, clear of the minimap; the second
# under the minimap, below the ticker; the instance frame beside the soul button.
FIRST_ROW = (-118, 66)
SECOND_ROW = (-8, 150)
FRAME = (-96, 202)

# The equipment parts of the durability figure: its picture's number, then the box's place and size.
PARTS = {1: (13, 1, 12, 9), 2: (11, 10, 16, 12), 3: (3, 10, 7, 12), 4: (28, 10, 7, 12), 5: (12, 23, 14, 4),
         6: (12, 28, 6, 9), 7: (20, 28, 6, 9)}

# The first row, from the right, and what each shows.
SIGNS = {"youjian": ("✉", art.ORANGE), "jiantou": ("⬆", art.GREEN), "chengshu": ("❀", art.GREEN),
         "zbtx": ("⚔", art.PURPLE), "smsd": ("?", art.PURPLE), "paoshang": ("⚖", art.GOLD)}
# The second row's buttons and their captions.
BUTTONS = {"hs": ("✦", art.PURPLE), "lb1": ("✿", art.ORANGE), "jyt": ("✿", art.ORANGE),
           "lb2": ("✿", art.ORANGE), "dl": ("☀", art.GOLD), "gxyl": ("⇩", art.BLUE), "scrk": ("♦", art.RED),
           "hdsd": ("⚑", art.GREEN)}

ANIMATIONS = {"uieffect/mainui/levelup/jineng.xml": ("unamed_Sprite", art.GREEN, 36),
              "uieffect/manor/shouhuo.xml": ("gif", art.GREEN, ICON),
              "uieffect/equip_change_popup/output/paimaihang.xml": ("gif", art.PURPLE, ICON),
              "uieffect/shenmishangdian/output/effect.xml": ("shenmishangdian", art.PURPLE, ICON),
              "uieffect/effect_xiaoxi1/output/effect.xml": ("xiaoxi1", art.GOLD, ICON)}


def sign(symbol, colour, size=ICON - 8):
    """An icon with a margin round it."""
    return art.Canvas(ICON, ICON).paste(art.icon(symbol, colour, size, round_=True), (ICON - size) / 2,
                                        (ICON - size) / 2).picture()


def pulse(symbol, colour, size):
    """A sign that swells and glows, over a ring that grows."""
    frames = []
    for step, ring in zip((0, 1, 2, 1), art.ripple(size, colour, 4)):
        inner = size - 10 + step * 2
        frame = art.Canvas(size, size).paste(ring, 0, 0)
        frames.append(frame.paste(art.icon(symbol, colour, inner, round_=True), (size - inner) / 2,
                                  (size - inner) / 2).picture())
    return frames


def part(width, height):
    """White, so that the code can tint it."""
    return art.plate(width, height, art.WHITE, art.MIST, radius=2)


def first_row():
    parts = (image(str(number), w=w, h=h).at(x, y) for number, (x, y, w, h) in PARTS.items())
    figure = canvas("naijiu", *parts, w=ICON, h=ICON, skin=SHADE, touch=True)
    icons = [figure, image("youjian", w=ICON, h=ICON, skin=centred(f"{FOLDER}tz_youjian.png"), touch=True),
             image("jiantou", w=ICON, h=ICON, skin=centred(f"{FOLDER}tz_jiantou.png"), touch=True)]
    icons += [canvas(name, w=ICON, h=ICON, touch=True) for name in ("chengshu", "zbtx", "smsd", "paoshang")]
    # From the right: a hidden icon lets those to its left move right.
    return row(*reversed(icons), gap=0).pin(1, 0, *FIRST_ROW)


def cell(name, *members, w=CELL):
    return canvas(name, *members, w=w, h=CELL)


def caption(name):
    return label(name, "", 12, anchor="C_C", outlined=True, w=CELL, h=14)


def icon_button(name, size=36, **options):
    return button(name, skin=centred(f"{FOLDER}tz_{name}.png"), w=size, h=size, **options)


def second_row():
    """From right to left as the code packs it, and laid out so at first."""
    transformation = cell("hskuang", icon_button("hs").at(6, 0), caption("hsdjs").at(0, 34))
    boxes = (image(name, w=36, h=36, skin=centred(f"{FOLDER}tz_{name}.png"), touch=True, visible=False).at(6, 0)
             for name in ("lb1", "jyt", "lb2"))
    rewards = cell("zxljkuang", *boxes, caption("djs").at(0, 34), icon_button("dl", visible=False).at(CELL + 6, 0), w=2 * CELL)
    recharge = cell("sckuang", icon_button("scrk").at(6, 0), caption("scdjs").at(0, 34))
    members = [icon_button("hdsd", CELL), recharge, icon_button("gxyl", CELL), rewards, transformation]
    width = sum(member.size()[0] for member in members) + GAP * (len(members) - 1)
    return canvas("erpaikuang", row(*members, gap=GAP, align=0), w=width, h=CELL).pin(1, 0, *SECOND_ROW)


def instance_frame():
    def line(caption_name, figure_name, words, other=None):
        captions = [label(caption_name, words, 13, w=88, h=18)]
        if other:
            captions.append(label(other[0], other[1], 13, w=88, h=18).at(0, 0))
        return row(canvas("", *captions, w=88, h=18), label(figure_name, "", 13, w=70, h=18), gap=4)

    return canvas("yjfbk", line("cswz", "csnum", "Revives left"),
                  line("sjwz", "sjnum", "Time taken", ("sysj", "Time left")),
                  w=170, h=46, pad=4, gap=2, skin=SHADE).pin(1, 0, *FRAME)


def column_layout():
    return screen(first_row(), second_row(), instance_frame(), canvas("pbk", w=1, h=1).at(0, 0),
                  anchor="TOP_RIGHT", touch=False)


def badge_pictures(content):
    content.file("num/backlog_back.png", art.disc(22, art.RED, art.PAPER, 2))
    content.file("num/backlog.png", art.digits(10, 16, art.WHITE))
    content.file("num/gth.png", art.caption("!", 15, art.WHITE, art.RED))


def build(content):
    badge_pictures(content)
    for name, (symbol, colour) in SIGNS.items():
        content.ui_picture(f"{FOLDER}tz_{name}.png", sign(symbol, colour))
    for name, (symbol, colour) in BUTTONS.items():
        content.ui_picture(f"{FOLDER}tz_{name}.png", art.icon(symbol, colour, 34, round_=True))
    for number, (_, _, width, height) in PARTS.items():
        content.file(f"txtimg/zjm{number}.png", part(width, height))
    for path, (sprite, colour, size) in ANIMATIONS.items():
        symbol = {"gif": "★", "unamed_Sprite": "⬆"}.get(sprite, "✦")
        content.resource(path, flipbook(sprite, pulse(symbol, colour, size)))

    content.layout("kuang/ui_zhujiemian_naijiu.gui.xml", column_layout())
    content.texts(Text.WARNING, {
        253: "Give up this duel and leave the hall?",
        287: "The caravan takes traders from level 34.",
        548: "20",
        549: "The hall of heroes opens at level 20."})
