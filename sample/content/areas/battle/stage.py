"""The opening stage that is played without a server: its configuration, texts, portraits, the dialog box and the
teaching hand. Its skills use the looks of areas/battle/skills.py, the arrow is that of areas/world/players.py,
it is played on the field of areas/world/maps.py, and the guide script of its lessons is in
areas/guide/scripts.py."""

from builder import art
from builder.content import Text
from builder.editor import flipbook

BIG = "big_picture/"
PORTRAITS = {2: ("#6d4f8f", "#d9b25f", "#2a2038"), 3: ("#5b7f3a", "#c98f3a", "#5b3a26")}  # Robe, trim, hair.
GENDERS, NATIONS, PROFESSIONS = (0, 1), (1, 2), (1, 2)
HERO_COLOURS = {1: "#3f7fc9", 2: "#c9473f"}

TEXTS = {
    1: "Windmere",
    10: "Ash Ghoul", 11: "Ghoul King", 20: "Old Brann",
    100: "Long ago the barrow kings slept beneath these fields.",
    101: "Tonight their servants have woken.",
    110: "Stranger! The dead are walking out of the barrows.",
    111: "Then I shall send them back to sleep.",
    112: "Walk to me, and mind the road.",
    113: "There, a ghoul! Strike it down.",
    114: "Their king comes. Gather the souls of the fallen.",
    115: "Your soul power is full. Unleash it!",
    120: "The fields are quiet again.",
    121: "But the barrows are many, and your road is long.",
}

SKILLS = """
<slash name="Slash" lv="1" icon="1" type="0" range="2" ct="1" se0="8001" se1="8001" min="40" max="60"
       anim="8010" sound="8001"/>
<flame name="Flame" lv="1" icon="3" type="0" range="8" cet="10" cee0="8003" cee1="8003" fe0="8001" fe1="8020"
       ct="4" mp="15" ctype="1" min="90" max="120" anim="8011" sound="8002"/>
<frost name="Frost Ring" lv="1" icon="4" type="4" range="0" w="5" h="5" ct="8" mp="20" se0="8005" se1="8014"
       ctype="1" min="40" max="60" anim="8012" sound="8003"><e type="1" maxtime="30" time="10" anim="8007"/></frost>
<mend name="Mend" lv="1" icon="5" type="2" ct="10" mp="10" se0="8004" se1="8015" ctype="1">
  <e type="4" maxtime="0" time="0" anim="0"/></mend>
<storm name="Soul Storm" lv="1" icon="8" type="4" range="0" w="9" h="9" ct="2" se0="8006" se1="8017" ctype="1"
       min="250" max="320" anim="8013" sound="8006" power="100"/>
"""

PROFESSION = """<p{index} anim="1" type="1" pro="{pro}" lv="5" hp="600" mp="200" speed="160" wspeed="100" hr="12"
  mr="6" rt="3"><pg name="slash"/><skill><s name="flame"/><s name="frost"/><s name="mend"/></skill>
  <soul name="storm"/></p{index}>"""

GUIDE = """
<blackscreen/>
<binfo><l id="100"/><l id="101"/></binfo>
<camera id="-1" x="900" y="-1" speed="12"/>
<dialog><l id="110" dir="1" icon="2"/><l id="111" dir="0"/><l id="112" dir="1" icon="3"/></dialog>
<restorecamera/>
<closeblackscreen/>
<removehorse/>
<touchwheelteach/>
<moveto><a x="9" y="20" w="3" h="5"/></moveto>
<automove id="0" x="11" y="22" dir="3"/>
<monster move="0"><e id="1" x="15" y="22" dir="1" reborn="0" patrol="1" anim="8016" sound="8004"/></monster>
<dialog><l id="113" dir="1" icon="3"/></dialog>
<arrow d="3" time="3" id="1"/>
<attackteach/>
<monstermove/>
<attackmonster id="1"/>
<removearrow/>
<monster move="1"><e id="2" x="17" y="24" dir="1" patrol="1"/><e id="3" x="20" y="22" dir="1" patrol="1"
  anim="8017" sound="8005"/></monster>
<skill type="1" useid="3"/>
<camera id="3" speed="10"/>
<skill type="2" time="1"/>
<restorecamera/>
<dialog><l id="114" dir="1" icon="3"/></dialog>
<unlocksoulskill/>
<usesoulteach/>
<dialog><l id="115" dir="1" icon="3"/></dialog>
<attackmonster id="3"/>
<skill type="3" time="1" id="008013" name="g2d/effect/effect_008013/output/effect.bin"><p x="560" y="700"/>
  <p x="660" y="740"/></skill>
<skill type="4" time="1" useid="-1" id="8015"/>
<removemonster id="2"/>
<automove id="0" x="14" y="22" dir="3" end="1"/>
<wait time="1"/>
<blackscreen/>
<binfo><l id="120"/><l id="121"/></binfo>
<over speed="15"/>
"""

