"""The caravan screen: the track with a cart for each caravan on the road, the caravan news, the player's own
cooldown and run, and the buttons to start and to hide the plain caravans."""
from builder import art
from builder.content import Text
from builder.editor import flipbook
from builder.layout import *

TRACK = (700, 200)
CART = (110, 44)


def cart():
    return canvas("", canvas("p", w=40, h=28, touch=True).at(0, 8),
                  label("mss1", w=CART[0] - 42, size=13, touch=True).at(42, 12), w=CART[0], h=CART[1])


def track():
    return canvas("nk1", nested("123", "paoshang/paoshang_cart.gui.xml", *CART, visible=False).at(0, 0),
                  w=TRACK[0], h=TRACK[1], skin=stretched("paoshang/ps_track.png"))


def run_screen():
    own = column(label("2", w=190, size=13, colour=art.GOLD), label("1", w=190, size=13),
                 label("3", w=190, size=13), gap=4)
    buttons = column(button("ksps", "Start a caravan", w=170), button("zjjs", "Finish now", w=170, visible=False),
                     toggle("xlqh", "Hide plain carts", w=170), gap=6)
    news = scroll("xx", w=300, h=110, skin=stretched("paoshang/ps_news.png"))
    return screen(window("Caravans", "close", column(track(), row(news, own, buttons, gap=10), gap=10, pad=4),
                         w=TRACK[0] + 40, h=TRACK[1] + 230))


def wheels():
    frames = []
    for step in range(4):
        frame = art.Canvas(40, 28).box(2, 2, 30, 16, art.mix(art.ORANGE, art.NIGHT, 0.3), radius=3)
        for x in (8, 26):
            frame.oval(x, 22, 5, fill=art.NIGHT).oval(x + (1 if step % 2 else -1), 22, 1.5, fill=art.PAPER)
        frames.append(frame.picture())
    return frames


def build(content):
    content.layout("paoshang/paoshang_cart.gui.xml", cart())
    content.layout("paoshang/paoshang.gui.xml", run_screen())
    # A light board: the news lines are written on it in black unless the server colours them.
    content.ui_picture("paoshang/ps_news.png", art.plate(300, 110, art.PAPER, art.GOLD))
    content.ui_picture("paoshang/ps_track.png", art.landscape(*TRACK, art.BLUE, art.mix(art.GREEN, art.GOLD, 0.4)))
    content.resource("uieffect/mache/output/mache.xml", flipbook("unamed_Sprite", wheels()))
    content.texts(Text.WARNING, {281: "Your caravan is {0%d}% whole.", 282: "Next caravan in {0%s}.",
                                 283: "It comes home in {0%s}."})
