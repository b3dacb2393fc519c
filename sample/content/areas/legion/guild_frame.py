"""The guild frame's information page: the guild's name, the player's position, its level, members and four
figures, the announcement with its count, and the contribution panel."""
from builder import art
from builder.content import Text
from builder.layout import *

from areas.legion._guild_frame import guild_frame

FIGURES = (("1", "Guild"), ("2", "Your position"), ("3", "Level"), ("4", "Members"), ("5", "Funds"),
           ("6", "Prosperity"), ("7", "Renown"), ("8", "Activity"))


def fact(name, caption):
    return row(label("", caption, 17, art.MIST, w=130), label(name, "", 17, w=150), h=30)


def information():
    facts = canvas("nk", column(*(fact(name, caption) for name, caption in FIGURES), gap=2,
                                align=0), row(button("zjgx", "Contribute", w=130), button("jtsdan", "Guild shop", w=130),
                                              gap=10),
                   w=312, h=378, skin=PANEL, pad=12, gap=12)
    notice = canvas("nrk",
                    row(image("jtgg", w=100, h=26), label("", "Announcement", 18, art.GOLD, w=220)),
                    text_input("srwz", "", w=396, h=270),
                    row(button("rz", "Log", w=56), button("sl", "Tax", w=56), button("qq", "Chat group", w=96),
                        button("chenghao", "Titles", w=70), space().grow(), button("xggg", "Save", w=70)),
                    w=420, h=378, skin=PANEL, pad=12, gap=10)
    return row(facts, notice, gap=16)


def contribution():
    def amount(caption, name, button_name):
        return row(label("", caption, 17, art.MIST, w=120), label(name, "0", 17, w=110),
                   button(button_name, "Choose", w=100), gap=8, h=40)

    return screen(window("Contribute", "close",
                         amount("Iron ore", "sr", "gx"), amount("Sunleaf", "sr1", "gx1"),
                         amount("Gold", "sr2", "gx2"),
                         label("", "Each piece earns 2 contribution, every 100 gold 1.", 15, art.MIST),
                         row(space().grow(), button("qd", "Give", w=120)),
                         w=400, h=300, gap=10))


def build(content):
    content.layout("juntuan/ui_juntuan6.gui.xml", guild_frame(information()))
    content.layout("juntuan/ui_juntuan13.gui.xml", contribution())
    content.ini("legion.ini", {"Legion": {109: "The announcement is saved.", 209: "Thank you for your gift to the guild."}})
    content.texts(Text.WARNING, {
        523: "The guild shop opens at guild level 3.",
        244: "You have no iron ore to give today.",
        245: "You have no sunleaf to give today.",
        246: "You have no gold to give.",
    })
    content.texts(Text.UTIL, {208: "Give {0%d} gold to the guild?"})
