"""Notices of gains: the card of a notable gain, the rising icon of items gained in bulk, a gift pack's
contents, the better equipment on offer, and the texts of the repair."""
from builder import art
from builder.content import Text
from builder.editor import flipbook
from builder.layout import *

CARD = (300, 120)
ICON = 56
GIFT_SLOTS = 8
OFFERED_SLOTS = 5

# For each kind of gain: its frame's number, its title's picture and its words.
KINDS = {
    "wpk": ("wpk_wupin", "New item", art.GOLD),
    "wpk1": ("wpk1_zuoji", "New mount", art.GREEN),
    "wpk2": ("wpk2_xuehun", "Soul skill", art.PURPLE),
    "wpk3": ("wpk2_chenghao", "New title", art.BLUE),
    "wpk4": ("wpk2_dacheng", "Goal reached", art.ORANGE),
    "wpk5": ("wpk_huanshou", "New pet", art.GREEN),
    "wpk6": ("wpk6_tiaozhan", "Challenge", art.RED),
}
QUALITY_FRAMES = (art.MIST, art.WHITE, art.BLUE, art.PURPLE, "#f19c9f", art.ORANGE)


def sparkle(frames=8):
    steps = [(frame + 1) / frames for frame in range(frames)]
    return [art.Canvas(*CARD).star(CARD[0] * (0.2 + 0.6 * step), CARD[1] * 0.3, 10, art.rgba(art.WHITE, 1 - step), 4)
            .picture() for step in steps]


def corner(notice):
    """A notice places its layout itself, so the layout starts at the screen's corner."""
    width, height = notice.size()
    return screen(notice.at(0, 0), anchor="TOP_LEFT", w=width, h=height, touch=False)


def build_card(content):
    width, height = CARD
    content.layout("wupin/ui_wupinhuode.gui.xml", corner(canvas(
        "totalcontainers",
        canvas("tb", w=ICON, h=ICON).at(18, (height - ICON) // 2),
        label("ms1", "", 18, anchor="C_C", w=200, h=30).at(86, 20),
        label("ms2", "", 20, anchor="C_C", w=200, h=34).at(86, 60),
        w=width, h=height, touch=True)))
    for frame, (title, words, colour) in KINDS.items():
        content.ui_picture(f"big_picture/{frame}.png", art.plate(width, height, art.rgba(art.NIGHT, 0.85), colour, 10, 3))
        content.ui_picture(f"big_picture/{title}.png", art.caption(words, 18, colour))
    content.ui_picture("big_picture/chenghao.png", art.icon("T", art.BLUE, 48))
    content.resource("uieffect/itemObtain/wupinbianji.xml", flipbook("gif", sparkle()))


def build_rising_icon(content):
    content.layout("wupin/ui_wupinhuode2.gui.xml", corner(
        canvas("totalcontainers", canvas("tb", w=ICON, h=ICON).at(9, 7), w=ICON + 18, h=ICON + 14, touch=True)))
    content.ui_picture("big_picture/wphd.png", art.disc(ICON + 18, art.rgba(art.NIGHT, 0.6), art.GOLD))
    for number, colour in enumerate(QUALITY_FRAMES):
        content.ui_picture(f"big_picture/pz{number}.png", art.plate(54, 54, None, colour, 6, 2))


def build_gift_pack(content):
    slots = [slot(str(number)) for number in range(1, GIFT_SLOTS + 1)]
    content.layout("beibao/ui_libaotanchu.gui.xml", screen(window(
        "In the pack", None, grid(4, slots), row(button("but1", "Close"), justify=0.5), w=340, h=240)))


def build_offer(content):
    slots = [slot(str(number), touch=True) for number in range(1, OFFERED_SLOTS + 1)]
    content.layout("paimai/paimai_yindao.gui.xml", screen(window(
        "Better equipment", "close",
        label("", "Better gear is on sale for you:", 16),
        row(*slots, justify=0.5),
        row(button("but1", "Take me there", w=160), justify=0.5), w=420, h=230)))


def build(content):
    build_card(content)
    build_rising_icon(content)
    build_gift_pack(content)
    build_offer(content)
    content.texts(Text.WARNING, {
        82: "Your equipment is as good as new.",
        83: "Repairing costs {0%d} gold. Repair now?",
        184: "There is no smith in reach. Walk to the nearest one?",
        230: "This item has nothing more to show.",
    })
    content.texts(Text.MENU, {227: "Walk there"})
