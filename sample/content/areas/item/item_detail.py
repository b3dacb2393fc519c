"""The item detail pop-up: its panels and buttons, the captions and small icons of its descriptions, and its
words."""
from builder import art
from builder.content import Text
from builder.layout import *

WIDTH, HEIGHT = 425, 400
SUIT_WIDTH = 230
MENU_BUTTON = (150, 40)
SIDE_BUTTON = (72, 24)
CLOSE = 30

# The captions of the action buttons, by their tile in "dongtai". 53 takes the piece or the gem that a
# choice offers, and goes back with it.
CAPTIONS = {
    0: "Close", 1: "Buy", 6: "Equip", 7: "Forge", 8: "Compose", 40: "Sell", 41: "Shortcut", 42: "Take off",
    43: "Use", 44: "Take out", 45: "Put in", 46: "Auction", 47: "Inlay", 48: "Remove", 49: "Remove safely",
    51: "Supply", 53: "Choose", 54: "Attach", 55: "Detach", 56: "Pick", 57: "Withdraw", 58: "Sell to order",
    59: "Cancel order", 60: "Count", 61: "Publish", 62: "Confirm", 91: "Plant", 92: "Give", 95: "Show in bag",
    102: "Plant all", 106: "Renew", 131: "Transform", 161: "Resolve", 163: "Dungeon",
}

# The buttons that the layout places itself, in a row along the top edge leftwards from the close button:
# below it the description's header lines reach across the whole width. Those that one context may show
# together have places of their own; the others share one.
SIDE_BUTTONS = {
    "but2": "Discard", "but3": "Dismantle", "but4": "Try on", "but5": "Try on", "but6": "Take off",
    "but7": "Search", "but8": "Engrave", "but9": "Best gear", "but10": "Exchange",
}
SIDE_PLACES = {"but2": 0, "but4": 0, "but5": 0, "but6": 0, "but7": 0, "but8": 1, "but3": 2, "but9": 2, "but10": 3}
# Where the description's header begins: its scroll view and first row put it there.
HEADER_TOP = 32


def small_icon(symbol, colour):
    return art.icon(symbol, colour, 26, round_=True)


def build_atlas(content):
    tiles = {number: art.caption(words, 17, art.PAPER) for number, words in CAPTIONS.items()}
    # The signs before a price: 2 gold, 5 honour medals, 100 diamonds, 103 guild contribution and 130 arena
    # medals, each as the shop's balance shows its currency; the coupons' 111 is the shared widgets'.
    tiles |= {
        2: small_icon("$", art.GOLD), 3: art.plate(WIDTH - 40, 3, art.STEEL, art.STEEL, 1), 5: small_icon("B", art.RED),
        26: small_icon("+", art.GREEN), 32: small_icon("D", art.BLUE), 100: small_icon("◆", art.BLUE),
        103: small_icon("✚", art.GREEN), 130: small_icon("A", art.RED),
    }
    content.atlas("dongtai", tiles)


