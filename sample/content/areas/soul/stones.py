"""The soul stones: the page of the ten stone places, a stone's detail with its lines, locks, refreshes and
materials, the save and effect pop-ups, and the enhancement screen with its pop-up."""
from builder import art
from builder.content import Text
from builder.editor import flipbook
from builder.layout import *

LINE = (330, 36)
BAR = (220, 18)
STONE_ICONS = {601 + index: colour for index, colour in enumerate(
    (art.RED, art.BLUE, art.GREEN, art.PURPLE, art.GOLD, art.ORANGE, "#5fc9c0", "#c95f9a", art.MIST, art.WHITE))}
EFFECTS = (("Might", "2%", "12%"), ("Guard", "3%", "15%"), ("Swiftness", "1%", "8%"))


def line(number):
    """A stone's line: its name, the plus sign and its value, which the code writes in."""
    return canvas(f"sxszk{number}", row(label(f"tx{number}", w=160), label(f"jh{number}", w=22),
                                        label(f"sz{number}", w=120), gap=4, align=0.5),
                  w=LINE[0], h=LINE[1], skin=SHADE, visible=False, pad=2)


def stone_page():
    places = [slot(f"hj{number}", 72, touch=True) for number in range(1, 11)]
    # The root and the canvas of the places take touches here, so that the page's own switching them off
    # is what lets a touch beside the stones through to the frame beneath.
    stones = canvas("totalcontainers", grid(5, places, gap=28), w=520, h=200, justify=0.5, touch=True)
    figure = row(label("", "Soul power", 16, art.MIST, w=100), label("shili1", "0", 16, art.GOLD, w=100), gap=6)
    return screen(column(stones, row(figure, button("b1", "Effects", w=120), gap=200, align=0.5), gap=14,
                         align=0.5).pin(0.5, 0, 0, 120))


def detail_screen():
    current = []
    for number in (1, 2, 3):
        opener = {2: button("jf", "Open line 2", w=160), 3: button("jf1", "Open line 3", w=160)}.get(number)
        place = stack(line(number), opener.pin(0.5, 0.5) if opener else None, w=LINE[0], h=LINE[1])
        current.append(row(place, tick(f"checkbox{number - 1}", visible=False), gap=8, align=0.5))
    now = panel("", label("", "Now", 16, art.GOLD, w=120), *current, w=390, h=190, gap=10)
    after = panel("nk2", label("", "Refreshed", 16, art.GOLD, w=120), *[line(number) for number in (4, 5, 6)],
                  w=350, h=190, gap=10)
    material = row(slot("itemshow1", 56), column(label("itemname", "", 16, w=150), label("itemnum", "", 16, w=150),
                                                 gap=4, align=0), gap=10, align=0.5)
    kind = row(tick("button1"), label("", "Thorough refresh", 15, w=150), gap=6, align=0.5)
    purse = row(label("", "Diamonds", 15, art.MIST, w=80), label("diamondshowed", "0", 15, art.GOLD, w=80), gap=4)
    save = stack(button("hc", "Save", w=110, visible=False), button("hc1", "Save", w=110, skin=BUTTON_OFF).at(0, 0),
                 w=110, h=38)
    actions = row(button("sx", "Refresh", w=120, h=38, skin=Skin("big_picture/a60.png")), save, button("qianghua", "Enhance", w=110), gap=12)
    return screen(window("Soul stone", "close",
                         row(now, after, gap=16, justify=0.5),
                         row(material, kind, purse, gap=24, align=0.5),
                         row(actions, justify=0.5), gap=14, w=780, h=440))


def save_screen():
    # The layout shows every line: the question hides those that it has no value for.
    def pair(number):
        return row(*[canvas(f"sxszk{number}{mode}", row(label(f"tx{number}{mode}", w=130),
                                                       label(f"jh{number}{mode}", w=22),
                                                       label(f"sz{number}{mode}", w=90), gap=4, align=0.5),
                            w=260, h=34, skin=SHADE) for mode in (1, 2)], gap=16)
    heads = row(label("", "Now", 16, art.GOLD, w=260), label("", "Refreshed", 16, art.GOLD, w=260), gap=16)
    return screen(window("Keep the refresh?", None, heads, *[pair(number) for number in (1, 2, 3)],
                         label("3", "", 15, w=520, anchor="C_C"),
                         row(button("b1", "Save", w=120), button("b2", "Not now", w=120), gap=30, justify=0.5),
                         gap=10, w=590, h=330, align=0.5))


def effect_screen():
    return screen(window("Soul stone effects", "close", label("nr", "", 16, w=600, h=160), w=640, h=240,
                         align=0.5))


