"""The character's attribute page, its drop-down list of titles and the pop-up of detailed values."""
from builder import art
from builder.content import Text
from builder.layout import *

from areas import _figures as figures
from areas._frames import PAGE, page
from areas.world import players

PORTRAIT = (170, 250)
PORTRAIT_CANVAS = (180, 392)  # The portrait's centre lies at (90, 228).
JOB = (240, 160)  # The profession's picture is centred in it.
JOB_PICTURE = (220, 72)
BAR = (220, 18)
TITLE_ROW = (250, 40)
TITLE_LIST = (TITLE_ROW[0], 300)
# By profession's tens: coat and weapon.
CALLINGS = [("#8b3a32", figures.sword), ("#3e5a3a", figures.spear), ("#2f5d7a", figures.bow),
            ("#5b3f8a", figures.staff)]
# What the figure of each profession's tens wears before any armour, as the bag's figure shows it: its outfit
# among the players' looks.
STARTING_OUTFITS = (0, 2, 3, 1)
# Nation 1 frames its portraits in gold, the other nation in steel.
NATIONS = {1: (art.GOLD, "#7a2f2f"), 2: (art.MIST, "#2f4a7a")}
PROFESSIONS = [("Warrior", "Guardian", "Berserker", "Paladin", "Warlord"),
               ("Rogue", "Lancer", "Duellist", "Reaver", "Shadow"),
               ("Archer", "Scout", "Hunter", "Ranger", "Warden"),
               ("Mage", "Pyromancer", "Frostcaller", "Archmage", "Stormlord")]
# The portraits' numbers by profession's tens, for (nation 1, gender 0), (nation 1, other), (other, 0), (other, other).
PORTRAITS = [(1, 2, 7, 8), (3, 4, 9, 10), (13, 14, 15, 16), (5, 6, 11, 12)]
DETAILS = ["Strength", "Agility", "Intelligence", "Spirit", "Physical attack", "Magic attack", "Hit rate",
           "Dodge rate", "Critical rate", "Critical damage", "Block rate", "Armour", "Resistance",
           "Fire resistance", "Frost resistance", "Lightning resistance", "Poison resistance", "Damage bonus",
           "Damage reduction", "Speed"]


def caption(words):
    return label("", words, 14, art.MIST, w=118)


def value(name, words="0"):
    return label(name, words, 14, art.PAPER, w=92)


def bar(canvas_name, words_name, colour):
    return stack(canvas("", w=BAR[0], h=BAR[1], skin=TRACK),
                 canvas(canvas_name, w=BAR[0], h=BAR[1], skin=BARS[colour]).at(0, 0),
                 label(words_name, "0/0", 12, anchor="C_C", outlined=True, w=BAR[0], h=BAR[1]).at(0, 0),
                 w=BAR[0], h=BAR[1])


def figure_column():
    return canvas("roleshow",
                  label("nameshow", "", 18, art.GOLD, anchor="C_C", w=PORTRAIT_CANVAS[0], h=26).at(0, 6),
                  row(label("", "Lv.", 14, art.MIST), canvas("rolelevel", w=64, h=24), gap=2).at(40, 36),
                  w=PORTRAIT_CANVAS[0], h=PORTRAIT_CANVAS[1], skin=PANEL)


def middle_column():
    return column(
        row(label("", "Title", 14, art.MIST, w=50), button("titleshow", "", 14, w=190, h=32), gap=4),
        row(label("", "Guild", 14, art.MIST, w=50), label("legionshow", "", 14, w=190), gap=4),
        canvas("job", w=JOB[0], h=JOB[1]),
        row(label("", "HP", 12, art.MIST, w=24), bar("hpshow", "rolehp", "red"), gap=4),
        row(label("", "MP", 12, art.MIST, w=24), bar("spshow", "rolesp", "blue"), gap=4),
        row(label("", "XP", 12, art.MIST, w=24), bar("expshow", "roleexp", "gold"), gap=4),
        gap=6, w=JOB[0] + 8, fills=False)


def figures_column():
    pairs = [("Strength", "powershow"), ("Agility", "agilityshow"), ("Intelligence", "intelligenceshow"),
             ("Spirit", "spiritshow"), ("Physical attack", "physicalattacksshow"),
             ("Magic attack", "magicalattacksshow"), ("Physical defence", "physicaldefenseshow"),
             ("Magic defence", "magicdefenseshow"), ("Physical crit", "physicalcritshow"),
             ("Magic crit", "magiccritshow"), ("Speed", "speedshow"), ("Arena points", "jjjf"),
             ("Battle points", "zcjf")]
    return column(
        *(row(caption(words), value(name), gap=4) for words, name in pairs),
        row(label("poxx", "", 13, art.GREEN, w=104), label("jxz", "", 13, art.ORANGE, w=110), gap=4),
        # Both marks stand in the file; the sheet keeps the one, if any, that the transformation's state asks for.
        row(image("yscz", "big_picture/attribute/yscz.png", 96, 28),
            image("hscz", "big_picture/attribute/hscz.png", 96, 28),
            button("b1", "Details", 14, w=96, h=32), gap=6),
        gap=1, fills=False)


