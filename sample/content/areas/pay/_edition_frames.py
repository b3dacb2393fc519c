"""The frame that the editions' recharge screens share: a window of product buttons in rows."""
from builder import art
from builder.layout import *

PRODUCT_W = 168


def products(buttons, columns=4):
    """`buttons` are (name, words) or (name, words, user data)."""
    made = [button(name, words, w=PRODUCT_W, **({"userData": rest[0]} if rest else {}))
            for name, words, *rest in buttons]
    return grid(columns, made)


def heading(words):
    return label("", words, 18, art.GOLD)


def recharge_window(title, *members, h=220):
    return screen(window(title, "close", *members, space().grow(), w=720, h=h))


def diamonds(amounts, name):
    """Buttons named by `name(amount)` that sell that many diamonds."""
    return [(name(amount), f"{amount} diamonds") for amount in amounts]
