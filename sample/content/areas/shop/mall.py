"""The item mall: tabs of areas, two hot goods, a grid of goods with the fashion filter, the try-on preview
and the diamond balance."""
from builder import art
from builder.content import Text
from builder.layout import *

ROW = (180, 112)
ROW_LAYOUT = "shangcheng/ui_shangcheng_row.gui.xml"
HOT = (172, 112)
HOT_LAYOUT = "shangcheng/ui_shangcheng_hot.gui.xml"
GRID = (370, 352)
FILTER_BAR = 40
PREVIEW = (170, 262)
DIAMOND = "big_picture/shangcheng/diamond.png"


def goods_card(size, name, price, reduced, shown, full, icon_touch=False):
    """A goods: its highlight behind, its icon, name, price or reduced price over the full one, and the number
    of it that is shown. A hot goods' icon takes touches until the mall lets them through to its highlight."""
    width, height = size
    words_width = width - 72
    # Goods are paid in diamonds, whose sign stands before the price; a goods shows either its price or its
    # reduced price, so the two share one place.
    prices = row(image("", DIAMOND, 14, 14),
                 stack(label(price, "", 14, art.GOLD, w=60), label(reduced, "", 14, art.GREEN, w=60)), gap=4)
    words = column(label(name, "", 14, w=words_width), prices, canvas(full, w=48, h=16),
                   label(shown, "", 12, art.MIST, w=words_width), gap=2)
    icon = slot("goodsicon1", 48, touch=icon_touch)
    return screen(stack(toggle("1", "", w=width, h=height, skin=SHADE, down=PANEL).at(0, 0),
                        row(icon, words, gap=8, pad=8).at(0, 0), w=width, h=height),
                  w=width, h=height, anchor="TOP_LEFT", touch=False)


def grid_pane(name, first, height, **options):
    rows = stack(nested(f"goods{first}", ROW_LAYOUT, *ROW).at(0, 0),
                 nested(f"goods{first + 1}", ROW_LAYOUT, *ROW).at(185, 0), w=GRID[0], h=ROW[1])
    return scroll(name, rows, w=GRID[0], h=height, ShowSlider=False, **options)


def mall():
    tabs = canvas("uititle", row(*(toggle(f"titlebutton{n}", words, w=120)
                                   for n, words in enumerate(("Offers", "Gear", "Fashion", "Mounts"), 1)), gap=6),
                  h=40)
    preview = canvas("roleshowsarea",
                     canvas("roleshow", w=PREVIEW[0], h=PREVIEW[1], skin=PANEL),
                     row(button("turnleft", "<", w=60), button("turnright", ">", w=60), gap=40),
                     row(button("resetbutton", "Reset", w=80), button("buybutton", "Buy set", w=88), gap=4),
                     gap=8, w=PREVIEW[0] + 4)
    filters = canvas("szwk", row(label("", "Style", 15, art.MIST), toggle("sxbt1", "All", w=120),
                                            label("", "Colour", 15, art.MIST), toggle("sxbt2", "All", w=120), gap=6),
                     h=FILTER_BAR, visible=False)
    # The filter bar comes after the fashion grid, so that the list that opens in it lies over the goods.
    fashion = stack(grid_pane("goodsshowarea1", 5, GRID[1] - FILTER_BAR - 8).at(0, FILTER_BAR + 8),
                    filters.at(0, 0), w=GRID[0], h=GRID[1], visible=False)
    goods = stack(grid_pane("goodsshowarea", 3, GRID[1]), fashion, w=GRID[0], h=GRID[1])
    hot = canvas("showsui", label("", "Hot goods", 16, art.GOLD),
                 nested("goods1", HOT_LAYOUT, *HOT), nested("goods2", HOT_LAYOUT, *HOT),
                 row(image("", DIAMOND, 20, 20), label("balanceshow", "0", 16, w=90), gap=4),
                 button("payshowarea", "Top up", w=120), gap=6, w=HOT[0])
    frame = canvas("window", row(tabs, space().grow(), close_button("close")),
                   row(preview, goods, hot, gap=8, align=0),
                   w=780, h=460, fills=False, skin=WINDOW, pad=12, gap=8)
    return screen(frame)


def build(content):
    content.layout("shangcheng/ui_shangcheng.gui.xml", mall())
    content.layout(ROW_LAYOUT, goods_card(ROW, "3", "9", "5", "6", "8"))
    content.layout(HOT_LAYOUT, goods_card(HOT, "2", "9", "3", "4", "5", icon_touch=True))
    content.ui_picture(DIAMOND, art.icon("◆", art.BLUE, 20, round_=True))
    # The goods' corner marks, "big_picture/icon/icon1.png" and the others, are drawn with the item pictures.
    # The full price before a reduction.
    content.file("num/salesnum.png", art.digits(12, 14, art.MIST))
    content.texts(Text.UTIL, {192: "Sold: "})
