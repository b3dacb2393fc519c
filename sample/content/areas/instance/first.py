"""The race-to-first screen, a page for each group of steps with a figure of whoever got there first, and
the pop-up of a step's rewards."""
from builder import art
from builder.layout import *

PAGE = (690, 230)
STEP = (130, PAGE[1] - 8)
STEPS = 5
PAGE_LAYOUT = "huodong/ui_lizheng_page.gui.xml"
# The page buttons and the reward buttons, by their user tag.
GROUPS = {1: "Levels", 2: "Battle score", 3: "Wealth"}
REWARDS = {1: "First to level 40", 2: "First to 50,000", 3: "First to a fortune"}


def step(number):
    return canvas("", label(f"time{number}", "", 15, art.GOLD, "C_C", w=STEP[0]),
                  stack(image(f"moxing{number}", "big_picture/lizheng/statue.png", 64, 96),
                        canvas(f"step{number}", w=STEP[0], h=150), w=STEP[0], h=150),
                  label(f"name{number}", "", 13, art.MIST, "C_C", w=STEP[0]),
                  w=STEP[0], h=STEP[1], gap=4, skin=SHADE)


def page():
    return canvas("", row(*(step(number) for number in range(1, STEPS + 1)), gap=8, pad=4),
                  w=PAGE[0], h=PAGE[1])


def race():
    groups = row(*(button(f"but{5 + tag}", words, userTag=tag, w=150) for tag, words in GROUPS.items()), gap=10)
    pages = scroll("right", row(*(nested(f"{tag}{tag}", PAGE_LAYOUT, *PAGE) for tag in GROUPS), gap=0),
                   horizontal=True, w=PAGE[0], h=PAGE[1])
    marks = canvas("nk1", row(*(tick(f"ye{tag}", checked=tag == 1, touch=False) for tag in GROUPS), gap=4),
                   w=3 * 32 + 8, h=32)
    rewards = row(*(button(f"reward{tag}", words, userTag=tag, w=190) for tag, words in REWARDS.items()), gap=10)
    body = canvas("total", groups, pages, row(space().grow(), marks, space().grow()), rewards, gap=8, fills=False,
                  w=PAGE[0] + 24, h=392)
    return screen(canvas("waikuang", window("Race to first", "close", body, w=740, h=460), w=SCREEN[0], h=SCREEN[1]))


def rewards():
    slots = row(*(slot(f"reward{number}", 64, touch=True) for number in range(1, 4)), gap=16)
    return screen(window("Rewards", "close", label("tx11", "", 18, art.GOLD, "C_C", w=360),
                         row(space().grow(), slots, space().grow()), w=400, h=220, gap=14))


def build(content):
    content.layout("huodong/ui_lizheng.gui.xml", race())
    content.layout(PAGE_LAYOUT, page())
    content.layout("huodong/ui_reward_tanchu.gui.xml", rewards())
    content.ui_picture("big_picture/lizheng/statue.png", art.icon("♜", art.STEEL, 64))
