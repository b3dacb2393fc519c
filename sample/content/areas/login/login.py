"""The login road up to the choice of a server: the title screen, the login menu, the account entry, the
recommended servers, both server lists and the queue."""
import math

from builder import art, editor, sound
from builder.content import Text
from builder.layout import *

from areas import _figures as figures
from areas import _title_art as title_art

# By area, and by the number of the name picture. The stand-in servers list these: see modules/Accounts.cpp.
AREAS = {1: ("The Vale", {1: "Greenhollow", 2: "Silverbrook", 3: "Emberfall", 4: "Ironpeak", 5: "Mistmoor"}),
         2: ("The Coast", {6: "Saltmarsh", 7: "Starfall"})}

# By the tens digit of a profession, then by its units digit less one.
PROFESSIONS = [("Warrior", "Guardian", "Berserker", "Paladin", "Warlord"),
               ("Rogue", "Lancer", "Duellist", "Reaver", "Shadow"),
               ("Archer", "Scout", "Hunter", "Ranger", "Warden"),
               ("Mage", "Pyromancer", "Frostcaller", "Archmage", "Stormlord")]

GLASS = Skin("login/glass.png", clip=14)
MAIN_BUTTON = {"skin": Skin("login/main.png", clip=10), "down": Skin("login/main_down.png", clip=10)}
DIM_BUTTON = {"skin": BUTTON_OFF, "unfocusTextColor": argb(art.MIST)}
CARD = {"skin": Skin("login/card.png", clip=10), "down": Skin("login/card_down.png", clip=10)}
CLOSED_CARD = {"skin": Skin("login/card_closed.png", clip=10)}

CARD_SIZE = (270, 92)
ROW_SIZE = (420, 68)
LOADS = {"liuchang": ("Smooth", art.GREEN), "yongji": ("Busy", art.ORANGE), "baoman": ("Full", art.RED),
         "weihu": ("Closed", art.MIST)}


def title_screen(content):
    content.file("res://fonts/loadbg.jpg", title_art.vale())
    for number in range(4):
        content.file(f"maininterface/cloud{number}.png", title_art.cloud(number))
    content.file("sound/bg/5000.mp3", sound.tune("A3 E4 A4 B4 C5 - B4 G4 E4 - - - F4 A4 C5 D5 E5 - B4 G4 A4 - - -", 0.4))

    # The game puts the logo's origin 178 points below the top, which is just under the sword.
    images = editor.Images("logo")
    loop, flourish = editor.Sprite("xunhuan", images), editor.Sprite("suiji", images)
    name, halo, glint = title_art.logo(), title_art.halo(), title_art.glint()

    def frame(sprite, brightness):
        return [sprite.part(name, (235, 150)), sprite.part(halo, (235, 178), alpha=round(brightness, 2))]

    loop.animate([frame(loop, 0.4 + 0.12 * math.sin(math.tau * step / 60)) for step in range(60)])
    flourish.animate([[flourish.part(glint, (152 - 14 * step, 60), alpha=round(math.sin(math.pi * step / 24), 2)),
                       *frame(flourish, 0.4)] for step in range(25)])
    content.resource("maininterface/logo.xml", images, loop, flourish)


def skins(content):
    def lit(top, bottom, edge):
        picture = art.gradient(40, 40, top, bottom)
        picture.putalpha(art.plate(40, 40, radius=8).getchannel("A"))
        picture.alpha_composite(art.plate(40, 40, None, edge, 8, 1.5))
        return picture

    pictures = {
        "glass": art.plate(48, 48, art.rgba(art.NIGHT, 0.82), art.rgba(art.GOLD, 0.75), 12, 1.5),
        "main": lit("#d9962f", "#96541a", "#ffe2a0"), "main_down": lit("#96541a", "#b8741f", art.GOLD),
        "card": lit("#364868", "#26324b", "#62779e"), "card_down": lit("#26324b", "#364868", art.GOLD),
        "card_closed": lit("#262b36", "#1f242e", "#3c4352"),
    }
    for name, (words, colour) in LOADS.items():
        pictures[name] = art.Canvas(84, 20).oval(7, 10, 5, None, colour, art.lighter(colour)).text(
            18, 10, words, 13, art.lighter(colour), anchor="lm").picture()
    for name, words, colour in (("new", "NEW", art.BLUE), ("jian", "TOP", art.RED)):
        pictures[name] = art.Canvas(44, 18).box(0, 0, 44, 18, colour, art.lighter(colour), 9).text(
            22, 9, words, 11, art.WHITE).picture()
    for name, picture in pictures.items():
        content.ui_picture(f"login/{name}.png", picture)
    content.ui_picture("small_picture/a17.png", art.icon("✕", art.RED, 24, round_=True))


def link(name, words, **options):
    defaults = {"w": art.text_width(words, 14) + 12, "h": 28, "unfocusTextColor": argb(art.GOLD)}
    return button(name, words, 14, skin=None, **{**defaults, **options})


def under_logo(*members, width):
    return screen(column(*members, skin=GLASS, pad=16, w=width, fills=False).pin(0.5, 0, 0, 186))