def bar(number):
    return stack(canvas("", w=BAR[0], h=BAR[1], skin=TRACK),
                 canvas(f"huang{number}", w=BAR[0], h=BAR[1], skin=BARS["gold"]).at(0, 0),
                 label(f"bili{number}", "", 12, w=BAR[0], h=BAR[1]).at(0, 0), w=BAR[0], h=BAR[1])


def enhance_screen():
    rows = []
    for number in (1, 2, 3):
        value = canvas(f"sxszk{number}", row(label(f"tx{number}", "", 16, w=140), label(f"jh{number}", "", 16, w=22),
                                             label(f"sz{number}", "", 16, w=100), gap=4, align=0.5),
                       w=290, h=36, skin=SHADE, visible=False, justify=0.5)
        rows.append(row(value, canvas(f"fudukuang{number}", bar(number), w=BAR[0] + 12, h=30, visible=False,
                                      justify=0.5), gap=16, align=0.5))
    return screen(window("Enhancement", "close", column(*rows, gap=14).grow(),
                         row(button("b1", "Stone detail", w=140), button("b2", "Enhance", w=140), gap=24,
                             justify=0.5), w=600, h=320, align=0.5))


def enhance_popup():
    rows = []
    for number in (1, 2, 3):
        gain = row(image(f"jia{number}", w=20, h=20, skin=centred("hunji/jia.png"), visible=False),
                   label(f"zfmun{number}", "", 14, w=120, visible=False), gap=4, align=0.5)
        rows.append(canvas(f"sxkuang{number}", row(tick(f"button{number}", visible=False),
                                                   label(f"sxname{number}", "", 16, w=110), bar(number), gain,
                                                   gap=8, align=0.5), w=560, h=38, visible=False))
    def figure(caption, name):
        return row(label("", caption, 15, art.MIST, w=110), label(name, "0", 15, art.GOLD, w=80), gap=4)
    costs = canvas("bqldk", row(column(figure("Costs soul exp", "ptqhjg"), figure("Costs diamonds", "zsqhjg")),
                                column(figure("Your soul exp", "hunnengshowed"), figure("Your diamonds",
                                                                                        "diamondshowed")),
                                gap=30), w=420, h=60, visible=False)
    soul = stack(button("b1", "Use soul exp", w=140, visible=False),
                 button("b11", "Use soul exp", w=140, skin=BUTTON_OFF).at(0, 0), w=140, h=38)
    return screen(window("Enhance attributes", "close", *rows, costs,
                         row(soul, button("b2", "Use diamonds", w=140), gap=30, justify=0.5),
                         gap=8, w=600, h=360, align=0.5))


def build(content):
    content.layout("hunji/ui_fenghun2.gui.xml", stone_page())
    content.layout("hunji/ui_fenghun1.gui.xml", detail_screen())
    content.layout("hunji/ui_shuaxinqueren.gui.xml", save_screen())
    content.layout("hunji/ui_fenghun.gui.xml", effect_screen())
    content.layout("hunji/ui_fenghun3.gui.xml", enhance_screen())
    content.layout("hunji/ui_fenghun4.gui.xml", enhance_popup())

    for number, colour in STONE_ICONS.items():
        content.file(f"item/{number}.png", art.icon("⬢", colour, 64))
    content.atlas("jinbi", {50: art.plate(64, 64, art.SLATE, art.STEEL, 10, 2)})
    content.ui_picture("big_picture/a60.png", art.plate(120, 38, art.mix(art.GOLD, art.SLATE, 0.4), art.GOLD, 8, 2))
    content.ui_picture("big_picture/a19.png", art.plate(120, 38, art.SLATE, art.STEEL, 8, 2))
    content.ui_picture("hunji/jia.png", art.icon("+", art.GREEN, 20))
    flashes = [art.plate(205, 215, art.rgba(art.GOLD, alpha), None, 16) for alpha in (0.55, 0.4, 0.25, 0.1)]
    content.resource("uieffect/fenghun/output/flash1.xml", flipbook("gif", flashes))

    effects = {1000: str(len(EFFECTS))}
    for index, words in enumerate(EFFECTS):
        effects.update({1001 + 3 * index + part: word for part, word in enumerate(words)})
    content.texts(Text.MENU, {998: "{0%d} lines were refreshed. Keep the new values?",
                              999: "The refreshed values are not saved and will be lost. Leave all the same?",
                              **effects})
    content.texts(Text.WARNING, {
        502: "None of the ticked attributes can grow with soul experience.",
        503: "Tick an attribute to enhance first.",
        504: "No attribute of this stone can be enhanced now.",
        505: "Soul experience cannot enhance these attributes: use diamonds.",
        509: "The line is locked. Each refresh now takes {0%d} materials.",
    })
