"""What the quest list and the detail window show alike: a mission's goal, its amounts and item rewards, and
its story in a frame that rises over the rewards when there are none."""
from builder import art
from builder.layout import *

AMOUNT_ICON = 28
AMOUNT_PITCH = 32
SLOT_SIZE = 56


def amounts(with_fourth=False):
    """Amount 2 over amount 1, each an icon and its number; amount 4 beside them."""
    members = [image("jl3", w=AMOUNT_ICON, h=AMOUNT_ICON, skin=centred("big_picture/renwu_exp.png")).at(0, 0),
               label("jl5", "0", 16, art.GREEN, w=110, h=AMOUNT_ICON).at(AMOUNT_ICON + 6, 0),
               image("jl4", w=AMOUNT_ICON, h=AMOUNT_ICON, skin=centred("big_picture/renwu_gold.png"))
               .at(0, AMOUNT_PITCH),
               label("jl6", "0", 16, art.GOLD, w=110, h=AMOUNT_ICON).at(AMOUNT_ICON + 6, AMOUNT_PITCH)]
    if with_fourth:
        members += [image("jl7", w=AMOUNT_ICON, h=AMOUNT_ICON, skin=centred("big_picture/renwu_diamond.png"))
                    .at(160, 0),
                    label("jl8", "0", 16, art.BLUE, w=100, h=AMOUNT_ICON).at(160 + AMOUNT_ICON + 6, 0)]
    return canvas("amounts", *members, w=300, h=AMOUNT_PITCH + AMOUNT_ICON)


def detail_members(width, frame, rewards_top, frame_top, with_fourth=False):
    """The members of the scrolling detail, placed from its top; `frame` names the story's frame."""
    return [label("", "Goal", 16, art.GOLD).at(0, 0),
            label("miaoshu", "", 16, w=width, h=22).at(0, 24),
            amounts(with_fourth).at(0, 52),
            label("", "Rewards", 16, art.GOLD).at(0, rewards_top),
            slot("jl1", SLOT_SIZE).at(0, rewards_top + 24),
            slot("jl2", SLOT_SIZE).at(SLOT_SIZE + 8, rewards_top + 24),
            canvas(frame, label("", "About", 16, art.GOLD).at(0, 0),
                   canvas("miaoshu1", w=width, h=20).at(0, 26), w=width, h=46).at(0, frame_top)]


def pictures(content):
    content.ui_picture("big_picture/renwu_exp.png", art.icon("✦", art.GREEN, 26, round_=True))
    content.ui_picture("big_picture/renwu_gold.png", art.icon("$", art.GOLD, 26, round_=True))
    content.ui_picture("big_picture/renwu_diamond.png", art.icon("◆", art.BLUE, 26, round_=True))