def login_menu(content):
    content.layout("denglu_ui/ui_denglu.gui.xml", under_logo(
        button("button3", "Log in", 20, w=300, h=52, **MAIN_BUTTON),
        button("button2", "Create an account", w=300, h=44),
        button("button4", "Play the prologue", w=300, h=44),
        row(tick("checkbox"), image("kuang3", "login/accept.png", 64, 20), link("kuang8", "the user agreement"),
            gap=0, justify=0.5),
        width=340))
    content.ui_picture("login/accept.png",
                       art.Canvas(64, 20).text(62, 10, "I accept", 14, bold=False, anchor="rm").picture())


def account_entry(content):
    def field(number, caption, hint):
        return column(
            row(label("", caption, w=84),
                stack(canvas(f"input{number}", skin=FIELD, touch=True, w=250, h=36),
                      label(f"text{number}", hint, 14, art.MIST), fills=False),
                canvas(f"tt{number}", w=24, h=24)),
            canvas(f"tt{number + 2}", h=32), gap=0)

    def entry(actions):
        return under_logo(
            column(field(1, "Account", "Your account name"), field(2, "Password", "Your password"), gap=0),
            actions,
            row(link("button1", "Register"), link("button2", "Security"), link("button5", "Website"),
                link("button6", "Help"), gap=22, justify=0.5),
            width=420)

    # "button4" shows until the input meets the rule for new accounts. It must leave the login button free,
    # because an older account may be shorter.
    first = entry(stack(button("button3", "Log in", 20, w=240, h=48, **MAIN_BUTTON),
                        button("button4", "?", 20, w=48, h=48, **DIM_BUTTON).pin(1, 0.5, -16)))
    returning = entry(row(button("button3", "Choose a server", w=170, h=48),
                          button("button4", "Continue", 20, w=190, h=48, **MAIN_BUTTON), justify=0.5))
    for name, layout in (("denglu2", returning), ("denglu3", first)):
        for path in (f"denglu_ui/ui_{name}", f"denglu_ui/ui_{name}_baidu", f"ui_app/ui_app_{name}"):
            content.layout(path + ".gui.xml", layout)


def mark(name, picture=None):
    return image(name, f"login/{picture or name}.png", *((44, 18) if name in ("new", "jian") else (84, 20)))


def server_entries(content):
    """The nested layouts of a server: a card with the last role, and a row of the plain list. The recommended
    servers' cards show the server's name in words too; the full list has only its picture."""
    for form, look, loads in (("open", CARD, ("liuchang", "yongji", "baoman")), ("closed", CLOSED_CARD, ("weihu",))):
        for suffix, name in (("", [label("sj", "", 13, art.MIST, w=90).at(104, 61)]), ("_listed", [])):
            content.layout(f"denglu_ui/server_{form}{suffix}.gui.xml", stack(
                button("fuwuqi", w=CARD_SIZE[0], h=CARD_SIZE[1], **look),
                image("mingzi", w=170, h=32).at(16, 22), *(mark(load).at(16, 60) for load in loads), *name,
                mark("new").at(16, 6), mark("jian").at(16, 6), image("jiaose", w=46, h=46).at(211, 21)))

    def plain_row(look, *marks):
        return stack(button("fuwuqi", w=ROW_SIZE[0], h=ROW_SIZE[1], **look), image("mingzi", w=170, h=32).at(20, 18),
                     mark("new").at(220, 25), mark("jian").at(220, 25), *marks)

    content.layout("denglu_ui/row_open.gui.xml", plain_row(CARD, *(
        part for load in ("liuchang", "yongji") for part in (
            mark(load).at(316, 24), canvas(load + "1", skin=Skin(colour=LOADS[load][1]), w=3, h=44).at(6, 12)))))
    content.layout("denglu_ui/row_closed.gui.xml", plain_row(CLOSED_CARD, mark("weihu").at(316, 24)))


def card(name, form):
    return nested(name, f"denglu_ui/server_{form}.gui.xml", *CARD_SIZE)


def listed_card(name, form, **look):
    return nested(name, f"denglu_ui/server_{form}_listed.gui.xml", *CARD_SIZE, **look)


def recommended_servers(content):
    def place(name):
        return stack(card(name + "_closed", "closed"), card(name + "_open", "open"), name=name, fills=False)

    def recommended(first, second, single):
        return [label("", "Recommended", colour=art.GOLD), stack(row(place(first), place(second), justify=0.5), place(single))]

    content.layout("denglu_ui/ui_tuijianfu.gui.xml", screen(window(
        "Choose a server", "close",
        stack(column(label("", "Where you last played", colour=art.GOLD), place("nk3"),
                     *recommended("nk", "nk1", "nk2"), name="fuq"),
              column(label("", "Welcome to Tolvar! Where will your story begin?", 18), space(h=12),
                     *recommended("nk30", "nk4", "nk5"), name="fuq1", justify=0.5)).grow(),
        button("button1", "All servers", w=200, h=42), w=600, h=396, skin=GLASS)))


