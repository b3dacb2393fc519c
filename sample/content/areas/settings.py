"""The settings screens, the numeric keypad and the pop-up with one line of input."""
from builder import art
from builder.content import Text
from builder.layout import *

PROMPTS = ["Automatic mail deletion", "Deleting mail", "The mystery shop", "Destroying gems", "Refining",
           "Sealing soul stones", "Emblems", "Guild matters"]


def switch(name, words, w=290, caption="", **options):
    return row(tick(name, **options), label(caption, words), w=w)


def dialog(*members, **options):
    return screen(window(*members, **options))


def system_settings():
    switches = [switch("checkbox0", "Hide player names"), switch("checkbox1", "Show other players"),
                switch("checkbox2", "Refuse team invitations"), switch("checkbox3", "Mute all sound"),
                switch("checkbox7", "Refuse friend requests"), switch("checkbox8", "Save power", caption="t8")]
    qualities = [switch(f"checkbox{4 + index}", words, 130) for index, words in enumerate(["High", "Middle", "Low"])]
    return dialog(
        "Settings", "close",
        panel("switches", grid(2, switches), justify=0.5).grow(),
        panel("quality", row(label("", "Picture quality", colour=art.GOLD).grow(), *qualities), pad=16),
        row(button("tssz", "Prompts"), button("lx", "Contact"), button("sq", "Community"), space(),
            button("qh", "Switch role"), button("tc", "Log out")),
        w=660, h=360)


def prompt_options():
    switches = [switch(f"checkbox{kind}", words, userTag=kind) for kind, words in enumerate(PROMPTS, 1)]
    return dialog("Prompts", "close", label("", "Do not ask me again about:", colour=art.MIST, fills=True),
                  panel("switches", grid(2, switches, gap=12), justify=0.5).grow(), w=660, h=360)


def contact():
    return dialog("Contact", "close", panel("texts", canvas("dianhua", h=30), canvas("sdk").grow(), pad=16).grow(),
                  w=660, h=360)


def keypad():
    keys = [button(name, {"del": "←", "enter": "OK"}.get(name, name), 22, w=84, h=56)
            for name in [*"123456789", "del", "0", "enter"]]
    display = label("shuziinput", "0", 24, anchor="C_C", skin=FIELD, w=268, h=44)
    return screen(window("Amount", "close", display, grid(3, keys), name="framebody", w=None, h=None))


def one_line_input():
    return [label("tx", anchor="C_C", fills=True), text_input("sr", w=380),
            label("tx0", colour=art.ORANGE, anchor="C_C", fills=True), button("button1", w=150)]


def build(content):
    for name in ("xitongshezhi/ui_xitongshezhi", "ui_app/ui_app_xitongshezhi"):
        content.layout(f"{name}.gui.xml", system_settings())
    content.layout("xitongshezhi/ui_tishishezhi.gui.xml", prompt_options())
    content.layout("xitongshezhi/ui_lianxifangshi.gui.xml", contact())
    content.texts(Text.WARNING, {201: "for the role selection", 202: "for the login screen"})
    content.texts(Text.CONTACT, {
        1: "Service line: 555 0100", 3: "Card service line: 555 0101",
        2: "For help with your account or a payment, write to help@tolvar.example with your role's name and server.",
        5: "The regional service desk is open from 9:00 to 18:00.",
        30: "https://community.tolvar.example/", 32: "https://help.tolvar.example/"})

    content.layout("shangdian/ui_shuzishuru.gui.xml", keypad())
    content.layout("cdkey/ui_cdkey1.gui.xml",
                   screen(canvas("totalcontainers", window("", "close", *one_line_input(), title_name="bt", w=520,
                                                           h=None, gap=12, touch=True),
                                 w=SCREEN[0], h=SCREEN[1], axis=None, touch=True)))
    content.layout("cdkey/ui_cdkey.gui.xml", screen(panel(
        "totalcontainers", label("bt", "", 20, art.GOLD, "C_C", fills=True), *one_line_input(), w=520, fills=False, pad=16, gap=12),
        touch=False))