def sheet():
    body = row(figure_column(), middle_column(), figures_column(), gap=14, justify=0.5)
    # The file lets the root and the cover take touches; the sheet switches both off until a title list opens.
    return page(canvas("totalcontainers", body, w=PAGE[0], h=PAGE[1], touch=True),
                canvas("kuang", w=PAGE[0], h=PAGE[1]).at(0, 0), root_touch=True)


def title_list():
    width, height = TITLE_ROW
    entry = canvas("kuang1",
                   toggle("pindao", skin=None, down=SHADE, w=width, h=height).at(0, 0),
                   canvas("xian", w=width - 20, h=1, skin=Skin(colour=art.MIST)).at(10, height - 1),
                   w=width, h=height)
    # The file has the pane off and the root and the cover on; the sheet sets all three as the list opens.
    box = canvas("kuang", scroll("gun", entry, w=TITLE_LIST[0], h=TITLE_LIST[1], touch=False).at(0, 0),
                 w=TITLE_LIST[0], h=TITLE_LIST[1], skin=PANEL)
    return screen(canvas("totalcontainers", box, w=TITLE_LIST[0], h=TITLE_LIST[1], touch=True),
                  w=TITLE_LIST[0], h=TITLE_LIST[1], anchor="TOP_LEFT")


def details():
    rows = [row(label("", words, 14, art.MIST, w=150), label(str(number), "0", 14, art.PAPER, w=90), gap=4)
            for number, words in enumerate(DETAILS, 1)]
    halves = row(column(*rows[:10], gap=4), column(*rows[10:], gap=4), gap=32)
    return screen(window("Attribute details", "close", halves, w=560, h=340))


def portrait(tens, nation, gender):
    """The figure as the bag shows it, larger: the same outfit, hair and build."""
    coat, weapon = CALLINGS[tens]
    trim, _ = NATIONS[nation]
    cut, cloth, edging, leggings = players.OUTFITS[STARTING_OUTFITS[tens]]
    cloth = art.lighter(cloth, 0.12) if gender else cloth
    hair = players.HAIR_COLOURS[players.HUMAN_HAIR]
    head = ((figures.long_hair, hair),) if gender else ((players.spikes, hair),)
    look = figures.Look(coat=cloth, trim=edging, trousers=leggings, robe=cut == "robe",
                        shoulders=edging if cut == "plate" else None, hair=hair, head=head, weapon=weapon,
                        build=players.BODY.build)
    x, y = figures.ORIGIN
    body = figures.render(figures.person(figures.stand(0), look), figures.DOWN).crop((x - 50, y - 120, x + 50, y + 8))
    body = body.resize((PORTRAIT[0] - 10, round((PORTRAIT[0] - 10) * 128 / 100)))
    picture = art.Canvas(*PORTRAIT).box(0, 0, *PORTRAIT, art.darker(coat, 0.55), trim, 10).picture()
    picture.alpha_composite(body, (5, PORTRAIT[1] - body.height - 6))
    return picture


def profession_picture(number, words):
    width, height = JOB_PICTURE
    coat, _ = CALLINGS[(number - 1) // 10]
    return (art.Canvas(width, height).box(0, 0, width, height, art.darker(coat, 0.35), art.GOLD, 12)
            .text(width / 2, height / 2, words, 24).picture())


def build(content):
    content.layout("shuxing/ui_shuxing.gui.xml", sheet())
    content.layout("shuxing/ui_chenghaoliebiao.gui.xml", title_list())
    content.layout("shuxing/ui_shuxingxiangqing.gui.xml", details())
    content.file("fonts/lvnum.png", art.digits(16, 22, art.GOLD))
    for tens, numbers in enumerate(PORTRAITS):
        for (nation, gender), number in zip([(1, 0), (1, 1), (2, 0), (2, 1)], numbers):
            content.ui_picture(f"big_picture/attribute/attribute{number:02d}.png", portrait(tens, nation, gender))
    for tens, names in enumerate(PROFESSIONS):
        for number, words in enumerate(names, 10 * tens + 1):
            content.ui_picture(f"big_picture/job/job{number}.png", profession_picture(number, words))
    content.ui_picture("big_picture/attribute/yscz.png", art.caption("Form ready", 14, art.GREEN))
    content.ui_picture("big_picture/attribute/hscz.png", art.caption("Transformed", 14, art.ORANGE))
    content.texts(Text.WARNING, {215: "You have not earned any title yet."})
