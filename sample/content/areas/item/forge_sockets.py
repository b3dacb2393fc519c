"""The forge's socket tab: four sockets, the material and money of the next punching, and the pictures that
tell how many sockets a punching opened."""
from builder import art
from builder.content import Text
from builder.layout import *

from areas._frames import PAGE, page
from areas.item._forge import results

RESULTS = {5: "1 socket opened", 8: "2 sockets opened", 9: "3 sockets opened", 10: "4 sockets opened",
           11: "5 sockets opened", 12: "6 sockets opened", 13: "7 sockets opened", 14: "Sockets opened"}


def punching_page():
    item = row(slot("equipname", 64, touch=True), label("zbname", "", 18, w=360, h=30), gap=12)
    sockets = row(*(slot(f"eq{number}", 64, touch=True) for number in range(1, 5)), gap=28)
    material = canvas("materialposition ", row(
        slot("dj", 56, touch=True),
        column(label("cailiao1", "", 15, w=160, h=24, anchor="C_C"), label("shuliang", "0/0", 15, w=160, anchor="C_C")),
        row(label("", "Cost", 14, art.MIST, w=50), label("qian", "0", 14, art.GOLD, w=90)), gap=12), w=520, h=72,
        skin=PANEL, pad=8)
    finished = image("mkts", "big_picture/qh_mkts.png", 520, 72, visible=False)
    body = column(item, sockets, stack(material, finished),
                  row(label("", "Your gold", 14, art.MIST, w=80), label("jinbi3", "0", 14, art.GOLD, w=90)),
                  button("jl", "Punch", w=140), gap=18)
    return page(canvas("totalcontainers", body.pin(0.5, 0), results(), w=PAGE[0], h=PAGE[1]))


def build(content):
    content.layout("qianghua/ui_dakong1.gui.xml", punching_page())
    content.ui_picture("big_picture/qh6.png", art.caption("Punched!", 30, art.GOLD))
    for number, words in RESULTS.items():
        content.ui_picture(f"big_picture/qh{number}.png", art.caption(words, 22, art.PAPER))
    content.ui_picture("big_picture/qh_mkts.png", art.caption("All four sockets are open.", 18, art.GREEN))
    content.texts(Text.WARNING, {
        180: "Punch this socket open first.",
        181: "Set a gem on the gem tab.",
    })
