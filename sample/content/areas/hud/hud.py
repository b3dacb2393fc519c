"""The HUD's hero block, function buttons, joystick and chat ticker, the main menu, and the tabbed windows."""
from builder import art
from builder.content import Text
from builder.editor import flipbook
from builder.layout import *

from areas._frames import tabbed_window

FOLDER = "big_picture/bui/"
RING = 80  # The experience gauge, which shows round the portrait.
FACE = 54  # areas/login/login.py draws the portraits.
BAR_WIDTH = 150

# By the number of the normal picture, which the pressed one follows.
FUNCTIONS = {21: ("♜", "Dungeon", art.PURPLE), 23: ("★", "Rewards", art.ORANGE), 25: ("⚔", "Auto", art.GREEN),
             27: ("⚑", "Events", art.BLUE), 29: ("■", "Stop", art.RED)}

# By function number, which is also the button's name.
TOP_MENU = {1: ("♟", "Hero", art.BLUE), 2: ("✦", "Souls", art.PURPLE), 3: ("♞", "Pets", art.GREEN),
            4: ("✉", "Social", art.ORANGE), 5: ("⌂", "Home", art.GREEN), 6: ("♜", "Tower", art.RED),
            11: ("✿", "Plaza", art.PURPLE)}
LEFT_MENU = {7: ("⚖", "Mall", art.ORANGE), 8: ("♛", "VIP", art.PURPLE), 9: ("⚑", "Guild", art.RED),
             10: ("⚙", "Settings", art.STEEL)}


def medallion(symbol, words, colour, width, size, font_size):
    """A round symbol above its caption."""
    height = size + font_size - 1
    return (art.Canvas(width, height)
            .oval(width / 2, size / 2, size / 2, None, art.darker(colour, 0.35), art.GOLD, 2)
            .oval(width / 2, size / 2, size / 2 - 4, None, colour)
            .text(width / 2, size / 2 - 1, symbol, size * 0.55, art.PAPER)
            .text(width / 2, height - font_size * 0.65, words, font_size, art.PAPER, art.NIGHT).picture())


def joystick():
    canvas = art.Canvas(130, 130).oval(65, 65, 64, None, art.rgba(art.NIGHT, 0.4), art.rgba(art.GOLD, 0.7), 2)
    for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)):
        x, y = 65 + 46 * dx, 65 + 46 * dy
        canvas.polygon([(x + 10 * dx, y + 10 * dy), (x + 8 * dy, y + 8 * dx), (x - 8 * dy, y - 8 * dx)],
                       art.rgba(art.PAPER, 0.7))
    return canvas.picture()


def knob(colour):
    return (art.Canvas(56, 56).oval(28, 28, 28, None, art.darker(colour), art.GOLD, 2)
            .oval(28, 28, 19, None, colour).picture())


def speech_bubble(colour):
    canvas = art.Canvas(30, 30).polygon([(6, 20), (5, 29), (16, 21)], colour).box(0, 2, 30, 21, colour, radius=7)
    for x in (8, 15, 22):
        canvas.oval(x, 12.5, 2, None, art.SLATE)
    return canvas.picture()


def loudspeaker():
    return (art.Canvas(16, 16).polygon([(1, 5), (4, 5), (8, 1), (8, 15), (4, 11), (1, 11)], art.PAPER)
            .arc(8, 8, 6, -50, 50, art.PAPER, 1.5).picture())


def pictures():
    made = {"zjm10": art.plate(330, 72, art.rgba(art.NIGHT, 0.72), art.rgba(art.STEEL, 0.9)),
            "zjm11": speech_bubble(art.PAPER), "zjm12": speech_bubble(art.GOLD),
            "zjm33": joystick(), "zjm34": knob(art.STEEL), "zjm35": knob(art.BLUE),
            "zjm47": art.disc(RING, art.GOLD, art.NIGHT, 1), "hero_ring": art.disc(RING, art.STEEL, art.NIGHT, 1),
            "hero_face": art.disc(FACE + 12, art.NIGHT, None),
            "hero_level": art.disc(26), "hero_leader": art.icon("♛", art.ORANGE, 20, round_=True),
            "hero_transformed": art.icon("✦", art.PURPLE, 20), "hero_leave": art.icon("⇥", art.RED, 24, round_=True)}
    for number, (symbol, words, colour) in FUNCTIONS.items():
        made[f"cd{number}"] = medallion(symbol, words, colour, 56, 42, 10)
        made[f"cd{number + 1}"] = medallion(symbol, words, art.lighter(colour), 56, 42, 10)
    for number, (symbol, words, colour) in (TOP_MENU | LEFT_MENU).items():
        made[f"menu{number}"] = medallion(symbol, words, colour, 72, 56, 14)
        made[f"menu{number}_down"] = medallion(symbol, words, art.lighter(colour), 72, 56, 14)
    return made


