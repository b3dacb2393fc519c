"""What an item slot draws: the icons (see `ICONS` for their numbers), quality frames, numbers and marks."""
from builder import art
from builder.art import Canvas, darker, lighter

from areas.item._gift_bag import gift_bag

SIZE = 48
FRAME = 54
IRON, WOOD, LEATHER, ROSE = "#b9c2d0", "#9a6a3a", "#a9743f", "#e08ab0"
QUALITIES = (art.GREEN, art.BLUE, art.PURPLE, art.ORANGE)


def shape(canvas, points, colour):
    return canvas.polygon(points, colour, darker(colour, 0.55))


def mirrored(half):
    """An outline from its left half."""
    return [*half, *((SIZE - x, y) for x, y in reversed(half))]


def sword(c, colour):
    shape(c, [(42, 6), (40, 14), (19, 34), (14, 29), (34, 8)], colour)
    c.line([(16, 32), (8, 40)], WOOD, 4).line([(10, 26), (22, 38)], art.GOLD, 3).oval(7, 41, 3, fill=art.GOLD)


def glaive(c, colour):
    shape(c.line([(6, 43), (32, 17)], WOOD, 3), [(43, 4), (42, 17), (33, 25), (26, 18), (33, 13)], colour)


def bow(c, colour):
    c.line([(10, 9), (39, 38)], art.PAPER).arc(20, 28, 22, 243, 27, colour, 4).line([(12, 36), (42, 6)], IRON, 2)


def staff(c, colour):
    c.line([(8, 43), (32, 16)], WOOD, 4).oval(34, 14, 9, None, colour, art.GOLD, 2).oval(31, 11, 2, fill=art.WHITE)


def helm(c, colour):
    shape(c, mirrored([(20, 7), (12, 13), (9, 24), (10, 40), (19, 42)]), colour)
    c.box(14, 22, 20, 5, art.NIGHT).box(22, 22, 4, 18, art.NIGHT)


def armour(c, colour):
    shape(c, mirrored([(21, 12), (17, 7), (4, 14), (7, 24), (13, 22), (14, 42)]), colour)
    c.box(14, 32, 20, 4, darker(colour, 0.5)).line([(24, 13), (24, 31)], lighter(colour, 0.5), 2)


def trousers(c, colour):
    shape(c, mirrored([(13, 7), (9, 42), (20, 42), (24, 20)]), colour).box(13, 7, 22, 5, darker(colour, 0.5))


def boots(c, colour):
    shape(c, [(13, 7), (28, 7), (27, 27), (41, 34), (41, 41), (12, 41)], colour).box(11, 7, 19, 6, lighter(colour))


def glove(c, colour):
    shape(c, [(16, 38), (7, 24), (11, 21), (16, 26), (16, 9), (26, 6), (36, 11), (34, 38)], colour)
    c.box(14, 36, 22, 7, lighter(colour))


def ring(c, colour):
    c.oval(24, 29, 13, None, None, art.GOLD, 4).star(24, 14, 9, colour, 4, 0.75)


def amulet(c, colour):
    c.arc(24, 13, 15, 330, 210, art.GOLD, 2).oval(24, 34, 8, 10, colour, art.GOLD, 2)


def wings(c, colour):
    shape(c, mirrored([(23, 22), (4, 7), (5, 22), (10, 24), (9, 32), (15, 32), (17, 40), (23, 30)]), colour)


def mask(c, colour):
    shape(c, mirrored([(22, 18), (4, 13), (7, 29), (17, 34), (23, 28)]), colour)
    c.oval(15, 24, 4, 3, art.NIGHT).oval(33, 24, 4, 3, art.NIGHT)


def hat(c, colour):
    shape(c, [(4, 38), (14, 31), (27, 5), (34, 31), (44, 38), (24, 42)], colour).line([(14, 31), (34, 31)], art.GOLD, 3)


def potion(c, colour):
    c.box(20, 9, 8, 12, IRON).box(19, 5, 10, 5, WOOD, radius=2).oval(24, 30, 13, None, colour, IRON, 2)
    c.oval(19, 26, 3, fill=lighter(colour, 0.7))


def scroll(c, colour):
    c.box(12, 9, 24, 30, art.PAPER).box(8, 6, 32, 6, WOOD, radius=3).box(8, 36, 32, 6, WOOD, radius=3)
    c.star(24, 24, 9, colour)


def chest(c, colour):
    c.box(6, 12, 36, 28, colour, darker(colour, 0.55), 5).box(6, 22, 36, 3, art.GOLD).box(20, 20, 8, 10, art.GOLD)


