"""The VIP screen: the level page with its progress towards the next level, the privileges and gifts of the
levels, the privilege panel of remote services, and the gift bags."""
from builder import art
from builder.content import Text
from builder.layout import *

from areas.item import _gift_bag
from areas.reward._vip_tabs import tabs

HALF = 372
ENTRY = (330, 70)
BAG_ROW = (430, 64)

# The functions that a privilege opens, by their number: its icon and its title.
FUNCTIONS = {
    1: ("$", art.GOLD, "General store"),
    2: ("▣", art.ORANGE, "Warehouse"),
    3: ("⚖", art.BLUE, "Auction house"),
    4: ("✎", art.GREEN, "Purchase orders"),
    5: ("⚔", art.RED, "Battlefields"),
    6: ("⚒", art.STEEL, "Repair all"),
    7: ("◆", art.PURPLE, "Gold exchange"),
    8: ("✪", art.ORANGE, "Arena shop"),
    9: ("♛", art.MIST, "Honour shop"),
}
# The gift bags' icons, by number.
BAGS = {1: art.GREEN, 2: art.BLUE, 3: art.PURPLE, 4: art.ORANGE, 5: art.RED}


def gift_slots(first):
    return row(*(slot(f"lvnr{number}", touch=True) for number in range(first, first + 4)), gap=10)


def level_page():
    own = panel("dangqian", column(
        row(label("", "Your VIP level", 16, art.MIST), canvas("dqdj1", w=40, h=26), gap=6),
        label("cztx", "", 14, art.GOLD, w=HALF - 20),
        stack(canvas("", w=HALF - 20, h=18, skin=TRACK), image("vipexp1", "vip/exp.png", HALF - 20, 18),
              label("vipexp2", "0 / 0", 12, anchor="C_C", outlined=True, w=HALF - 20, h=18)),
        label("btqtitle", "", 15, art.GOLD, w=HALF - 20),
        scroll("nr1", w=HALF - 20, h=96),
        label("lbtitle1", "", 15, art.GOLD, w=HALF - 20),
        gift_slots(1), gap=6), w=HALF, h=330)
    browsed = panel("xiayiji", column(
        row(image("left", "vip/left.png", 28, 28, touch=True),
            label("atqtitle", "", 15, art.GOLD, anchor="C_C").grow(),
            image("right", "vip/right.png", 28, 28, touch=True), w=HALF - 20),
        scroll("nr2", w=HALF - 20, h=150),
        row(label("lbtitle2", "", 15, art.GOLD).grow(), image("lq2", "vip/claimed.png", 80, 24), w=HALF - 20),
        gift_slots(5), gap=6), w=HALF, h=330)
    return screen(window(
        "VIP", "close",
        row(tabs("vip"), toggle("lq", "Gift bags", w=110), space(), button("cz", "Recharge", w=110), gap=4),
        row(own, browsed, gap=12),
        gap=8))


def privilege_entry():
    look = row(
        slot("icon"),
        column(image("gongneng", None, 170, 26),
               stack(canvas("vip1", row(label("", "Opens at VIP", 13, art.MIST), canvas("vip2", w=40, h=20), gap=4),
                            w=170, h=24),
                     image("jinru", "vip/open.png", 170, 24)), gap=4),
        gap=10, pad=6)
    return stack(canvas("", w=ENTRY[0], h=ENTRY[1], skin=PANEL), hotspot("kuang0", w=ENTRY[0], h=ENTRY[1]), look,
                 w=ENTRY[0], h=ENTRY[1])


def privilege_page():
    entries = row(nested("gnwk", "vip/ui_vip2_entry.gui.xml", *ENTRY),
                  nested("gnwk1", "vip/ui_vip2_entry.gui.xml", *ENTRY), gap=20)
    return screen(window(
        "VIP", "close",
        row(tabs("tq"), space()),
        scroll("gngd", entries, w=700, h=320),
        gap=8))


def bag_row():
    return canvas("lbwk1", row(
        slot("lbicon0", touch=True),
        image("lbicon1", None, 36, 20),
        canvas("lbsm1", w=200, h=40),
        toggle("b1", "Claim", skin=BUTTON, down=BUTTON_OFF, w=96),
        gap=8, pad=4), w=BAG_ROW[0], h=BAG_ROW[1], skin=PANEL)


def gift_bags():
    # The code places the copies of the first row its height and 12 below each other from the top, so the
    # first stands at the top as well; the pane is tall enough for the bags of all five levels.
    return screen(window("Gift bags", "close",
                         scroll("lbdwk", bag_row().at(5, 0), w=BAG_ROW[0] + 20, h=5 * BAG_ROW[1] + 4 * 12 + 6,
                                align=0),
                         w=BAG_ROW[0] + 60, h=460))


def build(content):
    content.layout("vip/ui_vip1.gui.xml", level_page())
    content.layout("vip/ui_vip2_entry.gui.xml", privilege_entry())
    content.layout("vip/ui_vip2.gui.xml", privilege_page())
    content.layout("vip/ui_vip3.gui.xml", gift_bags())

    content.ui_picture("vip/exp.png", art.plate(HALF - 20, 18, art.GOLD, art.lighter(art.GOLD), 4))
    content.ui_picture("vip/left.png", art.icon("<", art.STEEL, 28, True))
    content.ui_picture("vip/right.png", art.icon(">", art.STEEL, 28, True))
    content.ui_picture("vip/claimed.png", art.caption("Claimed", 14, art.GREEN))
    content.ui_picture("vip/open.png", art.caption("Open - tap to use", 14, art.GREEN))
    content.file("txtimg/up.png", art.icon("+", art.GREEN, 14))
    content.file("txtimg/v_1.png", art.digits(13, 17, art.GOLD))
    for number, (symbol, colour, title) in FUNCTIONS.items():
        content.file(f"vip_icon/privilege/bag_icon/{number}.png", art.icon(symbol, colour))
        content.file(f"vip_icon/privilege/bag_text/{number}.png", art.caption(title, 16, art.PAPER))
    # The bags as the bag shows them once claimed.
    for number, colour in BAGS.items():
        content.file(f"vip_icon/item/{number}.png", _gift_bag.picture(colour))

    content.texts(Text.VIP, {
        2: "Recharge ", 3: " more diamonds for VIP ",
        4: "VIP ", 5: " privileges", 6: " privileges", 7: " gifts", 18: " gifts",
        19: "Gifts come with VIP 1", 20: "No privileges yet",
        21: "Recharge to become a VIP and enjoy its privileges.",
        22: "You have reached the highest VIP level.",
        23: "That bag cannot be claimed now.",
        27: "The gift bag is yours.",
    })
    content.texts(Text.WARNING, {316: "That needs VIP {0%d}. Recharge now?"})
    content.texts(Text.DOWNLOAD, {23: "The warehouse from afar needs VIP 1."})
