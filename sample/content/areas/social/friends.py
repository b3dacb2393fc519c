"""The friend list and blacklist, the enemy list, the nearby players, the name pop-ups' words, the intimacy
window and its explanation, and the invite frame of the dungeons."""
from builder import art
from builder.content import Text
from builder.layout import *

from areas._frames import PAGE, page, tabbed_window

ROW = (700, 46)
# The list's buttons scroll by its height: six whole rows.
LIST = (PAGE[0] - 24, 6 * ROW[1])
BAR = (110, 10)
ICONS = {0: ("⚔", art.RED), 1: ("★", art.GOLD), 2: ("✚", art.GREEN), 3: ("☾", art.BLUE)}
SEPARATOR = "big_picture/shejiao/xian.png"


def columns(*members):
    """The columns of a row, left to right, with the row's touch area over them all."""
    line = image("xian1", SEPARATOR, w=ROW[0], h=2).at(0, ROW[1] - 2)
    return screen(canvas("", row(*members, gap=6, h=ROW[1] - 4).at(6, 0), line,
                         hotspot("xuanzhong", w=ROW[0], h=ROW[1]).at(0, 0), w=ROW[0], h=ROW[1]),
                  w=ROW[0], h=ROW[1], anchor="TOP_LEFT", touch=False)


def player_row(*extra):
    return columns(label("1", "", w=150), label("2", "", 14, art.MIST, w=86), label("3", "", 14, w=40),
                   label("4", "", 14, art.MIST, w=120), label("5", "", 14, w=96), *extra)


def friend_row():
    bar = canvas("expimage",
                 row(label("7", "LV.1", 13, art.GOLD, w=40),
                     canvas("", canvas("jingyan", skin=BARS["gold"], w=BAR[0], h=BAR[1]).at(0, 0),
                            skin=TRACK, w=BAR[0], h=BAR[1]),
                     gap=4).at(0, 4),
                 label("8", "", 12, w=110, anchor="C_C").at(40, 18), w=170, h=38)
    return player_row(stack(canvas("9", label("", "No intimacy yet", 12, art.MIST).at(0, 10), w=170, h=38), bar,
                            canvas("13", label("", "Blocked", 13, art.RED).at(0, 10), w=170, h=38), w=170, h=38))


def rows_page(row_layout, *buttons, pages=True):
    turning = (button("bt1", "Up", w=70), button("bt2", "Down", w=70)) if pages else ()
    return page(canvas("totalcontainers",
                       column(scroll("nrk", nested("1", row_layout, *ROW), w=LIST[0], h=LIST[1]),
                              row(*turning, space().grow(), *buttons, gap=8), gap=10).at(12, 8),
                       w=PAGE[0], h=PAGE[1], skin=PANEL))


def intimacy_window():
    return screen(window(
        "Intimacy items", "close",
        row(slot("d1", 64), column(label("wpmz", "", 18, art.GOLD, w=300), label("syxg", "", 15, art.GREEN, w=300),
                                   gap=6), gap=12),
        row(label("", "How many", w=110), button("jszjsr", "", w=120), gap=8),
        row(label("", "For friend", w=110), text_input("jsslsr", "Pick a friend", w=220),
            button("insert", "Pick", w=90), gap=8),
        row(space().grow(), button("bt4", "Use", w=120), space().grow()),
        w=520, h=None, gap=12))


def explanation():
    lines = ("Friends grow closer as they play together and give each other intimacy items.",
             "Each item adds its points to the friend's bar; a full bar raises the intimacy level.",
             "Only friends on both lists gain intimacy.")
    return screen(window("About intimacy", "close", *(label("", words, 15, w=560) for words in lines),
                         w=600, h=None, gap=10))


def build(content):
    content.layout("shejiao/ui_haoyou_hang.gui.xml", friend_row())
    content.layout("shejiao/ui_chouren_hang.gui.xml", player_row())
    content.layout("shejiao/ui_fujinwanjia_hang.gui.xml", columns(
        canvas("a", w=90, h=ROW[1] - 4), label("1", "", w=150), label("2", "", 14, art.MIST, w=90),
        label("3", "", 14, w=40), label("4", "", 14, w=90)))
    content.layout("shejiao/ui_haoyou.gui.xml", rows_page(
        "shejiao/ui_haoyou_hang.gui.xml", button("button3", "Add friend"), button("button1", "Block by name"),
        button("button2", "Enemies"), button("button4", "Recruits"), button("button5", "Intimacy")))
    content.layout("shejiao/ui_chouren.gui.xml", rows_page(
        "shejiao/ui_chouren_hang.gui.xml", button("button1", "Add enemy"), button("button2", "Blacklist"),
        pages=False))
    content.layout("shejiao/ui_fujinwanjia.gui.xml", rows_page("shejiao/ui_fujinwanjia_hang.gui.xml"))
    content.layout("wupin/ui_qinmidu.gui.xml", intimacy_window())
    content.layout("shejiao/ui_qinmidushuoming.gui.xml", explanation())
    content.layout("fuben/ui_haoyouyaoqing_kuang.gui.xml", tabbed_window(("haoyou", "Friends", 0),
                                                                          ("zudui", "Party", 1)))

    content.ui_picture(SEPARATOR, art.gradient(ROW[0], 2, art.STEEL, art.NIGHT))
    for number, (symbol, colour) in ICONS.items():
        content.ui_picture(f"big_picture/fj{number}.png", art.icon(symbol, colour, 22, round_=True))

    content.texts(Text.MENU, {
        91: "Add a friend", 92: "Block a player", 198: "Type a name", 205: "Not fought", 206: "Add an enemy",
        211: "Just now", 212: " h ago", 213: " d ago", 214: "Online", 1105: "Months ago"})
    content.texts(Text.WARNING, {338: "Remove this friend from your list?"})
