"""The rules by which the content builder refuses what the areas give."""
import sys
import unittest
import xml.etree.ElementTree as ET
from pathlib import Path

sys.dont_write_bytecode = True
sys.path.insert(0, str(Path(__file__).resolve().parents[3] / "sample" / "content"))
from builder import art, contrary, pipeline  # noqa: E402
from builder.content import Content, ContentError, Text  # noqa: E402
from builder.layout import button, canvas, label, row, screen, scroll  # noqa: E402


def area(**texts):
    content = Content()
    content.texts(Text.WARNING, {int(number.removeprefix("t")): words for number, words in texts.items()})
    return content.entries


class Texts(unittest.TestCase):
    def test_two_areas_may_give_one_text_the_same_words(self):
        same = area(t80="Your bag is full.")
        merged = pipeline.merge({"areas.bag": same, "areas.shop": same})
        self.assertEqual(merged[("text", Text.WARNING.value, 80)], "Your bag is full.")

    def test_two_areas_that_give_one_text_different_words_are_named(self):
        with self.assertRaises(ContentError) as raised:
            pipeline.merge({"areas.bag": area(t80="Your bag is full."), "areas.shop": area(t80="No room.")})
        self.assertEqual(str(raised.exception), 'areas.bag and areas.shop disagree on text 80 of txt/warning.txt: '
                                                '"Your bag is full." and "No room."')

    def test_one_area_may_not_give_one_text_twice_differently(self):
        content = Content()
        content.texts(Text.WARNING, {80: "Your bag is full."})
        with self.assertRaises(ContentError):
            content.texts(Text.WARNING, {80: "No room."})

    def test_a_text_is_one_line(self):
        with self.assertRaises(ContentError):
            Content().texts(Text.WARNING, {80: "Two\nlines"})


class Layouts(unittest.TestCase):
    def test_a_label_too_narrow_for_its_words_is_refused(self):
        with self.assertRaisesRegex(ContentError, 'too narrow for "A rather long caption"'):
            Content().layout("x/ui_x.gui.xml", screen(label("caption", "A rather long caption", w=40)))

    def test_a_row_too_small_for_its_members_is_refused(self):
        with self.assertRaisesRegex(ContentError, "wide but holds"):
            two_buttons = row(button("a", "Go", w=120), button("b", "Stop", w=120), w=200)
            Content().layout("x/ui_x.gui.xml", screen(two_buttons))


class ContraryLayouts(unittest.TestCase):
    def flipped(self, side):
        page = screen(canvas("totalcontainers", scroll("nrk", label("line", "A", visible=False), h=60),
                             button("go", "Go", visible=False)), touch=False)
        content = Content()
        content.layout("x/ui_x.gui.xml", page)
        (group, plain), = content.entries.values()
        files = contrary.files({"ui_edit/x/ui_x.gui.xml": (group, plain), "x/other.xml": (group, plain)}, side)
        self.assertEqual(files["x/other.xml"][1], plain, "only layouts are contrary")
        outer = ET.fromstring(files["ui_edit/x/ui_x.gui.xml"][1])
        return outer, {node.get("name"): node for node in outer.iter() if node.get("name")}

    def test_on_roots_canvases_and_panes_take_touches_panes_scroll_both_ways_and_the_hidden_show(self):
        _, kinds = self.flipped("on")
        for name in ("outerroot", "totalcontainers", "nrk"):
            self.assertEqual(kinds[name].get("enable"), "true", name)
        self.assertEqual((kinds["nrk"].get("EnableScrollH"), kinds["nrk"].get("EnableScrollV")), ("true", "true"))
        self.assertEqual((kinds["line"].get("visible"), kinds["go"].get("visible")), ("true", "true"))
        self.assertEqual(kinds["line"].get("enable"), "false", "a label is no container")
        self.assertEqual(kinds["go"].get("textFont").split(",")[0], "contrary-on")

    def test_off_nothing_but_the_controls_takes_touches_no_pane_scrolls_and_the_hidden_stay_hidden(self):
        _, kinds = self.flipped("off")
        for name in ("outerroot", "root", "totalcontainers", "nrk"):
            self.assertEqual(kinds[name].get("enable"), "false", name)
        self.assertEqual((kinds["nrk"].get("EnableScrollH"), kinds["nrk"].get("EnableScrollV")),
                         ("false", "false"))
        self.assertEqual((kinds["line"].get("visible"), kinds["go"].get("visible")), ("false", "false"))
        self.assertEqual(kinds["go"].get("enable"), "true", "a button is no container")
        self.assertEqual(kinds["go"].get("textFont").split(",")[0], "contrary-off")

    def test_the_main_root_is_a_larger_one_off_the_centre_above_the_samples_root_where_it_stood(self):
        for side in contrary.SIDES:
            outer, kinds = self.flipped(side)
            self.assertEqual(outer.get("name"), "outerroot")
            self.assertEqual(outer.get("uiAnchor"), "BOTTOM_RIGHT")
            self.assertEqual((outer.get("width"), outer.get("height")), ("840", "504"))
            inner = outer.find("childs")[0]
            self.assertIs(inner, kinds["root"])
            self.assertEqual((inner.get("x"), inner.get("y"), inner.get("width")), ("40", "24", "800"))
            self.assertEqual(inner.get("enable"), "false", "the sample's root is no root of the layout")


class Pictures(unittest.TestCase):
    def test_a_symbol_that_the_face_lacks_is_refused_rather_than_drawn_as_a_box(self):
        art.Canvas(48, 48).text(24, 24, "⚔ 12", 20)
        with self.assertRaisesRegex(ContentError, "bold face has no ✋ for"):
            art.Canvas(48, 48).text(24, 24, "a ✋", 20)
        with self.assertRaisesRegex(ContentError, "plain face has no ⚔"):
            art.Canvas(48, 48).text(24, 24, "⚔", 20, bold=False)


if __name__ == "__main__":
    unittest.main()
