"""What shows a fight: rings, sparks, floating numbers, the charge bar, the target panel and the result banners."""

import math
from pathlib import Path

from builder import art
from builder.content import Text
from builder.editor import Images, Sprite, flipbook
from builder.layout import *

from areas.battle._effects import *

RINGS = {"select_friend": "#62f07a", "select_monster": "#ff5a4d", "select_npc": "#ffd84a"}

DIGITS = {1: "#ff5a4d", 2: "#62f07a", 3: "#6cb8ff", 4: "#ffe66a"}
WORDS = {1: "Critical!", 2: "Miss", 3: "Dodge", 4: "Block", 5: "Immune"}

# For each file under "uieffect/", its banners: the sprite's name, the words and their colour.
BANNERS = {
    "hechengchenggon/hechengchenggon.xml": [("gif", "Crafted!", art.GOLD)],
    "jieshourenwu/jieshourenwu.xml": [("jie", "Mission Accepted", "#8cc8ff"), ("wancheng", "Mission Complete", art.GOLD)],
    "shengji/shengji.xml": [("gipingmuf", "Level Up!", art.GOLD)],
    # It plays for a cleared dungeon and for a cleared floor of the tower alike.
    "fubentongguan/fubentongguan.xml": [("gif", "Cleared!", art.GOLD)],
    "jinglian/jinglian.xml": [("chenggong", "Refined!", art.GOLD), ("shibai-bubian", "Refining Failed", art.MIST),
                              ("shibai-mosun", "Failed: Item Worn", art.RED)],
    "ziyoubianji/ziyoufanpai.xml": [("gif", "Pick a Card", art.GOLD)],
    "zhuanzhi/zhuanzhichenggong.xml": [("pingmu", "New Profession!", "#d59bff")],
    "zuoqi/zuoqishengji.xml": [("gif", "Mount Level Up!", art.GOLD)],
    "zuoqi/chuanchengchenggong.xml": [("gif", "Inherited!", art.GOLD)],
    "zuoqi/jinsheng.xml": [("gif", "Mount Promoted!", art.GOLD)],
    "juexing/effect_004072/effect.xml": [("004072", "Awakened!", "#d59bff")],
    "chaijiechenggong/output/chaijiechenggong.xml": [("gif", "Dismantled", art.GOLD)],
    "xingyunshi/shiyongchenggong.xml": [("chenggong", "Success!", art.GOLD)],
    "duihuanchenggong/duihuanchenggong.xml": [("gif", "Exchanged!", art.GOLD)],
}
# These two files also hold what plays on the figure.
CELEBRATIONS = {"shengji/shengji.xml": art.GOLD, "zhuanzhi/zhuanzhichenggong.xml": "#b866f0"}

PORTRAIT = 58
# An NPC and a material have one portrait for all of their kind, as their level reads "N" for all.
PORTRAITS = {62: ("♛", art.PURPLE), 63: ("☠", art.RED), 64: ("♙", art.GOLD), 73: ("✿", art.GREEN)}
TARGET_BAR = (114, 14)


def selection_ring(colour):
    def paint(canvas, time):
        canvas.oval(*FEET, 33, 14, art.rgba(colour, 0.18), colour, 2)
        reach = 33 + 6 * time
        canvas.oval(*FEET, reach, reach * 0.43, edge=art.rgba(colour, 0.8 * (1 - time)), thickness=1.5)
    return paint


def banner(images, name, words, colour):
    """The words pop up over a starburst, rest and fade."""
    sprite = Sprite(name, images)
    caption, rays = art.caption(words, 36, colour), art.Canvas(180, 180)
    rays.star(90, 90, 90, art.rgba(colour, 0.3), 12, 0.35).paste(art.glow(140, colour), 20, 20)
    steps = [(scale, 1) for scale in (0.4, 0.8, 1.2, 1.1)] + [(1, 1)] * 14 + [(1, 1 - step / 6) for step in range(6)]
    star = rays.picture()
    return sprite.animate([
        [sprite.part(caption.resize([round(side * scale) for side in caption.size]), alpha=alpha),
         sprite.part(star, alpha=alpha * (0.8 + 0.2 * math.sin(index)))]
        for index, (scale, alpha) in enumerate(steps)])


def strip(colour, width=163, height=9):
    return art.gradient(width, height, art.lighter(colour, 0.35), art.darker(colour, 0.15))


