"""The homeland's buildings, the notice board of the day and the links to the guide and the forum."""
from builder import art
from builder.content import Text
from builder.layout import *

FOLDER = "big_picture/jiayuan/"
WIDTH, HEIGHT = 136, 186

# By the name of the building, which is also its picture's; the last word is the badge holder's name, if any.
BUILDINGS = {
    "zp": ("✺", "Roulette", art.ORANGE, "zpjb"), "zy": ("❀", "Manor", art.GREEN, "zyjb"),
    "yld": ("♛", "Heroes", art.RED, "yldjb"), "myzt": ("✎", "Duties", art.BLUE, "myztjb"),
    "dt": ("?", "Quiz", art.PURPLE, "dtjb"), "ps": ("⚖", "Caravan", art.GOLD, None),
    "gc": ("♦", "Mystery", art.PURPLE, None), "lqsd": ("⌂", "Shop", art.ORANGE, None),
    "cbg": ("✕", "Closed", art.STEEL, None),
}
BILLBOARD = 3


def building(symbol, words, colour):
    """A house with its sign under the roof."""
    canvas = art.Canvas(WIDTH, HEIGHT)
    canvas.box(14, 70, WIDTH - 28, HEIGHT - 84, art.darker(colour, 0.45), art.GOLD, 6, 2)
    canvas.polygon([(6, 74), (WIDTH / 2, 16), (WIDTH - 6, 74)], art.darker(colour, 0.15), art.GOLD, 2)
    canvas.oval(WIDTH / 2, 104, 24, None, colour, art.PAPER, 2).text(WIDTH / 2, 104, symbol, 26, art.PAPER)
    return canvas.text(WIDTH / 2, HEIGHT - 30, words, 16, art.PAPER, art.NIGHT).picture()


def billboard(number):
    """Taller than the board's pane, so that it scrolls."""
    canvas = art.Canvas(500, 560, art.SLATE).box(0, 0, 500, 560, None, art.GOLD, 8, 3)
    canvas.text(250, 40, f"Notice {number}", 28, art.GOLD, art.NIGHT)
    lines = ("The harvest fair opens at the manor.", "Caravans leave the town at noon.",
             "The quiz starts at eight in the evening.", "Guilds may found a hall this week.")
    for index, words in enumerate(lines):
        canvas.text(250, 110 + index * 110, words, 20, art.PAPER)
    return canvas.picture()


def homeland():
    def house(name, holder):
        door = button(name, skin=centred(f"{FOLDER}{name}.png"), w=WIDTH, h=HEIGHT)
        if holder is None:
            return door
        return canvas("", door.at(0, 0), canvas(holder, w=24, h=24).at(WIDTH - 34, 24), w=WIDTH, h=HEIGHT)

    houses = [house(name, holder) for name, (*_, holder) in BUILDINGS.items()]
    return screen(window("Homeland", "close", grid(5, houses, gap=6), w=760, h=456))


def build(content):
    for name, (symbol, words, colour, _) in BUILDINGS.items():
        content.ui_picture(f"{FOLDER}{name}.png", building(symbol, words, colour))
    content.layout("jiayuan/ui_jiayuan.gui.xml", homeland())

    content.ui_picture(f"big_picture/billboard/billboard{BILLBOARD}.png", billboard(BILLBOARD))
    # The board turns sideways scrolling off, whatever its layout says: this one lets the pane scroll both ways.
    content.layout("huodong/ui_gonggao.gui.xml", screen(window(
        "Notice", "close", scroll("gundong", h=360, EnableScrollH=True, EnableScrollV=True).grow(),
        w=540, h=440)))
    content.layout("ui_app/ui_app_gonglueluntan.gui.xml", screen(window(
        "Community", "close", row(space().grow(), button("bt1", "Guide", w=140), button("bt2", "Forum", w=140), space().grow()), w=340, h=120)))

    content.texts(Text.WARNING, {
        287: "The caravan takes traders from level 34.",
        290: "The roulette opens at level 41.",
        552: "30", 553: "The mystery shop opens at level 30."})
