"""The new-player guide: "new_player.ini", which says which guide starts when, and the guide scripts that lead a
new role through its first missions, the prologue and the screens that open as it grows.

A script is an ini file of numbered steps. Each step has up to six lists of actions separated by single blanks,
so every text with a blank in it is written in "Alias" and quoted between two "@". The screens, components,
missions, NPCs and items that the scripts name are those of the other areas and of the stand-in server; the
guide's own pictures are in areas/guide/overlay.py, and the trail effect that the steps put on their targets
is made here."""
from builder import art
from builder.editor import flipbook

from areas.guide.overlay import BUBBLE_SIZE
from areas.hud.hud_panels import ROW as TASK_ROW

FOLDER = "new_player/"
TRAIL = "uieffect/track/guide/effect.xml"
TRAIL_SIZE = (120, 48)

# The missions of a new role: it arrives with the first; the second and third are the town's main line.
SUPPLIES, ELDER, SLIMES = 1000, 1001, 1002
TILDA, ELDER_MAREN = 102, 101
TOWN, ELDER_TILE = 1, (30, 19)
# The sizes of the targets beside which the bubbles stand.
POP_UP_BUTTON_WIDTH, NPC_MENU_ROW_HEIGHT, ITEM_BUTTON_WIDTH, BAG_CELL = 130, 44, 150, 56
# The HUD's function buttons, a picture with its label beneath, which the HUD draws itself.
HUD_BUTTON = 56
# The sizes of the joystick's plate and of the soul button, which the HUD draws itself.
JOYSTICK, SOUL_BUTTON = 130, 64
# Tilda's menu and her stall, which the player closes after the first sale.
NPC_MENU, SHOP = "shangdian/ui_npc.gui.xml", "shangdian/ui_shangdian.gui.xml"
RETURN_SCROLL = 1701  # The demo hero keeps it in bag slot 23, on the second page; a new role in slot 2.

LISTS = ("InitAction", "NormalAction", "TouchAction", "EndedAction", "FailAction", "ForkAction")


def trail():
    """Entry 3 of a create: the highlight drawn over the target, with the size it was drawn for."""
    return f"{TRAIL}|{TRAIL_SIZE[0]}|{TRAIL_SIZE[1]}"


def bubble(alias, *more):
    """A pointer: an arrow with a text bubble, its text quoted from the script's aliases."""
    return "|".join([f"text=@{alias}@", "arrow", *more])


def moved_bubble(alias, *more, arrow_right=0, up=0, right=0, down=0):
    """A pointer whose bubble would cover its target where it stands by default, 50 units right of the
    target's origin and reaching 40 below it. The arrow moves right and up by its offsets, the bubble with
    it, and the bubble right and down by its own. The origin of a layout component is its top left
    corner; that of a HUD pad drawn by the game is its bottom left corner, so its pointer moves up by the
    pad's height."""
    return bubble(alias, *more, f"offet({arrow_right}%{-up}%{right - arrow_right}%{down})")


