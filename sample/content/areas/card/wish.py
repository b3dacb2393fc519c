"""The wishing well: the prizes that a wish can give in their frames, the stage on which a single wish shows
its prize, the column of wishes made with its reward tiers, and the panel that reveals the prizes of ten."""
from builder import art, sound
from builder.content import Text
from builder.editor import flipbook
from builder.layout import *

from areas._cards import card_face

PICTURES = "big_picture"
PRIZE = 60
COLUMN = (18, 250)
TIERS = 4
# The height of the well's notice line, with its outline, and a little room on either side.
NOTICE_BAND = 64


def prize_frame(edge, thickness):
    frame = art.Canvas(PRIZE + 8, PRIZE + 8)
    frame.box(0, 0, PRIZE + 8, PRIZE + 8, None, edge, 10, thickness)
    return frame.picture()


def prizes():
    cells = [canvas(f"c{number}", w=PRIZE, h=PRIZE, skin=SLOT, touch=True) for number in range(1, 9)]
    return column(label("", "Prizes", 15, art.GOLD, "C_C", w=150), grid(2, cells, gap=14), gap=8)


def stage():
    titles = stack(image("bt", f"{PICTURES}/xyc_title_off.png", 180, 30),
                   image("btxy", f"{PICTURES}/xyc_title.png", 180, 30, visible=False), w=180, h=30)
    return column(titles, canvas("kuang", w=260, h=230, skin=SHADE), gap=8)


def tier(number):
    return row(canvas(f"j{number}", w=48, h=48, skin=SLOT, touch=True), label(f"s{number}", "", w=44, h=30),
               image(f"f{number}", f"{PICTURES}/xyc_bonus.png", 50, 22, visible=False), gap=4)


def column_of_wishes():
    track = canvas("", image("jdt", f"{PICTURES}/xyc2.png", *COLUMN), w=COLUMN[0], h=COLUMN[1], skin=TRACK)
    tiers = column(*(tier(number) for number in range(TIERS, 0, -1)), gap=18)
    return column(label("", "Rewards", 15, art.GOLD, "C_C", w=160), row(track, tiers, gap=10, align=0), gap=8)


def well():
    count = row(label("", "Wishes made", 15, art.MIST, w=100), label("dqcsnum", "", 15, art.GOLD, w=50), gap=6)
    buttons = row(count, space().grow(), button("b1", "One wish", w=130), button("b2", "Ten wishes", w=130), gap=12)
    body = column(row(prizes(), stage(), column_of_wishes(), gap=24, align=0),
                  canvas("", label("cishudi", "", 15, w=700, h=26), w=700, h=26, pad=0), buttons, gap=8)
    return screen(window("Wishing Well", "close", body, w=780, h=470))


def results():
    cells = [column(canvas(str(number), w=PRIZE, h=PRIZE, skin=SLOT, touch=True),
                    label(f"tx{2 * number}", "", 13, w=140, h=22), gap=4) for number in range(1, 11)]
    titles = stack(image("bt", f"{PICTURES}/xyc_title_off.png", 180, 30),
                   image("btxy", f"{PICTURES}/xyc_ten.png", 180, 30, visible=False), w=180, h=30)
    buttons = row(space().grow(), button("b1", "Back to the well", w=170), gap=0)
    # The well shows its notices on a line half way down the screen, over this panel: the two rows of prizes
    # keep that band clear, one above it and one below.
    prizes = column(row(*cells[:5], gap=12), space(h=NOTICE_BAND), row(*cells[5:], gap=12), gap=0)
    return screen(window("", "close", column(titles, prizes, buttons, gap=10), w=780, h=400))


def build(content):
    content.layout("zhuanpan/ui_xuyuanchi.gui.xml", well())
    content.layout("zhaohuan/ui_zhaohuan4.gui.xml", results())
    content.ui_picture(f"{PICTURES}/xycj.png", prize_frame(art.GOLD, 3))
    content.ui_picture(f"{PICTURES}/xycl.png", prize_frame(art.STEEL, 2))
    content.ui_picture(f"{PICTURES}/xyc2.png", art.gradient(*COLUMN, art.GOLD, art.ORANGE))
    content.ui_picture(f"{PICTURES}/fb1.png", card_face())
    content.ui_picture(f"{PICTURES}/xyc_title.png", art.caption("Make a wish", 20, art.GOLD))
    content.ui_picture(f"{PICTURES}/xyc_title_off.png", art.caption("The well is resting", 16, art.MIST))
    content.ui_picture(f"{PICTURES}/xyc_ten.png", art.caption("Ten wishes granted", 20, art.GOLD))
    content.ui_picture(f"{PICTURES}/xyc_bonus.png", art.caption("Bonus", 14, art.GREEN))
    content.resource("uieffect/xyc/effect_004071/effect.xml", flipbook("004071", art.ripple(200, art.PAPER, 26)))
    content.ui_picture("big_picture/icon/hd9.png", art.icon("✦", art.BLUE, 44))
    content.file("sound/ogg/slc.mp3", sound.tune("E5 B5", 0.06))
    content.texts(Text.WARNING, {501: "{0%s}: one wish for {1%d} diamonds, ten for {2%d}."})