def gem(c, colour):
    shape(c, mirrored([(15, 10), (6, 20), (24, 41)]), colour).polygon([(17, 20), (31, 20), (24, 39)], lighter(colour))
    c.line([(7, 20), (41, 20)], lighter(colour, 0.6))


def ore(c, colour):
    shape(c, [(6, 34), (12, 16), (26, 9), (40, 19), (42, 35), (25, 41)], colour)
    c.polygon([(13, 17), (26, 11), (28, 24), (17, 28)], lighter(colour))


def leaf(c, colour):
    shape(c, [(41, 7), (39, 25), (28, 36), (14, 34), (12, 21), (23, 10)], colour)
    c.line([(7, 42), (34, 14)], darker(colour, 0.5), 2)


def bread(c, colour):
    c.oval(24, 28, 18, 12, colour, darker(colour, 0.55), 2)
    for x in (16, 24, 32):
        c.line([(x - 3, 22), (x + 3, 32)], lighter(colour, 0.5), 2)


def tea(c, colour):
    c.box(10, 20, 24, 20, art.PAPER, IRON, 6, 2).oval(24, 24, 6, 4, colour)
    c.arc(35, 30, 6, 270, 90, IRON, 3).box(8, 40, 30, 3, IRON, radius=1)
    for x in (17, 25):
        c.arc(x, 12, 4, 90, 270, art.MIST, 2)


def pick(c, colour):
    c.line([(12, 42), (31, 15)], WOOD, 4)
    c.polygon([(10, 14), (24, 8), (40, 12), (46, 22), (36, 16), (24, 13), (12, 18)], colour, darker(colour, 0.55), 2)


def reel(c, colour):
    c.oval(22, 26, 14, fill=colour, edge=darker(colour, 0.55), thickness=2).oval(22, 26, 5, fill=WOOD)
    c.line([(34, 18), (44, 6)], WOOD, 3).line([(22, 12), (44, 6)], art.PAPER, 1)


def seal(c, colour):
    c.polygon([(16, 30), (12, 44), (20, 40), (24, 44), (24, 32)], colour).polygon(
        [(32, 30), (36, 44), (28, 40), (24, 44), (24, 32)], darker(colour, 0.7))
    c.oval(24, 22, 14, fill=colour, edge=darker(colour, 0.55), thickness=2).star(24, 22, 7, art.GOLD)


def book(c, colour):
    c.box(11, 9, 28, 33, art.PAPER, radius=2).box(9, 6, 29, 32, colour, darker(colour, 0.55), 2)
    c.star(24, 21, 8, art.GOLD, 4)


def key(c, colour):
    c.oval(15, 15, 9, None, None, colour, 4).line([(20, 20), (40, 40)], colour, 4)
    c.line([(31, 31), (26, 36)], colour, 3).line([(38, 38), (33, 43)], colour, 3)


def coin(c, colour):
    c.oval(24, 24, 16, None, colour, darker(colour), 3).star(24, 24, 9, lighter(colour, 0.6))


def padlock(c, colour):
    c.oval(24, 19, 8, 9, None, colour, 3).box(13, 21, 22, 17, colour, radius=3).oval(24, 29, 3, fill=art.NIGHT)


def horseshoe(c, colour):
    c.arc(24, 22, 14, 300, 240, colour, 7)
    for x, y in ((11, 28), (37, 28), (14, 38), (34, 38)):
        c.oval(x, y, 2, fill=art.NIGHT)


def shield(c, colour):
    shape(c, mirrored([(24, 5), (8, 10), (9, 27), (16, 37), (24, 43)]), colour)
    c.line([(24, 8), (24, 40)], art.GOLD, 3).line([(11, 19), (37, 19)], art.GOLD, 3)


def scarf(c, colour):
    shape(c, [(8, 10), (40, 10), (38, 19), (30, 20), (31, 42), (22, 40), (21, 20), (10, 19)], colour)
    c.line([(23, 36), (30, 37)], lighter(colour, 0.5), 2).line([(24, 31), (30, 32)], lighter(colour, 0.5), 2)


def gown(c, colour):
    shape(c, mirrored([(19, 6), (12, 9), (15, 20), (17, 24), (6, 43)]), colour)
    c.box(16, 21, 16, 3, art.GOLD).line([(24, 24), (24, 42)], lighter(colour, 0.5), 2)


def locks(c, colour):
    c.oval(24, 20, 15, 13, colour, darker(colour, 0.55), 2)
    for x in (12, 20, 28, 36):
        c.arc(x, 33, 5, 270, 90, darker(colour, 0.7), 4)


def sheaf(c, colour):
    for top in ((14, 8), (24, 5), (34, 8)):
        c.line([(24, 42), top], darker(colour, 0.6), 2).oval(*top, 4, 7, colour)
    c.box(17, 28, 14, 4, WOOD)