def row_bubble(alias):
    """A pointer at a task row. The row fills the panel's width, so the bubble stands right of the panel and
    its tab, and the arrow a little into the row, clear of the screen's edge, and half way down it: the
    origin of the row, which the game draws, is its top left corner, where the arrow would touch the row
    above."""
    return moved_bubble(alias, arrow_right=40, up=-(TASK_ROW[1] // 2), right=230)


def button_bubble(alias, width=POP_UP_BUTTON_WIDTH):
    """A pointer at a button of a pop-up: the bubble stands right of the button."""
    return moved_bubble(alias, right=width)


def below(height):
    """The bubble's move down that puts its top just below a target of that height."""
    return height + BUBBLE_SIZE[1] - 40 + 6


def hud_button_bubble(alias):
    """A pointer at a function button of the HUD, which line the top of the screen beside the minimap: the arrow
    points into the button, and the bubble stands below the row of buttons, on the left, clear of the map and
    of the task panel's tab."""
    half = HUD_BUTTON // 2
    return moved_bubble(alias, "flip", arrow_right=half, right=half + 40, down=below(HUD_BUTTON))


def menu_row_bubble(alias):
    """A pointer at a row of an NPC's menu, which spans the menu: the bubble stands below the row."""
    return moved_bubble(alias, down=NPC_MENU_ROW_HEIGHT + BUBBLE_SIZE[1] - 40 + 6)


def note(alias, left, top, width, height, *more):
    """A note box on a mask over the screen, placed in screen units from the top-left corner."""
    return f"note(%@{alias}@%{left}%{top}%{width}%{height}{''.join('%' + word for word in more)})"


def create(target, argument, pointer, with_trail=False):
    return "create:" + ",".join([target, argument, pointer] + ([trail()] if with_trail else []))


def step(**lists):
    """One step: keyword arguments named by the lists without "Action", each a list of actions. A list too
    long for one line goes on in numbered keys."""
    section = {}
    for name, actions in lists.items():
        key = name.capitalize() + "Action"
        assert key in LISTS, key
        chunks = [actions[start:start + 6] for start in range(0, len(actions), 6)]
        for number, chunk in enumerate(chunks):
            section[key if number == 0 else f"{key}_{number}"] = " ".join(chunk)
    return section


def script(steps, aliases, condition=None):
    sections = {"Alias": aliases, **{str(number): body for number, body in enumerate(steps, 1)}}
    if condition:
        sections["Condition"] = condition
    return sections


def pointed(target, argument, alias, *, pointer=None, with_trail=False, touch=(), ended=(), fail=(), fork=(),
            darken=True, keep_screens=False):
    """A forced step that points at one target and goes on when it is touched. With `keep_screens` its touch
    lock leaves open the screen that the step before opened, which the target lies on."""
    init = ["disable:autoCloseMenu"] if keep_screens else []
    init += ["force", "darken"] if darken else ["force"]
    lists = {"init": init + [create(target, argument, pointer or bubble(alias), with_trail)],
             "ended": list(ended) + (["undarken", "unforce"] if darken else ["unforce"])}
    for name, actions in (("touch", touch), ("fail", fail), ("fork", fork)):
        if actions:
            lists[name] = list(actions)
    return step(**lists)


def noted(target, alias, box=(150, 300, 500, 100), *, then=()):
    """A note box that a touch anywhere ends. The Touch list keeps the step from ending before that touch."""
    return step(init=["force", create(target, "null", note(alias, *box, "arrow", "touch"))],
                touch=["cleanArrowAndTextBox"], ended=["unforce", *then])


# The hero's screens open from the portrait, through the main function menu.
PORTRAIT = ("kuang/ui_zhujiemian.gui.xml", "nk2")
MAIN_MENU = "kuang/ui_zhucaidan.gui.xml"
HERO_WINDOW = "kuang/ui_waikuang.gui.xml"
MENU_HERO, MENU_SOULS, MENU_PETS, MENU_SOCIAL, MENU_HOME, MENU_VIP = "1", "2", "3", "4", "5", "8"


PORTRAIT_SIZE, MENU_BUTTON_SIZE = 86, 70


def through_main_menu(button, alias):
    """The portrait lies in the screen's top left corner: the arrow points into it, and the bubble stands
    right of it, at the top of the screen."""
    half = PORTRAIT_SIZE // 2
    portrait = moved_bubble("portrait", arrow_right=half, up=-half, right=PORTRAIT_SIZE,
                            down=BUBBLE_SIZE[1] + 4 - 40 - half)
    # The menu's buttons line the top of the screen and its left edge: the bubble stands below the button.
    menu_button = moved_bubble(alias, down=MENU_BUTTON_SIZE + BUBBLE_SIZE[1] - 40 + 6)
    return [pointed(*PORTRAIT, "portrait", pointer=portrait),
            pointed(MAIN_MENU, button, alias, pointer=menu_button, keep_screens=True)]


MENU_ALIASES = {"portrait": "Tap your portrait to open the menu."}


def supplies():
    """The entry mission: accept it, walk to the grocer, open her stall and find the scroll in the bag."""
    return script([
        # 1: the mission's row in the task panel, which slides in first. The windows of other missions stay
        # shut while the guide holds the touches.
        step(init=["enable:notPopupTaskDetail", "visibleTasklist", "force", "darken",
                   create("tasklist", "take", row_bubble("row"), True)],
             ended=["undarken", "unforce"]),
        # 2: the accept button of the mission's pop-up. The server's answer is awaited from the touch on, as
        # the mission's change follows it at once: a refusal ends the guide. When the pop-up closes
        # unaccepted, back to the row.
        step(init=["force", "darken", create("renwu/ui_renwu_tanchu.gui.xml", "js", button_bubble("accept"))],
             touch=["waitDataSuccess:0x2703"], ended=["undarken", "unforce"], fail=["goto:1"]),
        # 3: the accepted mission's row walks the hero to the grocer.
        step(init=["force", "darken", create("tasklist", "find", row_bubble("walk"), True)],
             ended=["undarken", "unforce", "waitfind"]),
        # 4: her stall, from the menu that opens on arrival. From here on the touch lock leaves her screens
        # open, as each step points into the one before.
        step(init=["disable:autoCloseMenu", "force", "darken",
                   create("npcmenu", "@trade@", menu_row_bubble("stall"))],
             ended=["undarken", "unforce"]),
        # 5: the scroll, in the bag beside the goods: the bag turns to its page (the demo hero's lies on the
        # second, at the right of the first row, so the bubble stands left of it and below its row, clear of
        # the shop's title and of the screen's top).
        step(init=[f"nif:packsack{{{RETURN_SCROLL}}}{{0}},exit", "force", "darken",
                   create("packsack", str(RETURN_SCROLL), moved_bubble("scroll", "flip", down=below(BAG_CELL) + 16))],
             ended=["undarken", "unforce"]),
        # 6: the first button of the scroll's detail, which beside a shop is the sale.
        step(init=["force", "darken",
                   create("wupin/ui_wupin.gui.xml", "0", button_bubble("detail", ITEM_BUTTON_WIDTH))],
             ended=["undarken", "unforce"]),
        # 7: a word beside the keypad of the sale, which the player goes on to choose: the box stands right of
        # the pad, where every key stays in sight.
        noted("shangdian/ui_shangdian.gui.xml", "done", box=(552, 110, 236, 240)),
        # 8: the sale is the player's own; the lesson goes on once her menu, the last of her screens, is closed.
        step(init=[f"waitCloseGui:{NPC_MENU}"]),
        # 9, where a guide restarts for the finished mission: hand it in.
        step(init=["visibleTasklist", "force", "darken", create("tasklist", "finish", row_bubble("finish"), True)],
             ended=["undarken", "unforce"]),
        step(init=["force", "darken",
                   create("renwu/ui_renwu_tanchu.gui.xml", "js", button_bubble("handIn"))],
             ended=["undarken", "unforce"], fail=["goto:9"]),
    ], {
        "row": "Your first mission. Tap it to see what it asks.",
        "accept": "Tap here to take the mission on.",
        "walk": "Tap the mission again, and you walk to Tilda.",
        "trade": "Buy and sell",
        "stall": "Ask Tilda what she sells.",
        "scroll": "Here is your Return Scroll. Tap it.",
        "detail": "Tilda buys what you do not need. Tap Sell.",
        "done": "Choose how many to sell, or close the pad to keep them. Tilda is here whenever you need her.",
        "finish": "The mission is done. Tap it to hand it in.",
        "handIn": "Hand the mission in for its reward.",
    }, {"RestartAccess": 1, "RestartAccept": 3, "RestartFinish": 9})


def elder():
    """The elder's call, once it is accepted: walk up to her, talk to her on the map, hear her out, and hand
    the mission in."""
    return script([
        # 1: the walk, which stops short of her; the Fork list skips ahead once she has been heard.
        step(init=["visibleTasklist", f"autorun:{TOWN},{ELDER_TILE[0] - 2},{ELDER_TILE[1]}", "waitfind"],
             fork=["if:findPathOk,goto:4"]),
        # 2: the elder herself, held still under the pointer.
        step(init=["staticCamera", "force", "darken", create("sprite", str(ELDER_MAREN), bubble("talk"))],
             ended=["undarken", "unforce", "autoCamera"]),
        # 3: her words, which may have come before this step began.
        step(init=["if:targetFinish,goto:4", "waitMissionChange"], normal=["if:targetFinish,goto:4", "goto:3"]),
        step(init=["visibleTasklist", "force", "darken", create("tasklist", "finish", row_bubble("finish"), True)],
             ended=["undarken", "unforce"]),
        step(init=["force", "darken",
                   create("renwu/ui_renwu_tanchu.gui.xml", "js", button_bubble("handIn"))],
             ended=["undarken", "unforce"], fail=["goto:4"]),
    ], {
        "talk": "Tap Elder Maren to hear what she has to say.",
        "finish": "She has spoken. Tap the mission to report back.",
        "handIn": "Hand the mission in for your reward.",
    }, {"RestartAccept": 1, "RestartFinish": 4})


def slimes():
    """The slimes of the fields: the mission leads out of the town; the fight goes on by itself."""
    return script([
        step(init=["visibleTasklist", "force", "darken", create("tasklist", "find", row_bubble("walk"), True)],
             ended=["undarken", "unforce"]),
        # 2: out in the fields, the button that lets the hero fight on its own, unless it already does.
        step(init=["nif:notInFB,exit", "if:onHook,goto:3", "force", "darken",
                   create("upmenu", "3", hud_button_bubble("auto"))],
             ended=["undarken", "unforce"]),
        step(init=["waitfinish"], ended=["sleep:15"], fork=["if:submit,goto:4"]),
        noted("kuang/ui_zhujiemian.gui.xml", "cleared"),
        step(init=["visibleTasklist", "force", "darken", create("tasklist", "finish", row_bubble("finish"), True)],
             ended=["undarken", "unforce"]),
    ], {
        "walk": "Tap the mission: the road to Windmere starts at the east gate.",
        "auto": "Let the hero fight on its own.",
        "cleared": "The slimes are gone. The hero fights on by itself while a mission leads it.",
        "finish": "Tap the mission to hand it in.",
    }, {"RestartAccept": 1, "RestartFinish": 5})


def prologue():
    """The opening stage: the joystick, the attack button and the soul button."""
    return script([
        # The stage's own cartoons come between the lessons, so a lesson waits longer for its target.
        step(init=["exitTime:450", "force", "darken",
                   create("touchwheel", "", moved_bubble("wheel", arrow_right=JOYSTICK // 2, up=JOYSTICK,
                                                         right=JOYSTICK))],
             ended=["undarken", "unforce"]),
        step(init=["waitProgamNext", "force", "darken", create("rightpad", "ok", bubble("strike", "flip"))],
             ended=["undarken", "unforce"]),
        step(init=["waitProgamNext", "force", "darken", create("soulskill", "", moved_bubble("soul", "flip", up=SOUL_BUTTON))],
             ended=["undarken", "unforce"]),
    ], {
        "wheel": "Drag the ring to walk.",
        "strike": "Tap to strike.",
        "soul": "Hold the orb to unleash your soul.",
    }, {"no_jump": True})


def obtained():
    """Second guide 4, when a first new item arrives: find it in the bag and use it."""
    return script([
        *through_main_menu(MENU_HERO, "hero"),
        pointed("packsack", "auto", "item", with_trail=True),
        pointed("wupin/ui_wupin.gui.xml", "0", "use"),
    ], {**MENU_ALIASES, "hero": "Your bag is behind the hero's button.", "item": "Here is what you got.",
        "use": "Tap to put it to use."})


def new_gear():
    """Second guide 6, when a piece of equipment arrives: put it on, then check the worn set."""
    return script([
        *through_main_menu(MENU_HERO, "hero"),
        pointed("packsack", "auto", "item", with_trail=True),
        pointed("wupin/ui_wupin.gui.xml", "0", "wear"),
        noted(HERO_WINDOW, "worn"),
    ], {**MENU_ALIASES, "hero": "Open the hero's screens.", "item": "Your new gear.",
        "wear": "Tap to wear it.", "worn": "What you wear shows beside the bag."})


def skills():
    """Second guide 7, on a level up: learn a skill."""
    return script([
        *through_main_menu(MENU_HERO, "hero"),
        pointed(HERO_WINDOW, "skillbutton", "tab"),
        pointed("jineng/ui_jineng.gui.xml", "skillicon11", "skill", with_trail=True),
        pointed("jineng/ui_jinengxiangqing.gui.xml", "0", "learn"),
    ], {**MENU_ALIASES, "hero": "A new level brings new skills.", "tab": "Open the skills.",
        "skill": "Tap a skill to see it.", "learn": "Learn it here."})


def mail():
    """Second guide 2: a letter waits."""
    return script([
        *through_main_menu(MENU_SOCIAL, "social"),
        pointed("shejiao/ui_shejiao_kuang.gui.xml", "mailbutton", "tab"),
        step(init=["selectMail:1,@letter@"]),
        noted("shejiao/ui_youjian_shou.gui.xml", "read"),
    ], {**MENU_ALIASES, "social": "Letters come to the social screens.", "tab": "Open your mail.",
        "letter": "For the road", "read": "Attachments are taken with the button below the letter."})


def daily():
    """Second guide 3: the day's duties of the board."""
    return script([
        step(init=[create("upmenu", "1", hud_button_bubble("activities"))]),
        step(init=["waitCreateGui:richangrenwu/ui_richang_kuang.gui.xml", "if:noCanAccept{bt0},goto:4", "force",
                   "darken",
                   create("richangrenwu/ui_richang_kuang.gui.xml", "bt0", bubble("task"))],
             ended=["undarken", "unforce"]),
        noted("richangrenwu/ui_richang_kuang.gui.xml", "chest"),
        step(init=["exit"]),
    ], {"activities": "Daily duties and events are here.", "task": "Take one of today's duties.",
        "chest": "Finished duties fill the chests at the top."})


def shop_and_vip():
    """Second guide 5: the grocer's goods, and what a VIP level brings."""
    return script([
        pointed("npcshop", "@bread@", "goods", with_trail=True),
        step(init=["if:vip|>|0,goto:4", "if:shoppingCD,exit"]),
        step(init=["exit"]),
        *through_main_menu(MENU_VIP, "vip"),
        noted("vip/ui_vip1.gui.xml", "perks"),
    ], {**MENU_ALIASES, "bread": "Travel Bread", "goods": "Tap goods to see their price.",
        "vip": "Your VIP level has its own perks.", "perks": "Each VIP level adds to the last."})


def star_chart():
    """Second guide 11, when the star screen first opens."""
    return script([
        pointed("shierxingzuo/ui_12xingzuo.gui.xml", "i1", "sign"),
        noted("shierxingzuo/ui_12xingzuo.gui.xml", "stars"),
    ], {"sign": "Each sign holds five stars.", "stars": "Light the stars one by one to raise your hero."})


def caravan():
    """Second guide 12: the caravan runs."""
    return script([
        step(init=["if:isRunBusiness,exit", "force", "darken",
                   create("paoshang/paoshang.gui.xml", "ksps", bubble("start"))],
             ended=["undarken", "unforce"]),
        # The run asks to be confirmed.
        pointed("denglu_ui/ui_tanchu.gui.xml", "but1", "confirm"),
    ], {"start": "Start a run, and sell at the far market.", "confirm": "Set off with the cart."})


def hero_hall():
    """Second guide 8: the hall of heroes, the fashion workshop and the world map."""
    return script([
        pointed("yld_pk", "0|0", "robot"),
        pointed("fashion_select", "502", "fashion"),
        pointed("smallmap", "", "map"),
        pointed("worldmap_npc", str(ELDER_MAREN), "npc"),
    ], {"robot": "Challenge the first hero of the hall.", "fashion": "Pick the trousers to feed the coat.",
        "map": "Tap the little map to see the whole land.", "npc": "Tap a name to walk there."})


PET_CARDS = "zhaohuan/ui_zhaohuan_kuang.gui.xml"


def pets():
    """Level 15: pet cards and the divination of blood souls."""
    return script([
        *through_main_menu(MENU_PETS, "pets"),
        # 3: what the cards are, on their screen, which a new role opens with none: the box stands in the
        # list of cards, clear of the buttons beside it.
        noted(PET_CARDS, "cards", box=(30, 180, 460, 100)),
        # 4: a card waits to be fed only when the server counts one.
        step(init=["nif:hasPet,goto:7"]),
        pointed("pet_select", "0", "card"),
        pointed("petcard_select", "0", "pick"),
        # 7: the divination, once the hero has a blood soul, from the hero's screens.
        step(init=["nif:hasXuehun,exit", "cleanArrowAndTextBox"]),
        *through_main_menu(MENU_HERO, "hero"),
        pointed(HERO_WINDOW, "xuehun", "divine"),
        pointed("xuehun/ui_xuehun.gui.xml", "itemshow1", "cell"),
        pointed("new_blood_soul", "", "new"),
        pointed("blood_soul_swallow", "", "swallow"),
    ], {**MENU_ALIASES, "pets": "Your pets live behind this button.",
        "hero": "Blood souls are divined from the hero's screens.",
        "cards": "A pet card calls its pet to fight beside you. Summon brings new cards.",
        "card": "Tap a card to call its pet.",
        "pick": "Choose the card to feed it.", "divine": "Divine for blood souls here.",
        "cell": "A soul you divined waits here.", "new": "Open your newest soul.",
        "swallow": "A soul can swallow another to grow."})


def forge():
    """Level 20: punch a socket into a piece of gear, or set a gem into one that has one."""
    return script([
        *through_main_menu(MENU_HERO, "hero"),
        pointed("equip", "autoCheckPunchingAndInset", "gear", with_trail=True),
        # 4: gear that has its socket goes straight to the gems.
        step(init=["if:curEqipHasHole,goto:6"]),
        pointed("qianghua/ui_dakong1.gui.xml", "eq1", "punch"),
        pointed("qianghua/ui_xiangqian1.gui.xml", "eq1", "inset"),
    ], {**MENU_ALIASES, "hero": "Your gear can grow stronger.", "gear": "Tap this piece of gear.",
        "punch": "Punch a socket into it.", "inset": "Set a gem into the socket."})


def mounts():
    """Level 25: the first mount."""
    return script([
        step(init=["nif:mountsNum{1},exit", "if:rideMount,exit", "force", "darken",
                   create("zuoqi_ui/ui_zuoqi1.gui.xml", "button1", bubble("ride"))],
             ended=["undarken", "unforce"]),
    ], {"ride": "Ride your mount to travel faster."})


# The button of the manor's fourth field, empty in a new manor, and the height of a field. The button lies
# over the field's soil and takes its touches, so the step's touch lock lets the manor sow the field.
OPEN_FIELD, FIELD_HEIGHT = "t4", 140
# A tile of the homeland, a seed of the seed list, and how far the list reaches below the seed's top.
HOME_TILE, SEED, SEED_TO_LIST_BOTTOM = (136, 186), (56, 56), 84


def manor():
    """Level 30: the home land and the fields of its manor."""
    return script([
        *through_main_menu(MENU_HOME, "home"),
        # The homeland's tiles fill its window in two rows without a gap: the bubble stands below the tile,
        # over the roofs of the row beneath.
        pointed("jiayuan/ui_jiayuan.gui.xml", "zy", "manor",
                pointer=moved_bubble("manor", arrow_right=HOME_TILE[0] // 2, down=below(HOME_TILE[1]))),
        # 4: a field, once the manor is open; a sown one skips the seeds. The mini-game holds its start
        # meanwhile, and the task panel makes room. The field is the first that a new manor leaves open, and
        # the bubble stands below it.
        step(init=["unvisibleTasklist", "force", "darken",
                   create("zhuanyuan/ui_zhuangyuan1.gui.xml", OPEN_FIELD,
                          moved_bubble("field", down=FIELD_HEIGHT + BUBBLE_SIZE[1] - 40 + 6))],
             normal=["enable:manorGamePause"], ended=["undarken", "unforce"],
             fork=[f"if:hasCrop{{{OPEN_FIELD}}},goto:6"]),
        # The seed strip lies under the list's title: the bubble stands below the list.
        pointed("zhuanyuan/ui_zhuangyuan2.gui.xml", "0", "seed",
                pointer=moved_bubble("seed", arrow_right=SEED[0] // 2, down=below(SEED_TO_LIST_BOTTOM))),
        # 6: the mini-game may start.
        step(init=["disable:manorGamePause", "visibleTasklist", "exit"]),
    ], {**MENU_ALIASES, "home": "Your home land opens now.", "manor": "The manor grows crops for you.",
        "field": "Tap a field to sow it.", "seed": "Choose a seed to sow."})


def souls():
    """Level 32: soul skills and soul stones."""
    return script([
        *through_main_menu(MENU_SOULS, "souls"),
        pointed("hunji/ui_huiji_zhuhun.gui.xml", "itemshow|1", "skill"),
        pointed("hunji/ui_fenghun2.gui.xml", "hj1", "stone"),
    ], {**MENU_ALIASES, "souls": "Your soul grows with you.", "skill": "Raise a soul skill here.",
        "stone": "Seal a soul stone to strengthen it."})


SECOND_GUIDES = {2: mail, 3: daily, 4: obtained, 5: shop_and_vip, 6: new_gear, 7: skills, 8: hero_hall,
                 11: star_chart, 12: caravan}
LEVEL_GUIDES = {15: ("lvup_15.ini", pets), 20: ("lvup_20.ini", forge), 25: ("lvup_25.ini", mounts),
                30: ("lvup_30.ini", manor), 32: ("lvup_32.ini", souls)}


def settings():
    return {
        "NewPlayerGlobal": {"missions_check": f"{SUPPLIES},{ELDER},{SLIMES}", "mission_check_get": SUPPLIES},
        "lvup": {str(level): name for level, (name, _) in LEVEL_GUIDES.items()},
        # A new item of either kind replaces the lesson of the other; a level up replaces either.
        "Second": {"Cover": "4,6 6,4 4,7 6,7"},
        "Text": {"step_over": "Skip this lesson?", "touch_to_next": "Touch to go on.",
                 "touch_to_end": "Touch to finish."},
    }


def highlight():
    """A frame that glows and fades around the target, drawn at the trail's reference size."""
    width, height = TRAIL_SIZE
    frames = []
    for phase in range(8):
        glow = 1 - abs(phase - 4) / 4
        canvas = art.Canvas(width, height)
        canvas.box(2, 2, width - 4, height - 4, None, art.rgba(art.GOLD, 0.35 + 0.6 * glow), 10, 3)
        frames.append(canvas.picture())
    return frames


def lesson(sections):
    """A lesson of no mission's own, which may begin while a mission's window is open, as a level that a hand-in
    brings comes with the next mission's offer: while the lesson holds the touches, that window closes and no
    other opens, so that no Accept waits dimmed beneath it. The offer waits on the task panel."""
    first = sections["1"]
    first["InitAction"] = " ".join(["enable:notPopupTaskDetail", first.get("InitAction", "")]).strip()
    return sections


def build(content):
    content.ini(FOLDER + "new_player.ini", settings())
    scripts = {f"{SUPPLIES}.ini": supplies(), f"{ELDER}.ini": elder(), f"{SLIMES}.ini": slimes(),
               "single.ini": prologue(),
               **{f"second_{kind}.ini": lesson(make()) for kind, make in SECOND_GUIDES.items()},
               **{name: lesson(make()) for name, make in LEVEL_GUIDES.values()}}
    for name, sections in scripts.items():
        content.ini(FOLDER + name, sections)
    content.resource(TRAIL, flipbook("gif", highlight()))
