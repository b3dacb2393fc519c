"""The plaza: its frame with four tabs, the player lists of cards, the two searches and the card editor."""
from builder import art
from builder.content import Text
from builder.layout import *

FOLDER = "big_picture/guangchang/"
CARD = (172, 164)
PAGE = (4 * CARD[0] + 3 * GAP, CARD[1])
# Where the frame's content lies on the screen, so that the tab panels, laid over it, fit it.
CONTENT_TOP, CONTENT_HEIGHT = 112, 336
CONTENT_WIDTH = 756


def tab_panel(*members):
    """A panel over the frame's content area, which lets the touches beside it through to the frame."""
    return screen(column(space(h=CONTENT_TOP),
                         canvas("totalcontainers", *members, w=CONTENT_WIDTH, h=CONTENT_HEIGHT, fills=False),
                         space(h=SCREEN[1] - CONTENT_TOP - CONTENT_HEIGHT), gap=0, fills=False), touch=False)


def frame():
    tabs = row(*(toggle(f"num{n}", words, checked=n == 1, userTag=n)
                 for n, words in enumerate(("All players", "Friends", "Following", "My card"), 1)),
               space().grow(), name="totalcontainers")
    return screen(window("Plaza", "close", tabs,
                         stack(canvas("totalcontainers1", w=CONTENT_WIDTH, h=CONTENT_HEIGHT),
                               canvas("totalcontainers2", w=CONTENT_WIDTH, h=CONTENT_HEIGHT, visible=False)),
                         w=780, h=460))


def card():
    return canvas("0",
                  row(image("1", w=64, h=64),
                      column(row(image("2", w=20, h=20), label("3", w=64), gap=4), label("4", w=88), label("41", w=88)),
                      gap=4),
                  row(label("", "Flowers", 14, art.GOLD), label("5", "0", w=60)),
                  label("10", w=CARD[0] - 12, h=44),
                  w=CARD[0], h=CARD[1], pad=6, gap=2, fills=False, touch=True)


def player_list():
    page = canvas("78", row(*(nested(str(n), "guangchang/ui_gc_card.gui.xml", *CARD) for n in range(1, 5)), gap=GAP),
                  w=PAGE[0], h=PAGE[1])
    return tab_panel(column(
        scroll("77", page, horizontal=True, gap=0, w=PAGE[0], h=PAGE[1] + 4, ShowSlider=False),
        row(button("5", "Previous"), space().grow(), button("b1", "Find players"), button("b2", "Find by name"),
            space().grow(), button("6", "Next")),
        pad=12, gap=12))


def fuzzy_search():
    def criterion(title, name):
        return row(label("", title, w=90), toggle(name, "Any", w=180))

    return screen(window("Find players", "close",
                         criterion("Sex", "sx1"), criterion("Age", "sx2"), criterion("Region", "sx3"),
                         row(tick("button3", checked=True), label("", "Only players with a photo")),
                         row(space().grow(), button("b4", "Search")),
                         w=420, h=320, gap=10))


def card_editor():
    def attribute(title, name):
        return row(label("", title, w=90), toggle(name, "Choose", w=180))

    return screen(window("My plaza card", "close",
                         row(label("", "Name", w=90),
                             stack(text_input("ip1", w=220), label("xs1", "Your plaza name", colour=art.MIST, w=200))),
                         attribute("Sex", "sx2"), attribute("Age", "sx1"), attribute("Region", "sx3"),
                         row(space().grow(), button("b3", "Save")),
                         w=420, h=330, gap=10))


PHOTO = (200, 200)
MARKS = 5


def profile_members(own):
    """The card, the album's pages and the messages; the buttons differ between the own and another's."""
    photos = column(
        stack(scroll("95", canvas("11", w=PHOTO[0], h=PHOTO[1], touch=True), horizontal=True, gap=0,
                     w=PHOTO[0], h=PHOTO[1], ShowSlider=False),
              label("12", "No photos yet", colour=art.MIST, anchor="C_C", w=PHOTO[0]), w=PHOTO[0], h=PHOTO[1]),
        row(button("button", "<", w=40), canvas("xk1", row(*(tick(f"but{n}", w=20, h=20) for n in range(1, MARKS + 1)),
                                                        gap=4), w=120, h=24),
            button("button2", ">", w=40), gap=0), gap=6)
    signature = stack(label("15", w=260, h=56, userTag=24, skin=PANEL if own else None),
                      label("97", "No signature yet", colour=art.MIST, w=200), w=260, h=56)
    card = column(
        row(image("2", w=20, h=20), label("3", w=150), image("18", "guangchang/followed.png", w=24, h=24)),
        row(label("", "Age", 14, art.GOLD, w=60), label("4", w=180)),
        row(label("", "Region", 14, art.GOLD, w=60), label("9", w=180)),
        row(label("", "Flowers", 14, art.GOLD, w=60), label("8", "0", w=180)),
        signature,
        row(*((button("b1", "Album"), button("b2", "Edit card")) if own else
              (button("b1", "Flowers"), button("b2", "Follow"), button("b3", "Unfollow"))), gap=6),
        button("13", "Message board"), gap=6)
    messages = stack(scroll("78", w=220, h=300), label("14", "No messages yet", colour=art.MIST, w=200),
                     w=220, h=300)
    return row(photos, card, messages, gap=12, pad=8)


def own_profile():
    return tab_panel(profile_members(True))


def other_profile():
    return screen(window("Plaza card", "close", profile_members(False), w=780, h=400))


