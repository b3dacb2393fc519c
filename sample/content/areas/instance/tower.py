"""The tower of fate: its frame of three pages, the tower page with a page of floors for each group, a
floor's detail, the progress and extra rewards, and the tip that leads to the tower's news."""
from builder import art
from builder.content import Text
from builder.layout import *
from areas._frames import PAGE, page, tabbed_window

PAGES = 4
FLOORS = 4
PAGER = (600, 230)
FLOOR_PICTURE = 120
SKIES = (art.BLUE, art.PURPLE, art.RED, art.ORANGE, art.GREEN, "#5fc9c0", art.GOLD, "#c95f9a")


def frame():
    return tabbed_window(("num1", "Tower", 1), ("num2", "Soul stones", 2), ("num3", "Constellations", 3))


def floor(index):
    """Floor `index` of a page: its canvas, name and note carry no number for the first. The screen sets the
    note's anchor itself."""
    suffix = str(index) if index else ""
    picture = stack(canvas(f"kuang{suffix}", w=FLOOR_PICTURE, h=FLOOR_PICTURE, skin=SLOT, touch=True),
                    image(f"sd{index + 1}", "mingyunzhita/suo.png", w=40, h=40, visible=False).pin(0.5, 0.5),
                    w=FLOOR_PICTURE, h=FLOOR_PICTURE)
    return column(picture, label(f"name{suffix}", "", 16, art.GOLD, "C_C", w=140),
                  label(f"ms{suffix}", "", 14, anchor="C_C", w=140), gap=4, align=0.5, fills=False)


def floor_page():
    return canvas("", row(*(floor(index) for index in range(FLOORS)), gap=12, justify=0.5, align=0.5),
                  w=PAGER[0], h=PAGER[1], justify=0.5)


def tower_page():
    pages = canvas("yemian", row(*(nested(str(number), "mingyunzhita/ui_mtzt_ye.gui.xml", *PAGER)
                                   for number in range(1, PAGES + 1)), gap=0), w=PAGER[0] * PAGES, h=PAGER[1])
    pager = row(image("but1", "mingyunzhita/zuo.png", w=40, h=40),
                scroll("huad", pages, horizontal=True, gap=0, w=PAGER[0], h=PAGER[1], ShowSlider=False),
                image("but2", "mingyunzhita/you.png", w=40, h=40), gap=12, justify=0.5, align=0.5)
    dots = canvas("n1", row(*(toggle("but", str(number), w=34, h=28, userTag=number)
                              for number in range(1, PAGES + 1)), gap=6), w=PAGES * 40, h=28)
    entries = row(label("", "Free entries", 16, art.MIST, w=100), label("cishu", "0/0", 16, art.GOLD, w=60), gap=4)
    extra = column(button("b1", "Extra reward", w=140),
                   label("sm1", "Gifts for today's", 13, art.GOLD, "C_C", w=140),
                   label("sm2", "climbers", 12, art.MIST, "C_C", w=140), gap=0, fills=False)
    progress = column(button("jdjlk", "Progress reward", w=160),
                      stack(image("wlqjl", "mingyunzhita/wlqjl.png", w=160, h=22, visible=False),
                            image("ylqjl", "mingyunzhita/ylqjl.png", w=160, h=22), w=160, h=22),
                      gap=0, fills=False)
    body = column(label("name", "", 16, art.GOLD, "C_C", w=400, h=28), pager, row(dots, justify=0.5),
                  row(entries, extra, progress, gap=40, justify=0.5, align=0), gap=8, align=0.5)
    return screen(stack(canvas("total", w=PAGE[0], h=PAGE[1]), body, w=PAGE[0], h=PAGE[1]).at(22, 66), touch=False)