def target_frame(name, suffix, portrait, bars, **options):
    """`bars` has the names of each bar's box and label, and the number of its picture."""
    width, height = TARGET_BAR
    members = [label("mingzi" + suffix, size=14, anchor="R_C", w=width, h=20).at(6, 2),
               image(portrait, w=PORTRAIT, h=PORTRAIT).at(126, 0),
               label("dengji" + suffix, size=13, anchor="R_C", outlined=True, w=30, h=16).at(152, 41)]
    for index, (box, words, picture) in enumerate(bars):
        members += [image(box, f"big_picture/bui/zjm{picture}.png", width, height).at(7, 23 + 16 * index),
                    label(words, size=12, anchor="C_C", outlined=True, w=width, h=height).at(7, 23 + 16 * index)]
    return canvas(name, *members, w=184, h=PORTRAIT, **options).at(0, 0)


def build_target_panel(content):
    content.layout("kuang/ui_zhujiemian1.gui.xml", screen(
        canvas("totalcontainers",
               target_frame("tm", "", "touxiang1", [("xue", "xue1", 39), ("lan", "lan1", 40)], touch=True),
               target_frame("tm1", "1", "touxiang", [("xue2", "xue3", 39)]),
               w=184, h=PORTRAIT, skin=PANEL).at(256, 2),
        anchor="TOP_LEFT", touch=False))
    pictures = {39: strip(art.RED, *TARGET_BAR), 40: strip(art.BLUE, *TARGET_BAR),
                **{number: art.icon(*look, PORTRAIT - 6) for number, look in PORTRAITS.items()}}
    for number, picture in pictures.items():
        content.ui_picture(f"big_picture/bui/zjm{number}.png", picture)


def build_bars(content):
    pictures = {
        "13": art.plate(171, 15, art.NIGHT, art.GOLD, 4),
        "12": strip(art.GREEN), "14": art.glow(22, "#d8ffd0"),
        "16": strip(art.GOLD), "15": art.glow(22, "#fff6d0"),
        "11": strip(art.ORANGE), "10": art.glow(22, "#ffe0c0"),
        "k1": art.plate(171, 15, art.rgba(art.WHITE, 0.6), art.WHITE, 4),
        "k2": strip(art.RED), "k3": art.Canvas(18, 18).star(9, 9, 9, "#ffb0a0", 6).picture(),
        "ss1": art.disc(48, art.rgba(art.NIGHT, 0.7), "#7fb0ff"), "ss2": art.disc(48, "#5a8cf0", "#cfe2ff"),
        "countdown": art.disc(84, None, art.GOLD, 7), "cdnum": art.digits(22, 28),
    }
    for name, picture in pictures.items():
        content.file(f"fonts/{name}.png", picture)


def build(content):
    marks = {name: frames(selection_ring(colour), 12) for name, colour in RINGS.items()}
    marks["physic_hit"] = frames(burst("#fff0b0", 20, 5, FEET), 4)
    marks["physic_cri"] = frames(burst("#ff9a3c", 30, 8, FEET), 6)
    for name, pictures in marks.items():
        content.resource(f"g2d/effect/{name}/output/effect.bin", flipbook(name, pictures, origin=FEET))
    content.file("res://fire.png", art.glow(32))

    for number, colour in DIGITS.items():
        content.file(f"num/{number}.png", art.digits(16, 19, colour))
    for number, words in WORDS.items():
        content.file(f"num/t{number}.png", art.caption(words, 16, DIGITS[1]))
        content.file(f"num/m{number}.png", art.caption(words, 16, DIGITS[4]))

    for path, banners in BANNERS.items():
        images = Images(Path(path).stem)
        sprites = [banner(images, *each) for each in banners]
        if colour := CELEBRATIONS.get(path):
            painter = together(pillar(colour), shockwave(colour), motes(colour))
            sprites.append(flipbook("renwu", frames(painter, 18), origin=FEET))
        content.resource("uieffect/" + path, *sprites)

    build_bars(content)
    build_target_panel(content)
    content.texts(Text.MENU, {113: "Gold", 124: "Soul power", 127: "Diamonds"})
    content.texts(Text.ATTRIBUTE, {89: "Experience"})
    content.texts(Text.WARNING, {75: "You are under attack!", 528: "Coupons"})