def server_lists(content):
    # The code copies the hidden templates, and places the copies by where these lie.
    content.layout("denglu_ui/ui_fuwuqiliebiao.gui.xml", screen(window(
        "All servers", "close", space(),
        toggle("dq", w=150, h=92, visible=False).at(16, 56), scroll("framebody", w=166, h=300).at(16, 56),
        listed_card("1", "closed", visible=False).at(196, 56),
        listed_card("2", "open", visible=False).at(196, 56),
        scroll("framebody1", w=562, h=300).at(196, 56),
        label("shangcidengl", "Last played", colour=art.GOLD).at(198, 360), button("button2", w=270, h=44).at(196, 386),
        image("tuijian", "login/recommended.png", 130, 22).at(478, 360), button("button1", w=270, h=44).at(476, 386),
        w=770, h=446, skin=GLASS)))
    content.ui_picture("login/recommended.png", art.Canvas(130, 22).text(
        0, 11, "Recommended", 16, art.GOLD, bold=False, anchor="lm").picture())

    content.layout("denglu_ui/ui_fuwuqixuanze.gui.xml", screen(window(
        "Choose a server", "close",
        scroll("framebody", w=452, h=334),
        row(label("", "Last played:", colour=art.GOLD),
            canvas("shangcidenglu1", label("", "nowhere yet", colour=art.MIST), w=170, h=24), justify=0.5),
        nested("button2", "denglu_ui/row_open.gui.xml", *ROW_SIZE, visible=False).at(16, 56),
        nested("button6", "denglu_ui/row_closed.gui.xml", *ROW_SIZE, visible=False).at(16, 56),
        button("gun").at(0, 0), button("gun1").at(0, 0), w=480, h=440, skin=GLASS)))

    def figure(caption, name):
        return row(label("", caption).grow(), label(name, "", 20, art.GOLD, "R_C", w=70))

    content.layout("denglu_ui/ui_paidui.gui.xml", screen(canvas("shade", skin=SHADE), window(
        "This server is busy", None, figure("Your place in the queue", "weizhi"), figure("Seconds to wait", "shijian"),
        space(), button("but1", "Leave the queue"), name="totalcontainers ", w=340, h=200, pad=18)))


def name_pictures(content):
    def name(words, size, height, colour, centred):
        x, anchor = (85, "mm") if centred else (1, "lm")
        return art.Canvas(170, height).text(x, height / 2, words, size, colour, art.NIGHT, anchor=anchor).picture()

    for area, (title, servers) in AREAS.items():
        content.ui_picture(f"small_picture/area_{area}/sq1.png", art.caption(title, 18))
        for number, words in servers.items():
            # A login over the socket knows no areas.
            for folder in ("small_picture", "small_picture/area_0", f"small_picture/area_{area}"):
                content.ui_picture(f"{folder}/sv{number}.png", name(words, 21, 32, art.PAPER, False))
                content.ui_picture(f"{folder}/si{number}.png", name(words, 21, 32, art.MIST, False))
                content.ui_picture(f"{folder}/ss{number}.png", name(words, 17, 24, art.PAPER, True))


def portraits(content):
    demon = {"skin": "#b9a0d8", "coat": art.PURPLE, "hair": "#2a2038"}
    horns, tresses = (figures.horns, art.PAPER), (figures.long_hair, "#a5522d")
    looks = {57: figures.Look(**demon, head=((figures.long_hair, demon["hair"]), horns)),
             56: figures.Look(**demon, head=(horns,)),
             59: figures.Look(), 58: figures.Look(hair=tresses[1], head=(tresses,))}
    x, y = figures.ORIGIN
    for number, look in looks.items():
        bust = figures.render(figures.person(figures.stand(0), look), figures.DOWN).crop((x - 27, y - 100, x + 27, y - 46))
        picture = art.Canvas(54, 54, art.STEEL).picture()
        picture.alpha_composite(bust)
        picture.putalpha(art.disc(54, art.WHITE, None).getchannel("A"))
        content.ui_picture(f"big_picture/bui/zjm{number}.png", picture)


def texts(content):
    content.texts(Text.WARNING, {
        77: "This is not available yet.",
        79: "Please enter your account name.",
        89: "Please check your account name and password.",
        145: "Do you want to leave the game?",
        151: "Use 6 to 13 letters or digits.",
        152: "Use 6 to 13 letters or digits.",
        159: "Please accept the user agreement first.",
        174: "This server cannot be entered now.",
        182: "This server is closed for maintenance. Please choose another.",
        185: "Finding your hero...",
        186: "Entering the world...",
        187: "This is not the saved account. Please choose a server.",
        189: "The server has changed. Please choose one.",
        # Not sent without its key: the build's settings lack it.
        9602: "Your password cannot be sent safely. Please install the game again.",
    })
    content.texts(Text.ATTRIBUTE, {101: "Lv. {0%d}"})
    for tens, names in enumerate(PROFESSIONS):
        content.texts(Text.ATTRIBUTE, dict(enumerate(names, 10 * tens + 1)))
    content.texts(Text.CONTACT, {31: "https://tolvar.example/ko", 33: "https://tolvar.example/"})


def build(content):
    for part in (title_screen, skins, login_menu, account_entry, server_entries, recommended_servers, server_lists,
                 name_pictures, portraits, texts):
        part(content)
