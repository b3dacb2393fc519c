"""The divination screen: the figure and balances, the four draws and their prices, the equipped cards and the
card pack; the dialog that dissolves cards by colour, the box that sells one card, and the cards' pictures."""
from areas.card._cards import NAME_SIZE
from builder import art, editor
from builder.content import Text
from builder.layout import *

# A card's name stands below its cell's middle, lower than a small cell reaches: the rows leave it room.
CELL = 52
NAME_ROOM = 18
PACK_SLOTS = 15
EQUIP_SLOTS = 6
# The colours of the cards' effect scenes, and the icon animations inside each.
# The colours that the code draws a card's name and level in, by the card's colour, which its icon shares.
NAME_COLOURS = ["#000000", "#ffffff", "#35fff8", "#ff00ff", "#f19c9f", "#ffd200"]
COLOURS = [art.MIST, *NAME_COLOURS[1:]]
# What the dissolve box calls the colours that it ticks, the first four.
COLOUR_WORDS = ("White", "Cyan", "Magenta", "Pink")
ANIMATIONS = 3
ICON_SYMBOLS = ["◆", "✦", "❂"]
# The names of the stand-in's cards, by name id.
CARD_NAMES = {1: "Ember", 2: "Frost", 3: "Gale", 4: "Stone", 5: "Tide", 6: "Shade", 7: "Dawn", 8: "Thorn"}


def balance(words, name, picture=None):
    mark = image(picture, f"xuehun/{picture}.png", 20, 20) if picture else label("", words, 14, art.MIST, w=70)
    return row(mark, canvas(name, w=100, h=22), gap=4)


def side():
    figure = canvas("kang", w=190, h=150, skin=PANEL)
    strength = row(label("", "Strength", 15, art.MIST, w=70), label("shili1", "0", 15, art.GOLD, w=100), gap=4)
    souls = row(image("hunimage2", "xuehun/souls.png", 20, 20), label("", "Souls", 14, art.MIST, w=46),
                canvas("hunshowed2", w=100, h=22), gap=4)
    return column(figure, strength, balance("Gold", "goldshowed2"), balance("Diamonds", "diamondshowed2"), souls,
                  gap=6, fills=False)


def cell_grid(columns, members, gap):
    members = list(members)
    rows = (row(*members[start:start + columns], gap=gap) for start in range(0, len(members), columns))
    return column(*rows, gap=NAME_ROOM, fills=False)


def equipped():
    def place(number):
        return stack(slot(f"itemshow{number}", CELL, touch=True),
                     canvas(f"itemshow{number + EQUIP_SLOTS}", w=CELL, h=CELL).at(0, 0), w=CELL, h=CELL)

    cells = cell_grid(2, [place(number) for number in range(1, EQUIP_SLOTS + 1)], gap=10)
    return column(label("", "Equipped", 16, art.GOLD),
                  canvas("uiitemshow", cells, w=140, h=210, skin=PANEL, pad=8, touch=True), gap=4, fills=False)


def pack():
    cells = cell_grid(5, [slot(str(number), CELL, touch=True) for number in range(1, PACK_SLOTS + 1)], gap=8)
    return column(label("", "Card pack", 16, art.GOLD),
                  canvas("uilistbaseitem", cells, w=330, h=210, skin=PANEL, pad=9, touch=True), gap=4, fills=False)


def draw(button_name, words, price=None, mark=None):
    parts = [button(button_name, words, 15, w=120)]
    parts.append(canvas(price, w=120, h=22) if price else space(120, 22))
    parts.append(image(mark, f"xuehun/{mark}.png", 60, 20) if mark else space(60, 20))
    return column(*parts, gap=4, align=0.5, fills=False)


