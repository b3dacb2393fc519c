"""What the quest list and the detail window show alike: a mission's goal, its amounts and item rewards, and
its story in a frame that rises over the rewards when there are none."""
from builder import art
from builder.layout import *

AMOUNT_ICON = 28
AMOUNT_PITCH = 32
SLOT_SIZE = 56


def amounts(with_fourth=False, top="big_picture/renwu_exp.png"):
    """Amount 2 over amount 1, each an icon and its number; amount 4 beside them. A page that shows another
    amount over the first gives its picture as `top`."""
    members = [image("jl3", w=AMOUNT_ICON, h=AMOUNT_ICON, skin=centred(top)).at(0, 0),
               label("jl5", "0", 16, art.GREEN, w=110, h=AMOUNT_ICON).at(AMOUNT_ICON + 6, 0),
               image("jl4", w=AMOUNT_ICON, h=AMOUNT_ICON, skin=centred("big_picture/renwu_gold.png"))
               .at(0, AMOUNT_PITCH),
               label("jl6", "0", 16, art.GOLD, w=110, h=AMOUNT_ICON).at(AMOUNT_ICON + 6, AMOUNT_PITCH)]
    if with_fourth:
        members += [image("jl7", w=AMOUNT_ICON, h=AMOUNT_ICON, skin=centred("big_picture/renwu_diamond.png"))
                    .at(160, 0),
                    label("jl8", "0", 16, art.BLUE, w=100, h=AMOUNT_ICON).at(160 + AMOUNT_ICON + 6, 0)]
    return canvas("amounts", *members, w=300, h=AMOUNT_PITCH + AMOUNT_ICON)


def detail_members(width, frame, frame_top, rise, with_fourth=False):
    """The members of the scrolling detail, placed from its top; `frame` names the story's frame, which rises
    by `rise` over the rewards when there are none and then hides their caption under its own back."""
    rewards_top = frame_top - rise
    if rise >= 24 + SLOT_SIZE + 8:
        rewards = [label("", "Rewards", 16, art.GOLD).at(0, rewards_top),
                   slot("jl1", SLOT_SIZE).at(0, rewards_top + 24),
                   slot("jl2", SLOT_SIZE).at(SLOT_SIZE + 8, rewards_top + 24)]
    else:
        # Too little height for a caption over the slots: it stands beside them.
        rewards = [label("", "Rewards", 16, art.GOLD, w=66, h=22).at(0, rewards_top + (SLOT_SIZE - 22) // 2),
                   slot("jl1", SLOT_SIZE).at(72, rewards_top),
                   slot("jl2", SLOT_SIZE).at(72 + SLOT_SIZE + 8, rewards_top)]
    return [label("", "Goal", 16, art.GOLD).at(0, 0),
            label("miaoshu", "", 16, w=width, h=22).at(0, 24),
            amounts(with_fourth).at(0, 52),
            *rewards,
            canvas(frame, label("", "About", 16, art.GOLD).at(0, 0),
                   canvas("miaoshu1", w=width, h=20).at(0, 26), w=width, h=46,
                   skin=Skin(colour=art.SLATE)).at(0, frame_top)]


def pictures(content):
    content.ui_picture("big_picture/renwu_exp.png", art.icon("XP", art.GREEN, 26))
    content.ui_picture("big_picture/renwu_gold.png", art.icon("$", art.GOLD, 26, round_=True))
    content.ui_picture("big_picture/renwu_diamond.png", art.icon("◆", art.BLUE, 26, round_=True))
