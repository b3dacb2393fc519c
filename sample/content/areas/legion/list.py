"""The guild list with its rows, and the join dialog of one guild."""
from builder import art
from builder.content import Text
from builder.layout import *

ROW = (700, 40)
COLUMNS = (("1", "Guild", 150), ("2", "Tag", 60), ("3", "Lv", 40), ("4", "Members", 90), ("5", "", 6),
           ("6", "", 6), ("7", "Min lv", 70), ("8", "Min renown", 90), ("9", "Joining", 140))


def guild_row():
    labels = (label(name, "", 15, w=width, anchor="C_C", outlined=True) for name, _, width in COLUMNS)
    return screen(canvas("", toggle("xuanzhong", skin=None, down=SHADE, w=ROW[0], h=ROW[1]).at(0, 0),
                         row(*labels, gap=4, h=ROW[1]).at(8, 0), w=ROW[0], h=ROW[1]),
                  w=ROW[0], h=ROW[1], anchor="TOP_LEFT", touch=False)


def guild_list():
    # As wide as the rows' pane, and its captions where a row's labels stand in it.
    heading = canvas("", row(*(label("", words, 14, art.GOLD, w=width, anchor="C_C") for _, words, width in COLUMNS),
                             gap=4, h=24).at(8, 0), w=ROW[0] + 20, h=24)
    return screen(window("Guilds", "close",
                         heading,
                         # The buttons scroll by the view's height: seven whole rows.
                         scroll("nrk", nested("li", "juntuan/ui_juntuan1_hang.gui.xml", *ROW), w=ROW[0] + 20,
                                h=7 * ROW[1]),
                         row(button("but1", "Up", w=80), button("but2", "Down", w=80), space().grow(), gap=8),
                         gap=8))


def join_dialog():
    def fact(name, caption):
        return row(label("", caption, 16, art.MIST, w=90), label(name, "", 16, w=160), h=28)

    return screen(window("Join a guild", "close",
                         row(column(fact("1", "Guild"), fact("2", "Tag"), fact("3", "Level"), fact("4", "Members"),
                                    gap=4),
                             canvas("nrk", label("", "About us", 16, art.GOLD).at(8, 8),
                                    text_input("srwz", "", w=200, h=30).at(8, 40), w=300, h=180, skin=PANEL),
                             gap=16),
                         row(space().grow(), button("sqjr", "Join", w=120), space().grow()),
                         w=640, h=None, gap=12))


def build(content):
    content.layout("juntuan/ui_juntuan1_hang.gui.xml", guild_row())
    content.layout("juntuan/ui_juntuan1.gui.xml", guild_list())
    content.layout("juntuan/ui_juntuan3.gui.xml", join_dialog())
    content.ini("legion.ini", {"Legion": {110: "Your application is sent. The guild will answer it."}})
    content.texts(Text.UTIL, {244: "By application", 245: "Open to all", 246: "Applied"})
    content.texts(Text.WARNING, {522: "You have joined {0%s}. Welcome!"})
