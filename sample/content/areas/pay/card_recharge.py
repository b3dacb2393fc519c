"""The default recharge screen, its card input, the card screen of the channel that pays by card or Alipay,
and the choice of ways to recharge."""
from builder import art
from builder.content import Text
from builder.layout import *

CARD_TYPES = [("b1", "Silver card"), ("b2", "Gold card"), ("b3", "Jade card")]
FIXED_AMOUNTS = [10, 30, 50, 100, 200, 500]
PANE = (500, 300)
BAR = (300, 14)


def vip_progress():
    return row(label("", "VIP", 20, art.GOLD), canvas("lv", w=40, h=30), canvas("exp", w=120, h=26),
               column(canvas("", canvas("qian1", skin=BARS["gold"], w=BAR[0], h=BAR[1]).at(0, 0),
                             skin=TRACK, w=BAR[0], h=BAR[1]),
                      canvas("c1", w=BAR[0], h=24), gap=4),
               gap=10)


def amount_input(input_name, hint, pay):
    return row(stack(text_input(input_name, w=160),
                     label(hint, "1 to 1000", 16, art.MIST, w=140).at(10, 7)),
               button(pay, "Pay", w=100), gap=10)


def fixed_amounts(first):
    buttons = [button(f"bt_money{first + n}", f"{amount}", w=110, userTag=first + n, userData=str(amount))
               for n, amount in enumerate(FIXED_AMOUNTS)]
    return grid(3, buttons, gap=12)


def cards_pane():
    return scroll("money1", button("bt4", "", w=PANE[0] - 40, h=44).at(20, 0), w=PANE[0], h=PANE[1])


def amounts(name, input_name, hint, pay, first):
    return canvas(name, label("", "Choose or type an amount of diamonds.", 18), fixed_amounts(first),
                  amount_input(input_name, hint, pay), w=PANE[0], h=PANE[1], gap=16, pad=10)


def tab_column(tabs):
    return column(*(toggle(name, words, w=150, userData=words) for name, words in tabs), gap=8)


def card_recharge():
    tabs = CARD_TYPES + [("b4", "Umpay"), ("b5", "Alipay"), ("b0", "MO9")]
    return screen(window(
        "Recharge", "close", vip_progress(),
        row(tab_column(tabs),
            stack(cards_pane(), amounts("money", "moneyinput", "tssr", "b8", 1),
                  amounts("money0", "moneyinput1", "tssr1", "b10", 7), w=PANE[0], h=PANE[1]),
            gap=16)))


def card_recharge_single():
    tabs = CARD_TYPES + [("b5", "Alipay")]
    return screen(window(
        "Recharge", "close", vip_progress(),
        row(tab_column(tabs),
            stack(cards_pane(), amounts("money", "moneyinput", "tssr", "b8", 1), w=PANE[0], h=PANE[1]),
            gap=16)))


def card_input():
    def field(name, tag, words):
        return stack(text_input(name, w=300, userTag=tag), label(f"gb{tag}", words, 16, art.MIST, w=260).at(10, 7))

    return screen(window(
        "Prepaid card", "close",
        label("ts1", "", 18, art.GOLD, w=400),
        row(label("", "Number", w=100), field("sr1", 1, "The card's number"), gap=8),
        row(label("", "Password", w=100), field("sr2", 2, "The card's password"), gap=8),
        row(space().grow(), button("b1", "Recharge", w=140), space().grow()),
        w=460, h=300, gap=14))


def recharge_select():
    return screen(window(
        "How to recharge", "close",
        button("b1", "Recharge", w=240), button("b2", "By text message", w=240), button("b3", "By bank", w=240),
        w=320, h=260, gap=12, align=0.5), touch=False)


def build(content):
    content.layout("chongzhi/ui_chongzhi2.gui.xml", card_recharge())
    content.layout("chongzhi/ui_chongzhi2_baidu.gui.xml", card_recharge_single())
    content.layout("chongzhi/ui_chongzhi3.gui.xml", card_input())
    content.layout("chongzhi/ui_chongzhi1.gui.xml", recharge_select())
    content.texts(Text.MENU, {
        183: "Type the card's number.",
        184: "Type the card's password.",
        185: "{0%s} of {1%d}",
        186: "Recharge with the {0%s}?",
        187: "The card was accepted: your diamonds are on their way.",
        189: "There are no cards of this kind.",
        190: "The list of cards did not come. Try again later.",
        203: "Type an amount from 1 to 1000.",
    })
    content.texts(Text.VIP, {2: "Recharge ", 3: " more diamonds for VIP ", 22: "You have reached the highest VIP level."})
