"""Registration, the user agreement and the forms of account security."""
from builder import art
from builder.content import Text
from builder.layout import *

from areas.login.login import DIM_BUTTON, GLASS, MAIN_BUTTON, link

FIELD_SIZE = {"w": 280, "h": 36}
RULE = "6 to 13 letters and digits"
# Two lines of the agreement's text, descenders included.
TERM_HEIGHT = 50

AGREEMENT = [
    "Your account is yours alone. We will never ask for its password.",
    "Treat the other players as you would be treated. Cheating and abuse can cost you your account.",
    "We keep your account name, your heroes and, if you bind one, your phone number. We pass none of them on.",
    "The world may be closed for maintenance from time to time.",
]


def dialog(title, *members, w=420):
    return screen(window(title, "close", *members, w=w, h=None, skin=GLASS, pad=16))


def field(number, hint, *beneath, visible=True):
    """A hidden one is a line that only another edition's own layout shows; it then covers what lies
    `beneath`."""
    return stack(*beneath, canvas(f"input{number}", skin=FIELD, touch=True, visible=visible, **FIELD_SIZE),
                 label(f"text{number}", hint, 15, art.MIST, visible=visible), fills=False)


def registration(content):
    def marked(number, hint):
        return row(space(24), field(number, hint), canvas(f"tt{number}", w=24, h=24), justify=0.5)

    def verdict(name):
        return text_box(name, touch=False, fills=False, w=FIELD_SIZE["w"], h=30)

    layout = dialog(
        "Create an account",
        label("", f"Name and password: {RULE}", 14, art.MIST),
        column(marked(1, "Account name"), verdict("tt3"), marked(2, "Password"),
               stack(verdict("tt4").pin(0.5, 0), field(3, "Password again", visible=False).pin(0.5, 1), h=48), gap=0),
        row(tick("checkbox"), label("", "I accept", 14), link("kuang8", "the user agreement"), gap=0, justify=0.5),
        button("button", "Register", 20, w=240, h=48, **MAIN_BUTTON))
    for name in ("ui_zhuce", "ui_zhuce_baidu"):
        content.layout(f"denglu_ui/{name}.gui.xml", layout)


def agreement(content):
    """The plain text keeps the consent hidden; the Korean channel's own dialog shows it, with the dimmed
    button until both boxes are ticked."""
    def consent(box, caption, words, shown):
        picture = art.caption(words, 13)
        content.ui_picture(f"login/consent{caption}.png", picture)
        return [tick(box, visible=shown), image(caption, f"login/consent{caption}.png", *picture.size, visible=shown)]

    def layout(shown):
        return screen(canvas("shade", skin=SHADE), window(
            "User agreement", "close",
            panel("terms", *(text_box(f"term{number}", f"{number}. {words}", touch=False, h=TERM_HEIGHT)
                             for number, words in enumerate(AGREEMENT, 1)), pad=14).grow(),
            row(*consent("checkbox0", "1", "I accept the terms", shown), space(8),
                *consent("checkbox1", "2", "I accept the use of my data", shown), space(),
                stack(button("button", "Accept", w=120, visible=False, **MAIN_BUTTON),
                      button("button1", "Accept", w=120, visible=shown, **DIM_BUTTON)), gap=4),
            w=660, h=390, pad=16))

    content.layout("denglu_ui/ui_yonghuxieyi.gui.xml", layout(False))
    content.layout("denglu_ui/ui_yonghuxieyi1.gui.xml", layout(True))


def security(content):
    def form(name, title, *members, action, marker=False):
        submit = button("button6", action, 18, w=200, h=46, **MAIN_BUTTON)
        warning = button("button7", skin=centred("login/warning.png"), w=40, h=40)
        content.layout(f"denglu_ui/ui_{name}.gui.xml", dialog(
            title, *members, space(h=2), row(space(40), submit, warning, justify=0.5) if marker else submit))

    def note(words):
        return label("", words, 14, art.MIST)

    content.ui_picture("login/warning.png", art.icon("!", art.ORANGE, 30, round_=True))
    content.layout("denglu_ui/ui_zhanghaoanquan.gui.xml", dialog("Account security", *(
        button(name, words, w=300, h=48) for name, words in (
            ("button3", "Change the password"), ("button0", "Bind a phone"), ("button1", "Unbind the phone"),
            ("button4", "Recover a lost password"))), w=380))
    form("xiugaimima", "Change the password", field(1, "Account name"), field(2, "Present password"),
         field(3, "New password"), field(4, "New password again", note(f"Use {RULE}."), visible=False),
         action="Change", marker=True)
    for name, title, action in (("zhanghaobangding", "Bind a phone", "Bind"),
                                ("jiechubangding", "Unbind the phone", "Unbind")):
        form(name + "1", title, field(1, "Account name"), field(2, "Password"), field(3, "Phone number"),
             action="Send me a code", marker=True)
        form(name + "2", title, note("Enter the code that we sent to your phone."), field(1, "Code"), action=action)
    form("zhaohuizhangmi", "Recover a lost password", note("Enter the phone that is bound to your account."),
         field(1, "Phone number"), action="Recover")


def build(content):
    registration(content)
    agreement(content)
    security(content)
    content.ui_picture("small_picture/a16.png", art.icon("✓", art.GREEN, 24, round_=True))
    content.texts(Text.WARNING, {
        132: "Please enter your password.", 133: "Please enter your password again.",
        134: "Please enter your account name.", 135: "The two passwords differ.",
        163: "Please enter the new password.", 164: "Please enter your phone number.", 165: "Please enter the code.",
        233: f"An account name has {RULE}.", 234: f"A password has {RULE}.", 235: f"The new password needs {RULE}.",
        236: "A phone number has 9 to 11 digits."})
