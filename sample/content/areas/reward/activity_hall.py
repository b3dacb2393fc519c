"""The activity hall: four tabs of activities, a list of them on the left and the chosen one's description,
reward items and join button on the right."""
from areas.reward._activity_hall import RIGHT, RIGHT_AT, HALL
from builder import art
from builder.content import Text
from builder.layout import *

BODY = (756, 388)
LIST = (240, 340)
ROW = (224, 60)

ICONS = "big_picture/icon"
TIMES = "big_picture/kfhd"
# The sample activities' icons, by number.
ACTIVITY_ICONS = {1: ("⚒", art.GREEN), 2: ("✎", art.BLUE), 3: ("♛", art.GOLD), 4: ("♫", art.ORANGE),
                  5: ("?", art.PURPLE), 6: ("☾", art.STEEL), 7: ("✿", art.RED), 8: ("❄", art.BLUE),
                  10: ("⚑", art.PURPLE), 11: ("⚔", art.RED), 12: ("◆", art.BLUE), 13: ("▲", art.ORANGE),
                  14: ("⚔", art.STEEL)}
# The join button's captions, by picture number.
CAPTIONS = {1: "Join", 2: "Go now", 3: "Open"}


def activity_row():
    words = row(canvas("icons", w=48, h=48), label("huodongming", "", 16, w=150), gap=8, pad=6)
    return canvas("mingcheng", stack(toggle("huodong", "", w=ROW[0], h=ROW[1]).at(0, 0), words.at(0, 0),
                                     w=ROW[0], h=ROW[1]), w=ROW[0], h=ROW[1])


def hall():
    tabs = row(toggle("yunying", "Events", checked=True, w=112), toggle("shiduan", "Timed", w=112),
               toggle("xianshi", "Limited", w=112), toggle("kaifu", "Launch week", w=130), gap=6)
    left = canvas("left", scroll("huadong", activity_row(), w=LIST[0], h=LIST[1], gap=10), w=LIST[0], h=LIST[1])
    rewards = row(*(slot(f"reward{n}", 52, visible=False) for n in range(1, 6)), gap=8)
    buttons = row(space().grow(), *(button(name, "", w=120, visible=False, imageAnchor="C_C") for name in ("but1", "but2")))
    right = canvas("right", scroll("neirong", w=RIGHT[0] - 16, h=200), rewards, buttons,
                   canvas("waikuang", w=1, h=1), w=RIGHT[0], h=RIGHT[1], skin=PANEL, pad=8, gap=8)
    body = stack(tabs.at(0, 0), left.at(0, 48), right.at(*RIGHT_AT), w=BODY[0], h=BODY[1])
    return screen(window("Activities", "close", body, w=HALL[0], h=HALL[1]))


def build(content):
    content.layout("huodong/ui_huodong_new.gui.xml", hall())
    for number, (symbol, colour) in ACTIVITY_ICONS.items():
        content.ui_picture(f"{ICONS}/hd{number}.png", art.icon(symbol, colour, 44))
    for number, words in CAPTIONS.items():
        content.ui_picture(f"{ICONS}/hdan_tx{number}.png", art.caption(words, 16, art.PAPER))
    content.ui_picture(f"{ICONS}/icon18.png", art.caption("Prize", 11, art.WHITE, art.GOLD))
    content.ui_picture(f"{ICONS}/icon19.png", art.caption("Hot", 11, art.WHITE, art.RED))
    content.ui_picture(f"{ICONS}/hd_tx1.png", art.caption("About", 16, art.GOLD))
    content.ui_picture(f"{ICONS}/hd_tx2.png", art.caption("Rewards", 16, art.GOLD))
    content.ui_picture(f"{ICONS}/hd_tx3.png", art.caption("Good to know", 16, art.GOLD))
    content.ui_picture(f"{TIMES}/hdsj.png", art.caption("Opening times", 16, art.GOLD))
    content.ui_picture(f"{TIMES}/csxz.png", art.caption("Times joined", 16, art.GOLD))
    content.texts(Text.WARNING, {157: "No activities are on right now."})
    content.texts(Text.TASK_LIST, {68: "No limit"})