def pumpkin(c, colour):
    c.oval(24, 28, 17, 13, colour, darker(colour, 0.55), 2).oval(24, 28, 6, 13, None, darker(colour, 0.6), 2)
    c.line([(24, 15), (27, 7)], WOOD, 4)


def rose(c, colour):
    c.line([(24, 24), (24, 43)], art.GREEN, 3).polygon([(24, 34), (34, 29), (28, 38)], art.GREEN)
    c.oval(24, 17, 11, 10, colour, darker(colour, 0.55), 2).arc(24, 17, 5, 0, 270, darker(colour, 0.6), 2)


def cape(c, colour):
    shape(c, [(17, 6), (31, 6), (40, 40), (30, 36), (24, 42), (18, 36), (8, 40)], colour)
    c.box(14, 5, 20, 5, art.GOLD, radius=2).line([(24, 12), (24, 36)], darker(colour, 0.6), 2)


def egg(c, colour):
    c.oval(24, 26, 13, 17, colour, darker(colour, 0.55), 2).oval(19, 19, 3, 4, lighter(colour, 0.6))
    for x, y in ((28, 30), (20, 34), (31, 20)):
        c.oval(x, y, 2, fill=darker(colour, 0.6))


def seeds(c, colour):
    c.oval(24, 30, 15, 12, colour, darker(colour, 0.55), 2).box(18, 12, 12, 8, colour, darker(colour, 0.55))
    c.line([(16, 19), (32, 19)], art.GOLD, 3)
    for x, y in ((19, 30), (27, 27), (25, 35)):
        c.oval(x, y, 3, 2, art.GOLD)


def sweets(c, colour):
    c.polygon([(5, 14), (14, 24), (5, 34)], lighter(colour), darker(colour, 0.55))
    c.polygon([(43, 14), (34, 24), (43, 34)], lighter(colour), darker(colour, 0.55))
    c.oval(24, 24, 11, 9, colour, darker(colour, 0.55), 2).line([(19, 19), (29, 29)], art.WHITE, 2)


def dust(c, colour):
    c.oval(24, 36, 16, 6, darker(colour, 0.7)).oval(24, 33, 13, 5, colour)
    for x, y, size in ((16, 16, 5), (30, 10, 4), (33, 24, 6), (20, 27, 3)):
        c.star(x, y, size, lighter(colour, 0.5), 4, 0.35)


def shard(c, colour):
    shape(c, [(26, 4), (35, 17), (30, 43), (15, 33), (13, 15)], colour)
    c.polygon([(26, 4), (22, 22), (30, 43), (35, 17)], lighter(colour, 0.35))


def charm(c, colour):
    """A heart hung on a cord."""
    c.arc(24, 14, 11, 200, 340, art.GOLD, 2)
    c.oval(18, 27, 7, None, colour, darker(colour, 0.55), 2).oval(30, 27, 7, None, colour, darker(colour, 0.55), 2)
    c.polygon([(11, 29), (37, 29), (24, 43)], colour).oval(18, 25, 2, fill=lighter(colour, 0.6))


def banner(c, colour):
    """A pennant on its pole."""
    c.line([(12, 5), (12, 44)], WOOD, 3).oval(12, 5, 3, fill=art.GOLD)
    shape(c, [(14, 8), (40, 8), (33, 18), (40, 28), (14, 28)], colour)
    c.star(24, 18, 5, art.GOLD)


def crystal(c, colour):
    """Three prisms grown together."""
    for points in ([(14, 42), (10, 22), (16, 12), (22, 22), (20, 42)],
                   [(28, 42), (26, 18), (32, 10), (38, 18), (36, 42)],
                   [(18, 42), (18, 14), (24, 4), (30, 14), (30, 42)]):
        shape(c, points, colour)
    c.line([(24, 6), (24, 40)], lighter(colour, 0.6), 2)


def crown(c, colour):
    shape(c, [(6, 36), (8, 14), (16, 24), (24, 8), (32, 24), (40, 14), (42, 36)], colour)
    c.box(6, 34, 36, 6, lighter(colour), radius=2)
    for x, y in ((8, 12), (24, 6), (40, 12)):
        c.oval(x, y, 3, fill=art.WHITE)


def pouch(c, colour):
    """A purse drawn shut with a cord."""
    c.oval(24, 30, 16, 13, colour, darker(colour, 0.55), 2).polygon([(16, 20), (32, 20), (28, 12), (20, 12)], colour)
    c.line([(17, 19), (31, 19)], WOOD, 3).star(24, 31, 6, lighter(colour, 0.6))


