"""The role bag: the character's equipment beside the bag, in a page of the character's frame."""
from builder import art
from builder.editor import flipbook
from builder.layout import *

from areas.item._bag_pages import page_toggles, pages
from areas._frames import page

BAG_PAGES = 5
EQUIP_SLOT = 50
# Light, so that the parts' dark names read on empty slots.
EQUIP_SLOT_SKIN = Skin("theme/slot_light.png")
# What stands before the gold, the diamonds and the vouchers that the player holds.
GOLD, DIAMONDS, VOUCHERS = (f"beibao/{name}.png" for name in ("gold", "diamonds", "vouchers"))
# The slot canvases down the left of the figure, then down its right. The client puts the weapon on the sixth
# canvas and the shield on the seventh: the weapon stands at the top right, the shield at the bottom left.
LEFT, RIGHT = (1, 2, 3, 4, 5, 7), (6, 8, 9, 10, 11, 12)


def equipment_view():
    def slots(numbers):
        return column(*(canvas(f"itemshow{number}", w=EQUIP_SLOT, h=EQUIP_SLOT, skin=EQUIP_SLOT_SKIN)
                         for number in numbers), gap=4)

    figure = canvas("roleshow", w=170, h=300)
    return column(
        row(toggle("uitabview", "Equipment", checked=True, w=110), image("new1", "big_picture/icon/icon12.png", 28, 13),
            toggle("uitabview1", "Fashion", w=110), image("new2", "big_picture/icon/icon12.png", 28, 13), gap=4),
        canvas("equipshow", row(slots(LEFT), figure, slots(RIGHT), gap=12), w=360, h=320, touch=True),
        row(label("", "Power", 14, art.MIST), label("shili", "0", 14, art.GOLD, w=70),
            label("", "Feats", 14, art.MIST), label("chengjiu", "0", 14, art.GOLD, w=60), gap=6), gap=4)


def bag_view():
    return column(
        pages("wk", "packsack", [f"uilistbaseitem{index}" for index in range(BAG_PAGES)]),
        canvas("nk1", page_toggles(["but"] * BAG_PAGES, userTags=True)),
        row(image("", GOLD, 18, 18), label("goldshowed", "0", 14, art.GOLD, w=70),
            image("", DIAMONDS, 18, 18), label("diamondshowed", "0", 14, art.BLUE, w=50),
            image("", VOUCHERS, 18, 18), label("liquanshowed", "0", 14, art.GREEN, w=50), gap=6),
        row(button("zhenglianniu", "Sort", w=80), label("djs1", "", 14, w=52),
            button("shangdianniu", "Shop", w=80), label("djs2", "", 14, w=52), gap=6))


def build(content):
    content.layout("beibao/ui_beiba.gui.xml", page(
        canvas("totalcontainers", row(equipment_view(), bag_view(), gap=24, justify=0.5), fills=True).grow()))
    for picture, (symbol, colour) in {GOLD: ("$", art.GOLD), DIAMONDS: ("◆", "#6cd4ff"),
                                      VOUCHERS: ("✦", art.GREEN)}.items():
        content.ui_picture(picture, art.icon(symbol, colour, 18, round_=True))
    content.ui_picture("theme/slot_light.png", art.plate(EQUIP_SLOT, EQUIP_SLOT, "#c9d2e3", art.STEEL, 6, 2))
    # The mark on an empty slot for which better equipment is offered.
    plus = [art.icon("+", art.mix(art.GREEN, art.WHITE, share), 18) for share in (0, 0.3, 0.6, 0.3)]
    content.resource("uieffect/chongwu/jiahao/jia.xml", flipbook("gif", plus))
