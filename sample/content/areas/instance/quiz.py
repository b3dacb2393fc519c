"""The quiz screen that the activity quiz and the guild dungeon's sacrifice quiz share: a question, four
options, the marks of the chosen and the right one, the countdown, the tallies of the activity quiz and the
progress row of the sacrifice."""
from builder import art, sound
from builder.content import Text
from builder.editor import flipbook
from builder.layout import *

LETTERS = "abcd"
LINE = (360, 40)
MARK = 36
PICTURES = "big_picture/dati"


def option_layout(letter):
    return stack(button("dati", letter.upper(), w=48, h=38).at(0, 1), w=48, h=LINE[1])


def option_line(number, letter):
    marks = row(image("efgh"[number], f"{PICTURES}/chosen.png", MARK, MARK, visible=False),
                image(f"zhengque{number}", f"{PICTURES}/right.png", MARK, MARK, visible=False), gap=4)
    return row(marks, canvas(f"neirong{number}", w=LINE[0], h=LINE[1]), gap=6)


def tallies():
    lines = (("bentijingyan", "Experience a right answer"), ("leijijingyan", "Experience so far"),
             ("daduitishu", "Right answers"), ("shengyutishu", "Questions after this"))
    return canvas("tongji", *(row(label("", words, 14, art.MIST, w=170), label(name, "0", 14, art.GOLD, w=60))
                              for name, words in lines), w=240, h=120, gap=4)


def progress():
    cell = canvas("jdt1", image("t2", f"{PICTURES}/lit.png", 28, 12).at(4, 4), w=36, h=20, skin=SLOT,
                  visible=False)
    return canvas("xjjdk", cell.at(0, 2), w=500, h=24, visible=False)


def quiz_layout():
    # The title line names the quiz that the screen shows: the activity's or the guild sacrifice's.
    titles = stack(label("dabiaoti", "Activity quiz", 20, art.GOLD, "C_C", w=300, h=36),
                   label("dabiaoti1", "Guild sacrifice", 20, art.GOLD, "C_C", w=300, h=36, visible=False),
                   w=300, h=36)
    title_line = row(space(36), space().grow(), titles, space().grow(), close_button("close"))
    heading = row(image("umn1", f"{PICTURES}/quiz.png", 30, 30), space().grow(),
                  label("", "Seconds", 14, art.MIST, w=70), canvas("daojishi", w=50, h=30))
    question = row(canvas("tihao", w=40, h=56), canvas("timu", w=640, h=56), gap=6)
    answers = canvas("dakuang", *(nested(letter, f"dati/ui_dati_{letter}.gui.xml", 48, LINE[1])
                                  for letter in LETTERS), w=48, h=4 * LINE[1] + 3 * 6, gap=6)
    lines = column(*(option_line(number, letter) for number, letter in enumerate(LETTERS)), gap=6)
    side = column(canvas("zhuangtai", w=160, h=110), tallies(), gap=6)
    body = row(answers, lines, side, gap=8, align=0)
    foot = row(image("jdbt", f"{PICTURES}/progress.png", 90, 24, visible=False), progress(), gap=8)
    return screen(canvas("window", title_line, heading, question, body, foot, w=780, h=460, fills=False,
                         skin=WINDOW, pad=12, gap=8))


# The effect's disc grows, then stands with its word under it long enough to be read: 0.05 s a frame.
GROWING = (48, 64, 80, 96)
HELD_FRAMES = 36


def result_frames(symbol, words, colour):
    def frame(size, shown):
        canvas = art.Canvas(150, 130).paste(art.icon(symbol, colour, size, round_=True), 75 - size / 2, 50 - size / 2)
        return (canvas.text(75, 115, words, 20, colour, art.NIGHT) if shown else canvas).picture()
    return [frame(size, False) for size in GROWING] + [frame(GROWING[-1], True)] * HELD_FRAMES


def build(content):
    for letter in LETTERS:
        content.layout(f"dati/ui_dati_{letter}.gui.xml", option_layout(letter))
    content.layout("dati/ui_dati.gui.xml", quiz_layout())
    content.ui_picture(f"{PICTURES}/chosen.png", art.icon("●", art.BLUE, MARK, round_=True))
    content.ui_picture(f"{PICTURES}/right.png", art.icon("✔", art.GREEN, MARK, round_=True))
    content.ui_picture(f"{PICTURES}/lit.png", art.gradient(28, 12, art.GOLD, art.ORANGE))
    content.ui_picture(f"{PICTURES}/quiz.png", art.icon("?", art.GOLD, 30, round_=True))
    content.ui_picture(f"{PICTURES}/progress.png", art.caption("Progress", 16, art.GOLD))
    # Animations: right, wrong, missed.
    content.resource("uieffect/uieffect_000003/output/uieffect.xml",
                     flipbook("000003", result_frames("✔", "Right!", art.GREEN), result_frames("✘", "Wrong", art.RED),
                              result_frames("…", "Time is up", art.MIST)))
    # The countdown: "GO" and the seconds 1 to 3.
    content.atlas("game_1", {4: art.caption("GO", 40, art.GREEN), 12: art.caption("1", 48, art.GOLD),
                             13: art.caption("2", 48, art.GOLD), 14: art.caption("3", 48, art.GOLD)})
    content.texts(Text.WARNING, {153: "Leave the quiz now? The questions left count as missed."})
    content.file("res://sound/ogg/right_answer.mp3", sound.tune("C5 E5 G5", 0.08))
