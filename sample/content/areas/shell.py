"""The application shell: the loading scene, the boxes for leaving and for a lost connection, the names of
professions, equipment and chat channels, and the sounds of the interface."""
from builder import art, sound
from builder.content import Text

BAR_WIDTH, BAR_HEIGHT = 520, 22

BACKDROPS = [(art.BLUE, art.GREEN), (art.PURPLE, art.STEEL), (art.ORANGE, art.GREEN), (art.RED, art.GOLD),
             (art.STEEL, art.MIST)]

# By the group that a map asks for.
TIPS = {
    1: ["Tap the ground to walk there, or steer with the wheel.",
        "Tap your portrait to open the main menu.",
        "Worn equipment can be repaired in any town."],
    2: ["Dungeons are easier with a team.",
        "Stock up on potions before you face a boss."],
}

PROFESSIONS = {
    26: "Warrior", 33: "Guardian", 34: "Berserker", 35: "Paladin", 36: "Warlord",
    27: "Rogue", 37: "Lancer", 38: "Duellist", 39: "Reaver", 40: "Shadow",
    28: "Archer", 115: "Scout", 116: "Hunter", 117: "Ranger", 118: "Warden",
    29: "Mage", 119: "Pyromancer", 120: "Frostcaller", 121: "Archmage", 122: "Stormlord",
}
NATIONS = {173: "Dawn", 174: "Dusk", 175: "Neutral"}

# (the text of the empty slot, the text of the part, its name), by worn slot, which is also the figure's layer:
# 1 the weapon, 3 the hair, 4 the clothes, 5 the trousers, and from 13 the fashion.
EQUIPMENT = [
    (123, 123, "None"), (124, 137, "Arms"), (125, 138, "Shield"), (126, 139, "Head"), (127, 140, "Body"),
    (128, 141, "Legs"), (129, 142, "Feet"), (130, 143, "Wrist"), (131, 144, "Hand"), (132, 145, "Neck"),
    (133, 146, "Ring"), (134, 147, "Orb"), (191, 148, "Medal"), (150, 10, "Hair"), (6, 11, "Face"),
    (151, 12, "Clothes"), (152, 13, "Trousers"), (7, 8, "Back"), (79, 134, "Orb"), (248, 135, "Wings"),
    (252, 136, "Aura"),
]
# An empty slot shows its text across a 50-point square in 18-point type, which holds some 44 points of it.
SLOT_WORDS = {"Shield": "Aegis", "Medal": "Crest", "Clothes": "Coat", "Trousers": "Hose", "Wings": "Wing"}

CHAT_CHANNELS = {191: "[Local] ", 192: "[Nation] ", 193: "[To {0%s}] ", 194: "[Guild] ", 195: "[Team] ", 197: "[Horn] "}
# Twenty faces, then the stand-ins for an item link and a pet link.
FACE_CODES = [f"{number:02}" for number in range(20)] + ["it", "pt"]

JINGLES = {
    "lvup": "C5 E5 G5 C6", "mail": "E5 G5", "undercard": "G4 D5", "soul": "A4 C5 E5", "privatechat": "A5 A5",
    "bossdead": "G4 E4 C4", "bosslaugh": "D4 - D4 - C4", "close": "E4", "button": "A4", "getitem": "G5 C6",
    "getride": "C5 G5 E5", "getsoul": "E5 A5 C6", "accepttask": "C5 F5", "finishtask": "F5 A5 C6",
    "item1": "D5", "item2": "F5",
}
NOISES = {"repair": (0.15, 0.3), "bossattack": (0.35, 0.9), "draginbag": (0.1, 0.8)}


def loading_scene(content):
    for number, (sky, land) in enumerate(BACKDROPS, 1):
        content.file(f"res://fonts/loadingbg0{number}.png", art.landscape(800, 480, sky, land))
    # The bar's trough, its filling and its rim.
    content.file("res://fonts/20.png", art.plate(BAR_WIDTH, BAR_HEIGHT, art.NIGHT, art.NIGHT))
    content.file("res://fonts/21.png", art.plate(BAR_WIDTH, BAR_HEIGHT, art.GOLD, art.GOLD))
    content.file("res://fonts/22.png", art.plate(BAR_WIDTH, BAR_HEIGHT, None, art.PAPER, thickness=2))
    content.file("res://txt/tips.txt",
                 "".join(f"{group}={tip}\n" for group, tips in TIPS.items() for tip in tips))


def boxes(content):
    content.texts(Text.MENU, {200: "OK", 201: "Cancel", 215: "Reconnect"})
    content.texts(Text.DOWNLOAD, {39: "There is no network connection."})
    content.texts(Text.WARNING, {
        129: "The connection has failed (code {0%d}).",
        190: "Do you want to leave {0%s}?",
        194: "Your account has logged in on another device.",
        195: "The connection was lost.",
        196: "The server has closed the connection.",
        203: "Tolvar",
        217: "You have been logged out by the server.",
        219: "The server did not answer in time.",
        229: "Reconnecting has failed. Please log in again.",
        500: "You were disconnected for moving too fast.",
    })


def names(content):
    content.texts(Text.UTIL, PROFESSIONS | NATIONS)
    for slot, part, name in EQUIPMENT:
        content.texts(Text.UTIL, {slot: SLOT_WORDS.get(name, name), part: name})
    content.texts(Text.MENU, CHAT_CHANNELS)
    content.texts(Text.FACE, dict(enumerate(FACE_CODES, 1)))
    content.texts(Text.CONTACT, {number: "https://example.com/rate" for number in (4, 11, 12, 13)})


def sounds(content):
    for name, notes in JINGLES.items():
        content.file(f"res://sound/ogg/{name}.mp3", sound.tune(notes, 0.09))
    for name, (seconds, softness) in NOISES.items():
        content.file(f"res://sound/ogg/{name}.mp3", sound.noise(seconds, softness))


def build(content):
    loading_scene(content)
    boxes(content)
    names(content)
    sounds(content)
    content.ini("config.ini", {"MEM": {"min": 1024}})