ICONS = {
    1: (sword, IRON), 2: (sword, art.GOLD), 3: (glaive, IRON), 4: (bow, WOOD), 5: (staff, art.BLUE),
    6: (helm, IRON), 7: (armour, IRON), 8: (armour, art.GOLD), 9: (trousers, IRON), 10: (trousers, art.GOLD),
    11: (boots, LEATHER), 12: (glove, LEATHER), 13: (ring, art.RED), 14: (amulet, art.BLUE), 15: (wings, art.PAPER),
    16: (mask, art.PURPLE), 17: (armour, ROSE), 18: (trousers, ROSE), 19: (hat, art.PURPLE), 20: (potion, art.RED),
    21: (potion, art.BLUE), 22: (potion, art.GREEN), 23: (scroll, art.BLUE), 24: (chest, art.RED),
    25: (gem, art.RED), 26: (gem, art.BLUE), 27: (gem, art.GREEN), 28: (ore, art.MIST), 29: (leaf, art.GREEN),
    30: (ore, art.ORANGE), 31: (book, art.BLUE), 32: (key, art.GOLD), 33: (coin, art.GOLD), 34: (gem, "#a8e6f0"),
    35: (scroll, art.RED), 36: (chest, art.PURPLE), 37: (book, art.RED), 38: (potion, art.GOLD),
    39: (ring, art.GREEN), 40: (coin, IRON), 41: (horseshoe, IRON), 42: (horseshoe, art.GOLD),
    43: (armour, art.PURPLE), 44: (locks, art.GOLD), 45: (shield, WOOD), 46: (scarf, ROSE), 47: (gown, ROSE),
    48: (sheaf, art.GOLD), 49: (pumpkin, art.ORANGE), 50: (rose, art.RED), 51: (bread, LEATHER),
    52: (tea, art.GREEN), 53: (leaf, art.GOLD), 54: (seeds, art.ORANGE), 55: (seeds, ROSE),
    # The gift bags of VIP 1, 2 (67), 3, 4 (79) and 5 (80) are of the colours of their ribbons and of the VIP
    # screen's rows.
    56: (pick, IRON), 57: (reel, art.BLUE), 58: (seal, art.RED), 59: (gift_bag, art.GREEN), 60: (gift_bag, art.PURPLE),
    61: (cape, art.RED), 62: (egg, art.ORANGE), 63: (seeds, LEATHER), 64: (sweets, ROSE), 65: (dust, art.GOLD),
    66: (shard, art.PURPLE), 67: (gift_bag, art.BLUE), 68: (charm, ROSE), 69: (charm, art.GREEN),
    70: (charm, "#4fb3a8"), 71: (banner, art.RED), 72: (banner, art.BLUE), 73: (shard, "#9fd8ff"),
    74: (crystal, "#6fb8ff"), 75: (crown, "#cfefff"), 76: (ore, "#c9b6ff"), 77: (pouch, LEATHER), 78: (key, IRON),
    79: (gift_bag, art.ORANGE), 80: (gift_bag, art.RED),
}


def draw(painter, colour):
    canvas = Canvas(SIZE, SIZE)
    painter(canvas, colour)
    return canvas.picture()


def build(content):
    for number, (painter, colour) in ICONS.items():
        content.file(f"item/{number}.png", draw(painter, colour))
    content.file("item/un.png", art.icon("?", art.STEEL, 40))
    content.file("item/lock.png", draw(padlock, art.STEEL))

    for number, colour in enumerate(QUALITIES, 1):
        content.ui_picture(f"big_picture/bui/pz{number}.png", art.plate(FRAME, FRAME, None, colour, 6, 2))
    content.ui_picture("big_picture/bui/pz5.png", art.plate(FRAME, FRAME, art.rgba(art.RED, 0.4), art.RED))
    new = Canvas(28, 13).box(0, 0, 28, 13, art.RED, radius=4).text(14, 6.5, "NEW", 9, art.WHITE)
    content.ui_picture("big_picture/icon/icon12.png", new.picture())
    # The badges that goods carry by number in their corner: none, new, and on sale.
    content.ui_picture("big_picture/icon/icon0.png", art.blank())
    content.ui_picture("big_picture/icon/icon1.png", art.caption("New", 11, art.WHITE, art.GREEN))
    content.ui_picture("big_picture/icon/icon2.png", art.caption("Sale", 11, art.WHITE, art.RED))
    content.atlas("game_1", {49: art.plate(56, 56, art.NIGHT, art.STEEL)})

    content.file("fonts/itemnum.png", art.digits(9, 12))
    content.file("fonts/refinelv.png", art.digits(9, 12, art.GOLD, shown="+0123456789"))