def skin_of(name):
    return centred(f"{FOLDER}{name}.png")


def hero_block():
    def bar(name, colour, y):
        return (canvas("", w=BAR_WIDTH + 2, h=16, skin=TRACK).at(87, y - 1),
                image(name, w=BAR_WIDTH, h=14, skin=BARS[colour]).at(88, y),
                label(f"{name}1", size=11, anchor="C_C", outlined=True, w=BAR_WIDTH, h=14).at(88, y))

    def mark(name, picture):
        return image(name, w=20, h=20, skin=skin_of(picture), visible=False)

    # The name leaves room for the VIP badge, and the buffs hang below the bars.
    figures = canvas("nk1", canvas("", w=204, h=62, skin=SHADE).at(44, 6),
                     label("mingzi", size=15, outlined=True, w=118, h=20).at(124, 8),
                     *bar("xue", "red", 30), *bar("lan", "blue", 48), mark("hs", "hero_transformed").at(88, 66),
                     canvas("tm", w=250, h=100).at(0, 0), w=250, h=100)
    # The gauge takes the place of "jingyan", one point further up and to the left.
    ring = canvas("", canvas("", image("jingyan", w=RING, h=RING + 1).at(1, 0), w=RING, h=RING).at(0, 0),
                  canvas("", w=RING, h=RING, skin=skin_of("hero_face")).at(0, 0),
                  image("touxiang", w=FACE, h=FACE).pin(0.5, 0.5), w=RING, h=RING, skin=skin_of("hero_ring"))
    return screen(canvas(
        "totalcontainers", figures.at(0, 0), ring.at(3, 3),
        label("dengji", size=13, anchor="C_C", w=26, h=26, skin=skin_of("hero_level")).at(2, 60),
        mark("dz", "hero_leader").at(2, 2), hotspot("nk2", w=86, h=86).at(0, 0),
        button("tuizu", skin=skin_of("hero_leave"), w=28, h=28, visible=False).at(60, 62),
        w=460, h=140).at(0, 0), anchor="TOP_LEFT", touch=False)


def main_menu():
    def buttons(functions):
        return (button(str(number), skin=skin_of(f"menu{number}"), down=skin_of(f"menu{number}_down"), w=72, h=70,
                       userTag=number) for number in functions)

    plate = {"skin": WINDOW, "pad": 10, "fills": False}
    return screen(canvas(
        "totalcontainers",
        row(*buttons(TOP_MENU), close_button("close"), name="nk1", **plate).at(94, 0),
        column(*buttons(LEFT_MENU), name="nk2", **plate).at(0, 92),
        w=800, h=480), anchor="TOP_LEFT")


def build(content):
    for name, picture in pictures().items():
        content.ui_picture(f"{FOLDER}{name}.png", picture)
    content.file("face/mu330.png", loudspeaker())
    content.resource("g2d/effect/liaotian/output/effect.xml", flipbook("liaotian", art.ripple(52, "#ff66ff")))
    for number, symbol in enumerate("⚔♥⚡❄☠✦☀♦", 1):
        content.file(f"skilliconbuff/{number}.png", art.icon(symbol, art.hue(number), 19))

    content.layout("kuang/ui_zhujiemian.gui.xml", hero_block())
    for folder in ("kuang", "ui_app"):
        content.layout(f"{folder}/ui_zhucaidan.gui.xml", main_menu())
    content.layout("kuang/ui_waikuang.gui.xml", tabbed_window(
        ("bagbutton", "Bag", 21), ("rolebutton", "Attributes", 20), ("skillbutton", "Skills", 22),
        ("taskbutton", "Missions", 23), ("xuehun", "Divination", 24)))
    content.layout("shejiao/ui_shejiao_kuang.gui.xml", tabbed_window(
        ("friendbutton", "Friends", 28), ("blackbutton", "Blacklist", 29), ("teambutton", "Team", 27),
        ("nearbutton", "Nearby", 26), ("mailbutton", "Mail", 25)))

    content.texts(Text.MENU, {35: "Nation", 36: "Guild", 37: "Team", 38: "Private", 39: "System", 45: "Local",
                              46: "Horn", 42: "You", 43: " to ", 44: ", quietly"})
    content.texts(Text.UTIL, {183: "Azure", 184: "Crimson"})
    content.texts(Text.WARNING, {
        199: "You cannot control yourself just now.",
        536: "That opens at level {0%d}.",
        540: "10", 541: "Pet cards open at level 10.",
        543: "The dungeons are not open to you yet.",
        544: "10", 545: "Your home opens at level {0%d}."})
