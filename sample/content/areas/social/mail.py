"""The mail screen's two pages in the social frame: the inbox with the open mail, and writing a mail beside
the bag."""
from builder import art
from builder.content import Text
from builder.layout import *

from areas._frames import PAGE, page
from areas.item._bag_pages import page_toggles, pages

ROW = (300, 40)
LIST_HEIGHT = 300
BAG_PAGES = 4
# What stands before the gold, the diamonds and the vouchers of a mail.
GOLD, DIAMONDS, VOUCHERS = (f"beibao/{name}.png" for name in ("gold", "diamonds", "vouchers"))


def row_template():
    return canvas("xinjian0",
                  toggle("1", w=ROW[0], h=ROW[1]).at(0, 0),
                  canvas("3", w=32, h=32).at(6, 4),
                  label("4", "", 15, w=ROW[0] - 52, h=ROW[1]).at(46, 0),
                  w=ROW[0], h=ROW[1], axis=None, visible=False)


def amount(picture, name, colour):
    return row(image("", w=18, h=18, skin=centred(picture)), label(name, "0", 15, colour, w=60), gap=4)


def inbox():
    mails = column(
        stack(scroll("nrk", w=ROW[0] + 16, h=LIST_HEIGHT), row_template().at(0, 0), w=ROW[0] + 16, h=LIST_HEIGHT),
        row(button("qbsc", "Delete all", w=150), button("yjlq", "Take all", w=150), gap=8), gap=8, align=0)
    width = PAGE[0] - ROW[0] - 16 - 24
    attachments = canvas("nk2", row(
        slot("fj1", touch=True), slot("fj2", touch=True),
        column(amount(GOLD, "shuliang", art.GOLD), amount(DIAMONDS, "shuliang1", "#6cd4ff"),
               amount(VOUCHERS, "shuliang2", art.GREEN), gap=2),
        stack(image("biaoshi", w=90, h=40, skin=centred("youjian/taken.png")), button("extraction", "Take", w=90),
              w=90, h=40),
        gap=10, align=0.5), w=width, h=86, skin=PANEL, pad=8)
    opened = column(
        canvas("innerframe2", w=width, h=190, skin=PANEL, pad=8),
        label("shxian", "", 14, art.MIST, w=width),
        attachments,
        row(button("delete", "Delete"), button("reply", "Reply"), space().grow(), button("xiexin", "Write"), gap=8,
            w=width),
        gap=6, align=0)
    return page(canvas("totalcontainers", row(mails, opened, gap=24, align=0), fills=True).grow())


def compose():
    width = PAGE[0] - 304 - 24
    mail = column(
        row(label("", "To", 16, art.MIST, w=40), text_input("column1", "Role name", w=200),
            button("insert", "Friends", w=110), gap=8),
        canvas("annex", w=width, h=150, skin=PANEL),
        canvas("innerframe1", row(slot("wup1"), slot("wup2"),
                                  label("", "Drag items from the bag here", 14, art.MIST, w=220), gap=10),
               w=width, h=76, skin=PANEL, pad=10, touch=True),
        row(label("", "Note", 15, art.MIST, w=40), text_input("display", "0", w=90), space().grow(),
            button("shouxin", "Inbox"), button("sendout", "Send"), gap=8, w=width),
        gap=8, align=0)
    bag = column(pages("wk", "packsack", [f"uilistbaseitem{index}" for index in range(BAG_PAGES)]),
                 canvas("nk1", page_toggles(["but"] * BAG_PAGES, userTags=True)), gap=6)
    return page(canvas("totalcontainers", row(mail, bag, gap=24, align=0), fills=True).grow())


def build(content):
    content.layout("shejiao/ui_youjian_shou.gui.xml", inbox())
    content.layout("shejiao/ui_youjianfa.gui.xml", compose())
    envelope = {6: art.icon("✉", art.BLUE, 32), 7: art.icon("✉", art.GOLD, 32), 10: art.icon("✉", art.MIST, 32)}
    content.atlas("youjian", envelope)
    content.ui_picture("youjian/taken.png", art.caption("Taken", 17, art.GREEN))
    content.texts(Text.WARNING, {
        2: "Enter the name of the role to write to.",
        3: "Write something or attach an item first.",
        4: "This mail still holds attachments. ",
        5: "Delete this mail?",
        7: "A mail carries two attachments at most.",
        22: "The mail has been deleted.",
        23: "Delete this mail now?",
        223: "Your mail has been sent.",
        564: "There is nothing left to take.",
        565: "Delete all your mail? Mail that still holds attachments stays.",
    })
    content.texts(Text.MENU, {75: "Kept for another ", 196: "{0%s}"})
    content.texts(Text.NPC_MENU, {33: "Previous page", 34: "Next page"})