def flowers():
    def offer(number, words, priced=True):
        # The free flower's label shows its wait; the others' their price in diamonds.
        price = image("", "big_picture/renwu_diamond.png", 20, 20) if priced else space(w=20, h=20)
        return row(label("", words, w=160), price, label(f"{number}2", w=96), button(f"b{number}", "Send"),
                   gap=4)

    return screen(window("Send flowers", "close",
                         scroll("xhgdk", offer(1, "A wild flower", priced=False), offer(2, "A rose"),
                                offer(3, "A bouquet"), h=160),
                         w=440, h=260))


def board():
    tabs = row(toggle("z1", "Messages", checked=True, userTag=1), toggle("z2", "From the plaza", userTag=2),
               space().grow(), button("b4", "Clear"), button("b5", "Clear"), name="uimenulist")
    writing = row(canvas("chatbox", w=420, h=36, skin=FIELD), button("expression", "Faces"), button("b3", "Post"),
                  name="dk3")
    return screen(window("Message board", "close", tabs, scroll("lk1", w=700, h=250), writing, w=740, h=420))


SLOT = (120, 150)
SLOTS = 6


def album():
    slot = canvas("11", canvas("2", w=SLOT[0] - 12, h=SLOT[1] - 40),
                  row(label("3", "New", 14, art.GOLD, w=50), label("4", "Card", 14, art.GREEN, w=50)),
                  w=SLOT[0], h=SLOT[1], skin=PANEL, pad=6, touch=True)
    return screen(window("My album", "close",
                         scroll("gdk", slot, horizontal=True, w=700, h=SLOT[1] + 8, userTag=SLOTS),
                         label("", "Tap an empty frame to add a photo.", colour=art.MIST),
                         w=740, h=300))


def photo_frame():
    return canvas("1", w=183, h=220, skin=PANEL)


def photo_detail():
    return screen(window("Photo", "close", row(photo_frame(), column(button("b1", "View"), button("b2", "Delete"),
                                                                     button("b3", "Make card photo"))),
                         w=460, h=300))


def photo_upload():
    return screen(window("New photo", "close", row(photo_frame(), column(button("b2", "Camera"), button("b3", "Album"),
                                                                         button("b4", "Send"))),
                         w=460, h=300))


def photo_source():
    return screen(window("Add a photo", "close", row(button("b1", "Camera"), button("b2", "Device album")),
                         w=360, h=150))


def build(content):
    content.layout("guangchang/ui_gc_kuang1.gui.xml", frame())
    content.layout("guangchang/ui_gc_quanbuwanjia.gui.xml", player_list())
    content.layout("guangchang/ui_gc_card.gui.xml", card())
    content.layout("guangchang/ui_gc_sousuowanjia.gui.xml", fuzzy_search())
    content.layout("guangchang/ui_gc_xiugaiziliao.gui.xml", card_editor())
    content.layout("guangchang/ui_gc_zijiziliao.gui.xml", own_profile())
    content.layout("guangchang/ui_gc_wanjiaziliao.gui.xml", other_profile())
    content.layout("guangchang/ui_gc_songxianhua.gui.xml", flowers())
    content.layout("guangchang/ui_gc_liuyanban.gui.xml", board())
    content.layout("guangchang/ui_xcgl.gui.xml", album())
    content.layout("guangchang/ui_gc_zhaopiancaozuo1.gui.xml", photo_detail())
    content.layout("guangchang/ui_gc_zhaopiancaozuo2.gui.xml", photo_upload())
    content.layout("guangchang/ui_gc_zhaopianlaiyuan.gui.xml", photo_source())
    content.ui_picture("guangchang/followed.png", art.icon("★", art.GOLD, 24))
    man, woman = art.BLUE, art.mix(art.RED, art.PURPLE)
    # Deep enough that the names in the card's own colour read on it.
    content.ui_picture(FOLDER + "gc_17.png", art.plate(*CARD, art.darker(man, 0.82), man, 8, 2))
    content.ui_picture(FOLDER + "gc_18.png", art.plate(*CARD, art.darker(woman, 0.82), woman, 8, 2))
    content.ui_picture(FOLDER + "gc_6.png", art.icon("♂", man, 64))
    content.ui_picture(FOLDER + "gc_7.png", art.icon("♀", woman, 64))
    content.ui_picture(FOLDER + "gc_2.png", art.icon("♂", man, 20, round_=True))
    content.ui_picture(FOLDER + "gc_1.png", art.icon("♀", woman, 20, round_=True))
    content.texts(Text.SQUARE, {
        2: "Find a player", 3: "Type a plaza name", 4: "Search",
        5: "A plaza name has {0%d} to {1%d} letters.", 6: "Type your plaza name.", 7: "Choose your sex.",
        8: "Choose your age.", 9: "Choose your region.", 10: "Your plaza card is saved.",
        11: "Free flower", 12: "The free flower is not ready yet.", 13: "Make your plaza card first?",
        14: "Only the owner reads the plaza's messages.", 15: "Write something first.",
        16: "Delete this message?", 17: "Delete this message from the plaza?", 18: "Clear all messages?",
        19: "Clear all messages from the plaza?", 20: "You follow this player now.",
        21: "The photo is in your album.", 22: "The photo could not be sent.", 23: "The photo is deleted.",
        24: "The photo could not be deleted.", 25: "This is your card photo now.",
        26: "The card photo could not be changed.", 27: "Delete this photo?"})
