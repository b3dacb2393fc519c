"""The guild frame's member page with its rows, the applications and their settings, the invitation by name
and the page of rank rights."""
from builder import art
from builder.content import Text
from builder.layout import *

from areas._frames import PAGE

ROW = (680, 38)
COLUMNS = (("1", "Name", 180), ("2", "Profession", 110), ("3", "Lv", 50), ("4", "Position", 120), ("5", "", 170))
LAST_COLUMN = (("biaoti", "Contribution"), ("biaoti2", "This week"), ("biaoti1", "Last seen"))
APPLICANT_ROW = (560, 40)

TEXTS = {
    107: "Your invitation is sent.",
    108: "The application is approved.",
    112: "The member is promoted.",
    113: "The member is demoted.",
    114: "The member is expelled.",
    115: "You have handed the guild over.",
    116: "You have resigned your position.",
    123: "Online",
    124: "h",
    125: "d",
    126: "-",
    201: "Leader: every right of the guild,hands the leadership over,disbands the guild",
    202: "Deputy: approves and invites members,promotes and demotes lower positions,expels lower positions",
    203: "Other positions: take part in missions and skills,may leave the guild at any time",
    211: "Long ago",
    981: "Set position",
}


def member_row():
    labels = (label(name, "", 15, w=width, anchor="C_C") for name, _, width in COLUMNS)
    return screen(canvas("", toggle("xuanzhong", skin=None, down=SHADE, w=ROW[0], h=ROW[1]).at(0, 0),
                         row(*labels, gap=4, h=ROW[1]).at(8, 0), w=ROW[0], h=ROW[1]),
                  w=ROW[0], h=ROW[1], anchor="TOP_LEFT", touch=False)


def header(name, last):
    captions = [words for _, words, _ in COLUMNS[:-1]] + [last]
    return canvas(name, row(*(label("", words, 14, art.GOLD, w=width, anchor="C_C")
                              for words, (_, _, width) in zip(captions, COLUMNS)), gap=4, h=24).at(8, 0),
                  w=ROW[0] + 20, h=24)


def member_page():
    # As wide as the rows' pane, and their captions where a row's labels stand in it.
    headers = stack(*(header(name, last) for name, last in LAST_COLUMN), w=ROW[0] + 20, h=24)
    body = canvas("totalcontainers",
                  column(headers,
                         # The buttons scroll by the view's height: seven whole rows.
                         scroll("nrk", nested("xx1", "juntuan/ui_juntuan2_hang.gui.xml", *ROW), w=ROW[0] + 20,
                                h=7 * ROW[1]),
                         row(button("but1", "Up", w=70), button("but2", "Down", w=70), button("qiehuan", "Column", w=90),
                             label("", "Online", 15, art.MIST, w=60), label("dqzx", "", 16, w=90, anchor="C_C"),
                             space().grow(), button("sh", "Applications", w=120), button("tjcy", "Invite", w=80),
                             button("cygl", "Rights", w=80), gap=6),
                         gap=8).at(12, 8),
                  w=PAGE[0], h=PAGE[1], skin=PANEL)
    return screen(body.at(22, 66), close_button("close").at(742, 22), touch=False)


def applicant_row():
    return screen(canvas("", row(label("1", "", 16, w=180), label("2", "", 15, art.MIST, w=120),
                                 label("3", "", 15, w=60), space().grow(), button("tg", "Approve", w=100),
                                 gap=8, h=APPLICANT_ROW[1]).at(8, 0), w=APPLICANT_ROW[0], h=APPLICANT_ROW[1]),
                  w=APPLICANT_ROW[0], h=APPLICANT_ROW[1], anchor="TOP_LEFT", touch=False)


def applications():
    return screen(window("Applications", "close",
                         scroll("nrk", nested("nk", "juntuan/ui_juntuan7_hang.gui.xml", *APPLICANT_ROW),
                                w=APPLICANT_ROW[0] + 20, h=220),
                         row(button("sqsz", "Requirements", w=130), space().grow(), button("qbtg", "Approve all", w=130),
                             button("qbjj", "Refuse all", w=120), gap=8),
                         w=620, h=None, gap=10))


def settings():
    def requirement(switch, caption, value):
        return row(tick(switch), label("", caption, 16, w=190), label(value, "0", 16, w=130, anchor="C_C", touch=True, skin=FIELD), gap=10)

    return screen(window("Joining requirements", "close",
                         requirement("button1", "Lowest level", "textbox1"),
                         requirement("button2", "Lowest renown", "textbox2"),
                         row(tick("button3"), label("", "Joining needs an application", 16, w=330), gap=10),
                         w=420, h=None, gap=12))


def invitation():
    return screen(window("Invite by name", "close",
                         stack(text_input("nrk", "", w=260, h=40),
                               image("name", "juntuan/role_name_hint.png", w=200, h=28, touch=False), w=260, h=40),
                         row(space().grow(), button("yq", "Invite", w=120), space().grow()),
                         w=340, h=None, gap=12))


def rights():
    return screen(window("Rank rights", "close", scroll("nrk", w=600, h=300), w=640, h=None, gap=8))


def build(content):
    content.layout("juntuan/ui_juntuan2_hang.gui.xml", member_row())
    content.layout("juntuan/ui_juntuan2.gui.xml", member_page())
    content.layout("juntuan/ui_juntuan7_hang.gui.xml", applicant_row())
    content.layout("juntuan/ui_juntuan7.gui.xml", applications())
    content.layout("juntuan/ui_juntuan_she.gui.xml", settings())
    content.layout("juntuan/ui_juntuan10.gui.xml", invitation())
    content.layout("juntuan/ui_juntuan9.gui.xml", rights())
    content.ui_picture("juntuan/role_name_hint.png", art.caption("Type a role name", 16, art.MIST))
    content.ini("legion.ini", {"Legion": TEXTS})
    content.texts(Text.WARNING, {288: "That is you."})