def side_buttons():
    right = WIDTH - CLOSE - 6 - GAP // 2
    y = (HEADER_TOP - SIDE_BUTTON[1]) // 2
    return [button(name, words, 14, w=SIDE_BUTTON[0], h=SIDE_BUTTON[1], visible=False)
            .at(right - (SIDE_PLACES[name] + 1) * (SIDE_BUTTON[0] + GAP // 2), y)
            for name, words in SIDE_BUTTONS.items()]


def build_layout(content):
    template_x = (WIDTH - MENU_BUTTON[0]) // 2
    # The templates of the action buttons are shown, as their copies are, but stand far out of sight.
    template_y = -4 * HEIGHT
    description = canvas(
        "tz1",
        button("but0", w=MENU_BUTTON[0], h=MENU_BUTTON[1], skin=BUTTON_OFF).at(template_x, template_y),
        button("but1", w=MENU_BUTTON[0], h=MENU_BUTTON[1]).at(template_x, template_y),
        *side_buttons(),
        close_button("close", w=CLOSE, h=CLOSE).at(WIDTH - CLOSE - 6, 1),
        w=WIDTH, h=HEIGHT, skin=WINDOW, touch=True, fills=False)
    pages = scroll("hd1", canvas("tz11", w=SUIT_WIDTH, h=HEIGHT), canvas("tz22", w=SUIT_WIDTH, h=HEIGHT),
                   horizontal=True, w=SUIT_WIDTH, h=HEIGHT, ShowSlider=False).at(0, 0)
    suit = canvas(
        "tz", pages,
        toggle("but111", "1", True, w=30, h=24, userTag=1).at(SUIT_WIDTH // 2 - 34, HEIGHT - 35),
        toggle("but222", "2", w=30, h=24, userTag=2).at(SUIT_WIDTH // 2 + 4, HEIGHT - 35),
        w=SUIT_WIDTH, h=HEIGHT, skin=WINDOW, touch=True, fills=False, visible=False)
    content.layout("wupin/ui_wupin.gui.xml", screen(
        hotspot("totalcontainers", w=SCREEN[0], h=SCREEN[1]).at(0, 0),
        suit.at(0, 0),
        description.at((SCREEN[0] - WIDTH) // 2, (SCREEN[1] - HEIGHT) // 2)))


def build_texts(content):
    content.texts(Text.UTIL, {
        16: "needs repair", 17: "up ", 18: "down ", 21: "Consumable", 22: "Gem", 23: "Material", 24: "Mission item",
        25: "Keepsake", 31: "For", 41: "Note", 53: "Level", 54: "Score ", 58: "Empty socket", 62: "Uses left",
        67: "Cannot be sold", 70: "Set effects", 74: "Time left", 149: "Recipe", 156: "Seller: ",
        157: "Price: ", 158: "Materials needed", 159: " or more", 160: "Cost: ", 162: "Quote: ",
        163: "Supply at this quote?", 164: "Ordered by: ", 166: "Unit price: ", 167: ", ", 168: "Wanted: ",
        186: "Refined score ", 187: "Socket score ", 193: "Gender: ", 194: "Male", 195: "Female",
        199: " pieces:", 255: "Needs", 256: "none", 257: "Battle score",
    })
    content.texts(Text.MENU, {
        # The two trade flags stand on one line, a blank between them.
        78: "Tradeable,", 79: "can be stored", 85: " of", 217: "Not tradeable,",
        218: "cannot be stored", 1119: "Worth {0%d} more medals",
    })
    content.texts(Text.WARNING, {
        37: "The shortcut is set.",
        81: "<f>Throw away {0%s}</f><p/><f {1%s}>{2%s}</f><f>?</f>",
        95: "Compose recipe",
        114: "Take the gem out? It breaks on the way.",
        115: "<f>Removing it whole costs</f><p/><f {0%s}>.</f><f {1%s}>{2%d} diamonds</f><f>.</f>",
        123: "You have no main material for this.",
        124: "The material holds gems, which will be lost. Go on?",
        139: "This order wants nothing more.",
        141: "<f>Removing it whole costs</f><p/><f {0%s}>.</f><f {1%s}>{2%d} gold</f><f>.</f>",
        171: "Dismantle this item?",
        204: "Cancel this order?",
        206: "<f>Taking the gems out of the material costs</f><p/><f>{0%s}</f><f>{1%s}</f><f>.</f>",
        207: "Your level is too low to compose this.",
        214: "The gems are out of the material.",
        216: "Expired",
        310: " for ", 311: " gold?",
        312: "<f>Throw away</f><p/><f {0%s}>{1%s}</f><f>, {2%s}?</f>",
        313: "<f>Throw away</f><p/><f {0%s}>{1%s}</f><f>?</f>",
        314: "Buy {0%s} x{1%d} for {2%d} gold?",
        320: "That cannot be done on this map.",
        334: "Turn your hero into a {0%s}?",
        519: "This refined item is rare. Dismantle it anyway?",
        520: "This item is rare. Dismantle it anyway?",
        526: "The gems in this item will be lost. Dismantle it?",
        562: "Leave the dungeon first.",
        563: "You need level {0%d} for that dungeon.",
        575: "<f>Buy for</f><p/><f {0%s}>.</f><f>{1%d}</f><p/><f>{2%s}</f><f>?</f>",
    })
    content.texts(Text.SHOP, {15: "Daily limit", 16: "Lifetime limit", 17: "Server limit", 18: "Left"})
    content.texts(Text.WAKE_UP, {11: "Awakening score "})


def build(content):
    build_atlas(content)
    build_layout(content)
    build_texts(content)