def floor_detail():
    picture = stack(canvas("kuang", w=FLOOR_PICTURE + 20, h=FLOOR_PICTURE + 20, skin=SLOT),
                    image("sd1", "mingyunzhita/suo.png", w=40, h=40).pin(0.5, 0.5),
                    w=FLOOR_PICTURE + 20, h=FLOOR_PICTURE + 20)
    figures = column(label("name", "", 20, art.GOLD, w=320),
                     row(label("", "Level", 16, art.MIST, w=130), label("tx1", "0", 16, w=120)),
                     row(label("", "Best clear (s)", 16, art.MIST, w=130), label("tx2", "0", 16, w=120)),
                     canvas("ew", w=320, h=26), canvas("jsts", w=320, h=50), gap=6, fills=False)
    drops = row(*(slot(f"itemshow{number}", 48, touch=True) for number in range(1, 6)), gap=8, align=0.5)
    price = row(image("xiaohao", "mingyunzhita/xiaohao.png", w=96, h=24), label("ewtz", "-", 16, art.GOLD, w=60),
                image("jts", "mingyunzhita/zuanshi.png", w=24, h=24), gap=4, align=0.5)
    return screen(window("Floor", "close", row(picture, figures, gap=16), drops,
                         row(price, space().grow(), button("lq", "Enter", w=120), align=0.5),
                         w=560, h=370, gap=12))


def progress_reward():
    claim = stack(button("b1", "Claim", w=120), image("4", "mingyunzhita/bunengling.png", w=120, h=38).at(0, 0),
                  w=120, h=38)
    return screen(window("Progress reward", "close", label("2", "", 16, w=380, h=44),
                         row(slot("itemshow1", 64, touch=True), claim, gap=40, justify=0.5, align=0.5),
                         w=420, h=220, gap=14, align=0.5))


def extra_reward():
    lines = (label(str(number), "", 16, w=400) for number in (1, 2, 3))
    return screen(window("Extra reward", "close", *lines, row(button("b1", "OK", w=120), justify=0.5),
                         w=440, h=230, gap=10, align=0.5))


def news_tip():
    return screen(window("Tower news", "close", label("2", "", 16, w=440, h=180),
                         row(button("b1", "Go there", w=140), justify=0.5), w=480, h=300, gap=10, align=0.5))


def build(content):
    content.layout("mingyunzhita/ui_myzt_kuang.gui.xml", frame())
    content.layout("mingyunzhita/ui_mtzt.gui.xml", tower_page())
    content.layout("mingyunzhita/ui_mtzt_ye.gui.xml", floor_page())
    content.layout("mingyunzhita/ui_mtzt1.gui.xml", floor_detail())
    content.layout("mingyunzhita/ui_jindujiangli.gui.xml", progress_reward())
    content.layout("mingyunzhita/ui_zhaohuijiangli.gui.xml", extra_reward())
    content.layout("mingyunzhita/ui_tiaozhuan.gui.xml", news_tip())

    content.ui_picture("mingyunzhita/suo.png", art.icon("✕", art.STEEL, 40, round_=True))
    content.ui_picture("mingyunzhita/zuo.png", art.icon("<", art.GOLD, 40, round_=True))
    content.ui_picture("mingyunzhita/you.png", art.icon(">", art.GOLD, 40, round_=True))
    content.ui_picture("mingyunzhita/wlqjl.png", art.caption("A reward waits", 14, art.GOLD))
    content.ui_picture("mingyunzhita/ylqjl.png", art.caption("Nothing to claim", 14, art.MIST))
    content.ui_picture("mingyunzhita/xiaohao.png", art.caption("Extra entry", 14, art.MIST))
    content.ui_picture("mingyunzhita/zuanshi.png", art.icon("◆", art.BLUE, 24, round_=True))
    # In the claim button's place both before a chest is reached and once every chest is taken: a claim
    # that cannot be pressed, which fits either.
    content.ui_picture("mingyunzhita/bunengling.png",
                       art.Canvas(120, 38).box(0, 0, 120, 38, art.SLATE, art.STEEL, 6)
                       .text(60, 19, "Claim", 16, art.MIST).picture())
    for number, sky in enumerate(SKIES, 1):
        content.file(f"dungeon/mingyunta/{number}.png", art.landscape(FLOOR_PICTURE, FLOOR_PICTURE, sky))

    content.texts(Text.WARNING, {
        250: "Your free entries are spent. Pay {0%d} diamonds to enter {1%s}?",
        251: "Enter {0%s}?",
        521: "Open the tower to see what has changed.",
    })
