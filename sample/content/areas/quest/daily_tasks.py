"""The daily task board with its nine cards, chests, reward lines and stage marks, and one card's pop-up."""
from builder import art
from builder.content import Text
from builder.editor import flipbook
from builder.layout import *

CARD = (124, 92)
CARD_SLOT = (132, 100)
CHEST = 50

# Tiles of "richang": 1 marks a card finished for diamonds; a task's own icon n is tile n + 2.
RICHANG = {1: ("◆", art.BLUE), 2: ("✦", art.GREEN), 3: ("$", art.GOLD), 4: ("♥", art.RED), 5: ("★", art.ORANGE),
           6: ("✿", art.PURPLE), 7: ("☀", art.GOLD)}


def card(fill, edge):
    return art.plate(*CARD, fill, edge, radius=10, thickness=2)


def stage_mark(colour):
    return art.Canvas(96, 30).box(0, 0, 96, 30, art.darker(colour, 0.4), colour, 8).picture()


def board():
    cards = grid(3, (canvas(f"bt{index}", w=CARD_SLOT[0], h=CARD_SLOT[1], userTag=index, touch=True, skin=SHADE)
                     for index in range(9)), gap=6)
    chests = column(*(row(canvas("baoxiangtu" if index == 0 else f"baoxiangtu{index}", w=CHEST, h=CHEST, skin=SLOT),
                          canvas("baoxiangzi" if index == 0 else f"baoxiangzi{index}", w=200, h=CHEST), gap=6)
                      for index in range(3)), gap=6)
    marks = row(*(stack(image(f"finish{number}", w=64, h=30, skin=stretched(f"big_picture/richang_stage{number}.png"),
                              visible=False),
                        label("", words, 13, art.PAPER, "C_C", w=64, h=30))
                  for number, words in ((1, "Stage 1"), (2, "Stage 2"), (3, "Stage 3"))), gap=4)
    side = column(label("", "Chests of the day", 16, art.GOLD), chests,
                  canvas("neirong", w=256, h=46), canvas("neirong1", w=256, h=46),
                  image("finish0", w=120, h=30, skin=centred("big_picture/richang_done.png"), visible=False), marks,
                  gap=6, align=0)
    return screen(window("Daily duties", "close", row(cards, side, align=0), w=720, h=450))


def detail():
    return screen(window(
        "Daily duty", "close",
        row(canvas("task6", w=60, h=60, skin=SLOT),
            column(stack(canvas("task3", w=280, h=40),
                         image("task2", w=280, h=40, skin=stretched("big_picture/richang_open.png"))),
                   text_box("task5", w=280, h=56), gap=4)),
        # A card on offer shows the first pair, the card taken the second, each in the same places.
        row(space().grow(), stack(button("button1", "Accept", w=130), button("button3", "Abandon", w=130)),
            stack(button("button2", "Close", w=130), button("button4", "Finish now", w=130)), space().grow()),
        w=480, h=250))


def build(content):
    content.layout("richangrenwu/ui_richang_kuang.gui.xml", board())
    content.layout("richangrenwu/ui_richang_tanchu.gui.xml", detail())
    content.ui_picture("big_picture/a66.png", card(art.SLATE, art.STEEL))
    content.ui_picture("big_picture/a67.png", card(art.darker(art.GOLD, 0.3), art.GOLD))
    content.ui_picture("big_picture/a68.png", card(art.darker(art.GREEN, 0.35), art.GREEN))
    content.ui_picture("big_picture/rc6.png", art.icon("✔", art.GREEN, 30, round_=True))
    content.ui_picture("big_picture/richang_done.png", art.caption("All done today", 16, art.GREEN))
    content.ui_picture("big_picture/richang_open.png", art.Canvas(280, 40).box(0, 0, 280, 40, art.SLATE, art.STEEL, 6)
                       .paste(art.caption("Not taken yet", 16, art.MIST), 80, 8).picture())
    for number in (1, 2, 3):
        content.ui_picture(f"big_picture/richang_stage{number}.png", stage_mark(art.ORANGE))
    content.atlas("richang", {tile: art.icon(symbol, colour, 44, round_=True)
                              for tile, (symbol, colour) in RICHANG.items()})
    content.atlas("game_1", {9: art.icon("◆", art.BLUE, 24, round_=True)})
    content.resource("uieffect/richang/yuan.xml",
                     flipbook("gif", [art.disc(size, None, art.GOLD, 3) for size in (40, 56, 72, 88)]))
    content.texts(Text.MENU, {
        176: "Finish the duty to see its reward.", 177: "Finish the duty you have taken first.",
        178: "Finish this duty now for {0%d} diamonds?", 179: "Finishing now takes {0%d} diamonds. Recharge?",
        180: "Abandon this duty?", 204: "Every duty of today is done. Come back tomorrow."})
    content.texts(Text.WARNING, {209: "Finished!", 210: "Tap to turn over"})