CONFIG = f"""<single>
<user><gen><c c="0"/><c c="1"/></gen><nation><c c="1"/><c c="2"/></nation><pro><c c="0"/></pro>
  <horse><n1 horse="1" hoffest="0"/><n2 horse="1" hoffest="0"/></horse></user>
<map x="6" y="22" dir="3" id="2" sound="2" name="1" cx="200" cy="704"/>
<md><ghoul name="10" lv="3" pic="2004" ani="2004" speed="64" hp="150" mp="0" shadow="10" pr="2" ar="4" atr="1"
  at="2" power="50" amin="4" amax="9"/>
<king name="11" lv="8" pic="2006" ani="2006" speed="56" hp="600" mp="100" shadow="12" pr="2" ar="6" atr="2"
  at="3" power="60" boss="1" amin="10" amax="18"/></md>
<mlist><m id="1" type="1"/><m id="2" type="1"/><m id="3" type="2"><s name="crush"/></m></mlist>
<nlist><n id="7" x="12" y="20" pic="1003" anim="1003" shadow="10" name="20"/></nlist>
<mskilllist><crush min="12" max="20" range="2" ct="6" cet="0" se="8016" anim="8011" mp="20" sound="8002"/>
</mskilllist>
<guide>{GUIDE}</guide>
<procfg>{"".join(PROFESSION.format(index=pro - 1, pro=pro) for pro in PROFESSIONS)}</procfg>
<skilllist>{SKILLS}</skilllist>
</single>
"""


def bust(robe, trim, hair, skin="#f0c8a0", width=120, height=150):
    """Head and shoulders, standing on the lower edge."""
    canvas = art.Canvas(width, height)
    canvas.box(14, 92, width - 28, height - 92, robe, art.darker(robe, 0.3), 26, 2)
    canvas.box(width / 2 - 14, 92, 28, height - 92, trim)
    canvas.oval(width / 2, 64, 30, 34, skin, art.darker(skin, 0.3), 2)
    canvas.oval(width / 2, 40, 32, 18, hair)
    canvas.oval(width / 2 - 11, 66, 3, 4, art.NIGHT).oval(width / 2 + 11, 66, 3, 4, art.NIGHT)
    return canvas.picture()


def finger():
    frames = []
    for phase in range(10):
        canvas = art.Canvas(80, 80)
        canvas.oval(40, 40, 8 + 3 * phase, edge=art.rgba(art.WHITE, 1 - phase / 10), thickness=3)
        canvas.oval(40, 40, 9, 9, art.rgba(art.WHITE, 0.8))
        frames.append(canvas.picture())
    return frames


def hand():
    canvas = art.Canvas(48, 64)
    canvas.box(14, 0, 14, 36, "#f0c8a0", "#a07050", 7, 2)
    canvas.box(6, 26, 36, 36, "#f0c8a0", "#a07050", 12, 2)
    return canvas.picture()


def build(content):
    content.file("new_player/singleconfig.xml", CONFIG)
    content.texts(Text.SINGLE, TEXTS)

    content.ui_picture(BIG + "djdh.png", art.plate(560, 120, art.rgba(art.NIGHT, 0.88), art.GOLD, 10, 2))
    for number, colours in PORTRAITS.items():
        content.ui_picture(BIG + f"djdh{number}.png", bust(*colours))
    for gender in GENDERS:
        for nation in NATIONS:
            for profession in PROFESSIONS:
                hair = ("#5b3a26", "#a5522d")[gender]
                content.ui_picture(BIG + f"dialog/djdh{gender}{nation}_{profession}.png",
                                   bust(HERO_COLOURS[nation], art.GOLD, hair))
    content.ui_picture(BIG + "hand.png", hand())
    content.resource("uieffect/shouzi/shouzhi.xml", flipbook("gif", finger()))
