"""The login rewards: a strip of the first seven days in a row, and a list of the reward days with their items."""
from builder import art
from builder.layout import *

ROW_LAYOUT = "lingjiang/ui_denglujiangli_row.gui.xml"
ROW = (620, 76)
PICTURES = "big_picture/lingjiang"
DAYS = 7
CANVASES = 4


def day_mark(day):
    marks = stack(image(f"{day}2", f"{PICTURES}/passed.png", 40, 40, visible=False),
                  image(f"{day}3", f"{PICTURES}/today.png", 40, 40, visible=False),
                  w=40, h=40)
    return column(stack(image("", f"{PICTURES}/unreached.png", 40, 40), marks),
                  label("", f"Day {day}", 13, art.MIST, "C_C", w=56), gap=2)


def reward_row():
    titles = stack(*(image(f"l{day}", f"{PICTURES}/day{day}.png", 96, 32, visible=False) for day in range(1, DAYS + 1)),
                   w=96, h=32)
    cells = row(*(slot(f"b{n}", 56, visible=False) for n in range(1, CANVASES + 1)), gap=8)
    claim = stack(button("lq", "Claim", w=96, visible=False),
                  image("bj", f"{PICTURES}/claimed.png", 96, 32, visible=False), w=96, h=38)
    return screen(canvas("", row(titles, cells, space().grow(), claim, gap=12, pad=8, align=0.5), w=ROW[0], h=ROW[1],
                         skin=SHADE), w=ROW[0], h=ROW[1], anchor="TOP_LEFT", touch=False)


def login_rewards():
    strip = row(*(day_mark(day) for day in range(1, DAYS + 1)), gap=24)
    days = scroll("k2", nested("lj1", ROW_LAYOUT, *ROW), w=ROW[0], h=4 * ROW[1], gap=0)
    return screen(window("Login rewards", "close", row(space().grow(), strip, space().grow()), days,
                         w=ROW[0] + 40, h=456, gap=10))


def build(content):
    content.layout("lingjiang/ui_denglujiangli.gui.xml", login_rewards())
    content.layout(ROW_LAYOUT, reward_row())
    content.ui_picture(f"{PICTURES}/unreached.png", art.disc(40, art.SLATE, art.STEEL))
    content.ui_picture(f"{PICTURES}/passed.png", art.icon("✓", art.GREEN, 40, round_=True))
    content.ui_picture(f"{PICTURES}/today.png", art.icon("★", art.GOLD, 40, round_=True))
    for day in range(1, DAYS + 1):
        content.ui_picture(f"{PICTURES}/day{day}.png", art.caption(f"Day {day}", 20, art.GOLD))
