"""The caravan's start: the trade roads as cards in a strip that scrolls sideways, the chosen road's texts and
time, the escort and the start button. The pictures of the roads live under big_picture/ps/."""
from builder import art
from builder.layout import *

CARD = (150, 120)
ROADS = 3
FOLDER = "big_picture/ps/"
DETAIL = 300


def start_screen():
    # The first road's card is the template itself; the others are copies of it, as visible as it is here.
    card = canvas("1", w=CARD[0], h=CARD[1], touch=True)
    strip = scroll("nk", card, horizontal=True, w=DETAIL + 150, h=CARD[1] + 16)
    details = column(row(label("", "Road", w=80), label("jb", w=220)),
                     row(label("", "Time", w=80), label("sj", w=220)),
                     canvas("zqyx", w=DETAIL, h=70),
                     row(label("", "Escort", w=80),
                         stack(canvas("xk", w=140, h=30, skin=stretched(FOLDER + "ps_name.png")),
                               label("whs", "None yet", w=140, anchor="C_C", colour=art.MIST), w=140, h=30),
                         button("yqhs", "Invite", w=110)),
                     gap=6)
    body = column(strip, row(details, space().grow(), button("ksps", "Set out", w=140), align=1), gap=10,
                  pad=8)
    return screen(window("Start a caravan", "close", body, w=DETAIL + 250, h=CARD[1] + 290))


def build(content):
    content.layout("paoshang/paoshang2.gui.xml", start_screen())
    for index in range(ROADS):
        content.ui_picture(f"{FOLDER}ps_{index}.png",
                           art.landscape(CARD[0] - 10, CARD[1] - 10, art.hue(index + 2), art.GREEN))
    # The roads are numbered 2, 4, 6: each road's own sign is its even number, and the odd one below it is the
    # same sign lit up, which marks the chosen road.
    for road in range(1, ROADS + 1):
        content.ui_picture(f"{FOLDER}ps_map{2 * road}.png", art.icon(str(road), art.hue(road), 36, round_=True))
        content.ui_picture(f"{FOLDER}ps_map{2 * road - 1}.png", art.icon("★", art.GOLD, 36, round_=True))
    # A light plate: the escort's name is written on it in black.
    content.ui_picture(FOLDER + "ps_name.png", art.plate(140, 30, art.PAPER, art.GOLD))
