"""The twelve constellations of the tower of fate: the page of signs, one panel for each sign with its
stars, the star's buttons and level, and the star's upgrade."""
from builder import art
from builder.content import Text
from builder.layout import *
from areas._frames import PAGE, page

SIGNS = ("Ram", "Bull", "Twins", "Crab", "Lion", "Maiden", "Scales", "Scorpion", "Archer", "Goat",
         "Water-bearer", "Fish")
STARS = 5
STAR = (72, 72)
SIGN_LIST = (150, PAGE[1])
PANEL_AREA = (380, PAGE[1])
BONUS = (200, 300)


def sign_page():
    signs = column(*(toggle(f"i{number}", name, w=130, h=34, userTag=number)
                     for number, name in enumerate(SIGNS, 1)), gap=4)
    count = row(label("", "Star dust", 15, art.MIST, w=80), label("myzsnum", "0", 15, art.GOLD, w=70), gap=0)
    bonus = column(label("", "Sign bonus", 16, art.GOLD, w=BONUS[0]), label("xzsxjc", "", 14, w=BONUS[0], h=BONUS[1]),
                   count, gap=8, fills=False)
    body = row(scroll("zuogd", signs, w=SIGN_LIST[0], h=SIGN_LIST[1]), space(*PANEL_AREA), bonus, gap=8)
    return screen(stack(canvas("totalcontainers", w=PAGE[0], h=PAGE[1]), body, w=PAGE[0], h=PAGE[1]).at(22, 66),
                  touch=False)


def star():
    looks = {"1": "shierxingzuo/xing_suo.png", "2": "shierxingzuo/xing_kong.png", "3": "shierxingzuo/xing.png"}
    buttons = (button(name, skin=centred(picture), w=48, h=48).pin(0.5, 0) for name, picture in looks.items())
    return stack(*buttons, label("lv", "", 12, art.PAPER, "C_C", w=STAR[0], h=18).pin(0.5, 1), w=STAR[0], h=STAR[1])


def star_places(sign):
    """Where the stars of a sign stand in its panel: each sign draws its own figure."""
    width, height = PANEL_AREA[0] - STAR[0] - 20, PANEL_AREA[1] - STAR[1] - 80
    return [(10 + round(width * ((sign * 7 + index * 5) % 11) / 10), 40 + round(height * index / (STARS - 1)))
            for index in range(STARS)]


def sign_panel(sign):
    stars = (nested(f"xz{sign}xx{index}", "shierxingzuo/ui_xingxing.gui.xml", *STAR).at(x, y)
             for index, (x, y) in enumerate(star_places(sign), 1))
    panel_ = stack(canvas("dabj", w=PANEL_AREA[0], h=PANEL_AREA[1], skin=PANEL),
                   canvas("totalcontainers", w=PANEL_AREA[0], h=PANEL_AREA[1]),
                   label("", SIGNS[sign - 1], 18, art.GOLD, "C_C", w=PANEL_AREA[0]).at(0, 8), *stars,
                   label(f"dljc{sign}", "", 14, w=PANEL_AREA[0] - 20, h=40).at(10, PANEL_AREA[1] - 48),
                   w=PANEL_AREA[0], h=PANEL_AREA[1])
    return screen(panel_.at(22 + SIGN_LIST[0] + 8, 66), touch=False)


def star_detail():
    def line(caption, name):
        return row(label("", caption, 16, art.MIST, w=60), label(name, "", 16, w=320), gap=6)
    costs = row(image("t1", "shierxingzuo/xingchen.png", w=24, h=24), label("5", "0", 16, w=80),
                image("t2", "shierxingzuo/jinbi.png", w=24, h=24), label("6", "0", 16, w=80), gap=6, align=0.5)
    return screen(window("Star", "close", label("1", "", 18, art.GOLD, "C_C", w=400),
                         line("Now", "3"), line("Next", "4"), costs,
                         row(button("b1", "Upgrade", w=120), justify=0.5), w=440, h=280, gap=12, align=0.5))


def build(content):
    content.layout("shierxingzuo/ui_12xingzuo.gui.xml", sign_page())
    content.layout("shierxingzuo/ui_xingxing.gui.xml", star())
    for sign in range(1, len(SIGNS) + 1):
        content.layout(f"shierxingzuo/ui_12xingzuo{sign}.gui.xml", sign_panel(sign))
    content.layout("mingyunzhita/ui_shengjixingxing.gui.xml", star_detail())

    content.ui_picture("shierxingzuo/xing_suo.png", art.disc(44, art.SLATE, art.STEEL))
    content.ui_picture("shierxingzuo/xing_kong.png", art.disc(44, art.NIGHT, art.PAPER))
    content.ui_picture("shierxingzuo/xing.png", art.disc(44, art.GOLD, art.PAPER))
    content.ui_picture("shierxingzuo/xingchen.png", art.icon("✦", art.PURPLE, 24, round_=True))
    content.ui_picture("shierxingzuo/jinbi.png", art.icon("$", art.GOLD, 24, round_=True))

    content.texts(Text.WARNING, {
        517: '<p/><a color="FF7CFC00">(active)</a>',
        518: '<p/><a color="FF8E9CB5">(asleep)</a>',
        554: "Highest level reached",
    })
