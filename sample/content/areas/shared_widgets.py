"""What the shared widgets and utilities ask for: unit words, skill details, reward icons and badges."""
from builder import art
from builder.content import Text
from builder.editor import flipbook

# The word for ten thousand finishes the number before it: 123 of them read "1230k".
UNIT_WORDS = {63: "s", 161: "m", 75: "h", 76: "d", 215: "0k"}

SKILL_DETAILS = {
    93: "<", 96: "Hostile", 97: "Friendly", 98: "Personal", 99: "Area", 100: " skill>",
    94: " rank ", 95: " needed",
    101: "<Cast time ", 105: "<Channelled for ", 102: "s>", 103: "<Instant>", 104: "<Passive>",
    106: "<Cooldown ", 112: "m",
    107: "<Range ", 108: " tiles>", 109: "<Reach ", 110: " tiles ", 111: ">",
    113: "<Lasts ", 114: "s>",
}


def vip_badge(level):
    width = 20 if level < 8 else 34
    colour = art.BLUE if level < 4 else art.PURPLE if level < 8 else art.ORANGE
    return [art.Canvas(width, 16).box(0, 0, width, 16, art.darker(colour), art.lighter(art.GOLD, shine), 4)
            .text(width / 2, 8, f"V{level}", 10).picture() for shine in (0, 0.3, 0.6, 0.3)]


def build(content):
    content.texts(Text.UTIL, UNIT_WORDS | SKILL_DETAILS)
    # Not the client's own default of 10, so that the tests show the limit is read from here.
    content.ini("parameter.ini", {"particlenum": {"number": 8}})

    content.atlas("fuben", {13: art.icon("XP", art.GREEN, 24), 14: art.icon("$", art.GOLD, 24, round_=True)})
    # The coupons, as the bag and the shops show their balance.
    content.atlas("dongtai", {111: art.icon("✦", art.GREEN, 24, round_=True)})
    content.file("ui_edit/mu88.png", art.plate(32, 32, art.SLATE, art.GOLD))

    content.resource("uieffect/effect_000245/output/effect.xml", flipbook("000245", art.ripple(96)))
    for level in range(1, 11):
        badge = flipbook("gif", vip_badge(level))
        badge.images.name = f"vip{level}"  # The ten share a folder, so their sheets need names of their own.
        content.resource(f"uieffect/vip/vip{level}.xml", badge)