def draws():
    month = column(button("but8", "Fill the pack", 15, w=120),
                   row(image("yueka", "xuehun/yueka.png", 80, 20), label("times", "0", 14, art.GOLD, w=30), gap=4),
                   space(60, 20), gap=4, align=0.5, fills=False)
    buttons = row(draw("but6", "Divine", "goldshowed", "firstfree"), draw("but3", "Divine x10"),
                  draw("but7", "Diamond divine", "diamondshowed", "firstfree2"), month,
                  column(button("but4", "Soul shop", 15, w=110), button("but5", "Dissolve", 15, w=110), gap=6,
                         fills=False), gap=12)
    return canvas("kuang2", buttons, w=740, h=112, skin=PANEL, pad=8)


def divination():
    body = column(row(side(), equipped(), pack(), gap=16), draws(), gap=10)
    return screen(window("Divination", "close", body),
                  canvas("nj", w=300, h=160, touch=False),
                  canvas("totalcontainers", w=SCREEN[0], h=SCREEN[1], touch=False))


def consume():
    # Each box in the colour of the names of the cards that it dissolves. The dialog ticks them by the
    # player's saved colours, so two are laid out ticked, which it must clear for a player without them.
    boxes = [checkbox(f"check{index}", words, checked=index % 2 == 0, colour=NAME_COLOURS[index],
                      userTag=index) for index, words in enumerate(COLOUR_WORDS, start=1)]
    return window("Dissolve cards", "close",
                  label("", "Dissolve every pack card of these colours:", 15, art.MIST, w=330),
                  grid(2, boxes, gap=10), row(space(), button("button5", "Dissolve", w=120), space()),
                  w=380, h=230, gap=10)


def sale():
    line = row(label("", "Progress", 14, art.MIST, w=80), canvas("xianshi2", w=160, h=24), gap=6)
    return window("Sell this card?", "close",
                  row(text_input("jc", w=150, h=30), text_input("dj", w=80, h=30), gap=10), line,
                  row(button("but0", "Sell", w=110), button("but1", "Cancel", w=110), gap=20),
                  w=360, h=200, gap=10)


def icon_frames(symbol, colour):
    return [art.icon(symbol, art.lighter(colour) if frame % 2 else colour, 48, round_=True) for frame in range(2)]


def build(content):
    content.layout("xuehun/ui_xuehun.gui.xml", divination())
    content.layout("xuehun/ui_xuehun_queren.gui.xml", consume())
    content.layout("xuehun/ui_xuehun2.gui.xml", sale())
    for colour, tint in enumerate(COLOURS):
        content.resource(f"uieffect/ninghun/{colour:06d}/output/scene.xml",
                         *(editor.flipbook(f"{number:06d}", icon_frames(ICON_SYMBOLS[number - 1], tint))
                           for number in range(1, ANIMATIONS + 1)))
    for number, name in CARD_NAMES.items():
        content.file(f"fonts/zi/name/{number}.png", art.caption(name, NAME_SIZE, art.WHITE))
    content.file("fonts/zi/name/autoUpdate.png", art.icon("⟳", art.GREEN, 20, round_=True))
    content.file("txtimg/hn.png", art.icon("✧", art.BLUE, 28, round_=True))
    content.file("txtimg/xhsp.png", art.icon("◈", art.RED, 28, round_=True))
    content.ui_picture("xuehun/souls.png", art.icon("✧", art.BLUE, 20, round_=True))
    content.ui_picture("xuehun/yueka.png", art.caption("Month card", 12, art.GOLD))
    content.ui_picture("xuehun/firstfree.png", art.caption("Free", 13, art.GREEN))
    content.ui_picture("xuehun/firstfree2.png", art.caption("Free", 13, art.GREEN))
    content.texts(Text.WARNING, {
        237: "Upgrade it by itself for {0%d} gold? It takes {1%s}.",
        239: "The automatic upgrade has finished and brought {0%d} experience.",
        546: "10",
        547: "Divination opens at level 10.",
        568: "draw",
        569: "Souls",
        570: "Fragments",
        572: "{0%d} draws are left at the month-card price. Fill the pack for {1%d} diamonds?",
    })
