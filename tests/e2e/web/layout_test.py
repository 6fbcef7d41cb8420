"""The page on a phone, a tablet, at 400 % zoom, with large text and spacing, in forced colours
and on paper: opened from file:// in headless Chromium with the network off."""
import base64
import os
import re
import subprocess
import sys
import tempfile
import unittest

from selenium.webdriver.support.ui import WebDriverWait

sys.path.insert(0, os.path.dirname(__file__))
sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "..", "support", "web"))
import chromium  # noqa: E402
import png_pixels  # noqa: E402
from page_test import TYPICAL, PageCase  # noqa: E402

TARGETS = ["LabeledEdit%d" % n for n in range(1, 9)] + ["Button1", "N1"]
CAPTIONS = "Array.from(document.querySelectorAll('label.label'))"
# Every text of the window whose box cuts it: its content wider or taller than its box.
CUT = """return Array.from(document.querySelectorAll(
    'label.label, #Label1, #Label2, button, .menuitem span, .boxtext'))
  .filter(e => e.getClientRects().length && (e.scrollWidth > e.clientWidth + 1 ||
                                              e.scrollHeight > e.clientHeight + 1))
  .map(e => e.id || e.textContent)"""
SIZE = "const r = arguments[0].getBoundingClientRect(); return [r.width, r.height];"
SPACING = """const style = document.createElement('style');
style.textContent = '* { line-height: 1.5 !important; letter-spacing: 0.12em !important; ' +
    'word-spacing: 0.16em !important; } p, div, label { margin-bottom: 2em; }';
document.head.append(style);"""


def luminance(colour):
    parts = [c / 255 for c in colour]
    parts = [c / 12.92 if c <= 0.03928 else ((c + 0.055) / 1.055) ** 2.4 for c in parts]
    return 0.2126 * parts[0] + 0.7152 * parts[1] + 0.0722 * parts[2]


def contrast(first, second):
    light, dark = sorted((luminance(first), luminance(second)), reverse=True)
    return (light + 0.05) / (dark + 0.05)


def css_colour(text):
    return tuple(int(part) for part in re.findall(r"\d+", text)[:3])


class Device(PageCase):
    """The page in a viewport of WIDTH x HEIGHT, with touch if TOUCH."""
    WIDTH, HEIGHT, TOUCH = 390, 844, True

    def setUp(self):
        self.emulate()
        super().setUp()

    def emulate(self):
        self.driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {
            "width": self.WIDTH, "height": self.HEIGHT, "deviceScaleFactor": 1,
            "mobile": self.TOUCH})
        self.driver.execute_cdp_cmd("Emulation.setTouchEmulationEnabled",
                                    {"enabled": self.TOUCH, "maxTouchPoints": 5})

    def element(self, element_id):
        return self.script("return document.getElementById(arguments[0])", element_id)

    def size(self, element_id):
        return self.script(SIZE, self.element(element_id))

    def font(self, element):
        return float(self.script("return getComputedStyle(arguments[0]).fontSize", element)[:-2])

    def no_sideways_scroll(self):
        self.assertLessEqual(self.script("return document.documentElement.scrollWidth"),
                             self.WIDTH)

    def tap(self, element_id):
        self.script("arguments[0].scrollIntoView({block: 'center'})", self.element(element_id))
        x, y = self.script("const r = arguments[0].getBoundingClientRect(); "
                           "return [r.x + r.width / 2, r.y + r.height / 2]",
                           self.element(element_id))
        for kind in ("touchStart", "touchEnd"):
            points = [{"x": x, "y": y}] if kind == "touchStart" else []
            self.driver.execute_cdp_cmd("Input.dispatchTouchEvent",
                                        {"type": kind, "touchPoints": points})

    def in_view(self, element_id):
        return self.script("const r = arguments[0].getBoundingClientRect(); return r.left >= 0 "
                           "&& r.top >= 0 && r.right <= innerWidth && r.bottom <= innerHeight",
                           self.element(element_id))

    def check_targets_and_texts(self):
        for target in TARGETS:
            width, height = self.size(target)
            self.assertGreaterEqual(min(width, height), 44, target)
        for field in range(1, 9):
            self.assertGreaterEqual(self.font(self.element(f"LabeledEdit{field}")), 16)
        for caption in self.script(f"return {CAPTIONS}"):
            self.assertGreaterEqual(self.font(caption), 14)
        self.tap("N1")
        for item in ("N2", "N3", "N4"):
            self.assertGreaterEqual(min(self.size(item)), 44, item)
        self.tap("N1")
        self.tap("LabeledEdit4")
        self.assertGreaterEqual(min(self.size("box-ok")), 44)
        self.assertEqual(self.script(CUT), [])
        self.no_sideways_scroll()


class PhoneTest(Device):
    def test_targets_and_texts_have_their_sizes(self):
        self.check_targets_and_texts()

    def test_the_typical_leukogram_by_taps_shows_its_index_in_view(self):
        for field, text in enumerate(TYPICAL, 1):
            self.tap(f"LabeledEdit{field}")
            self.driver.execute_cdp_cmd("Input.insertText", {"text": text})
        self.tap("Button1")
        self.assertEqual(self.text("Label1"),
                         "Индекс Каль-Калифа равен  0,9 при норме 0,3-1,5 усл.ед.")
        self.assertTrue(self.in_view("Label1"))

    def test_the_guide_fits_the_phone(self):
        self.tap("N1")
        self.tap("N3")
        WebDriverWait(self.driver, chromium.COMMAND_TIMEOUT).until(
            lambda driver: len(driver.window_handles) == 2)
        page = self.driver.current_window_handle
        self.driver.switch_to.window(self.driver.window_handles[1])
        try:
            # The phone's screen for the guide's tab too: without a viewport of its own it is
            # laid out 980 px wide.
            self.emulate()
            WebDriverWait(self.driver, chromium.COMMAND_TIMEOUT).until(
                lambda driver: "iPhone" in self.script(
                    "return document.body ? document.body.textContent : ''"))
            self.assertEqual(self.script("return innerWidth"), self.WIDTH)
            self.no_sideways_scroll()
        finally:
            self.driver.close()
            self.driver.switch_to.window(page)

    def test_texts_reach_four_and_a_half_to_one(self):
        for text in SEVERE_AND_THE_REST:
            self.enter_and_calculate(text)
        pairs = self.script("""return Array.from(document.querySelectorAll(
            'label.label, #Label1, #Label2, input, button:not([hidden]), .menutitle, .menuitem'),
            e => {
              let b = e, back = 'rgba(0, 0, 0, 0)';
              for (; b && back === 'rgba(0, 0, 0, 0)'; b = b.parentElement)
                back = getComputedStyle(b).backgroundColor;
              return [e.id || e.textContent, getComputedStyle(e).color, back];
            })""")
        for name, colour, background in pairs:
            self.assertGreaterEqual(contrast(css_colour(colour), css_colour(background)), 4.5,
                                    name)

    def enter_and_calculate(self, texts):
        for field, text in enumerate(texts, 1):
            self.tap(f"LabeledEdit{field}")
            self.driver.execute_cdp_cmd("Input.insertText", {"text": text})
        self.tap("Button1")


SEVERE_AND_THE_REST = [["40", "30", "8", "4", "2", "2", "12", "2"]]


class TabletTest(Device):
    WIDTH, HEIGHT = 768, 1024

    def test_targets_and_texts_have_their_sizes(self):
        self.check_targets_and_texts()


class NarrowTest(Device):
    """400 % zoom of a 1280 px screen: 320 CSS px, a mouse."""
    WIDTH, HEIGHT, TOUCH = 320, 256, False

    def test_nothing_scrolls_sideways_and_the_index_shows_whole(self):
        self.enter_leukogram(["40", "30", "8", "4", "2", "2", "12", "2"])
        self.keys("\ue007")
        self.assertIn("ВЫРАЖЕННАЯ ИНТОКСИКАЦИЯ", self.text("Label1"))
        self.no_sideways_scroll()
        self.assertEqual(self.script(CUT), [])
        self.assertLessEqual(self.script("return arguments[0].getBoundingClientRect().right",
                                         self.element("Label1")), self.WIDTH)

    def test_text_spacing_and_a_doubled_font_cut_nothing(self):
        self.script(SPACING + "document.documentElement.style.fontSize = '200%';")
        self.enter_leukogram(["60", "5", "1", "0", "0", "5", "25", "2"])
        self.keys("\ue007")
        self.assertIn("98", self.text("Label2"))
        self.assertEqual(self.script(CUT), [])
        self.no_sideways_scroll()


class LargeTextTest(Device):
    """The browser's smallest font set to 32 px, twice its 16: on the phone and at 320 CSS px
    every text wraps whole."""
    SETTINGS = {"webkit.webprefs.minimum_font_size": 32,
                "webkit.webprefs.minimum_logical_font_size": 32}

    def test_nothing_is_cut_on_the_phone_or_at_320_px(self):
        for width, touch in ((390, True), (320, False)):
            self.WIDTH, self.TOUCH = width, touch
            self.emulate()
            self.driver.refresh()
            self.wait_until_ready()
            self.assertGreaterEqual(self.font(self.script(f"return {CAPTIONS}[0]")), 32)
            self.enter_leukogram(["60", "5", "1", "0", "0", "5", "25", "2"])
            self.keys("\ue007")
            self.assertIn("98", self.text("Label2"))
            self.assertEqual(self.script(CUT), [], f"{width} px")
            self.no_sideways_scroll()


class ForcedColoursTest(Device):
    """The open menu in forced colours, from a screenshot: each text's glyphs stand out."""
    WIDTH, HEIGHT, TOUCH = 800, 600, False

    def test_the_open_menu_is_readable(self):
        for width in (800, 390):
            self.driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {
                "width": width, "height": 844, "deviceScaleFactor": 1, "mobile": False})
            self.driver.execute_cdp_cmd("Emulation.setEmulatedMedia", {
                "features": [{"name": "forced-colors", "value": "active"}]})
            self.driver.refresh()
            self.wait_until_ready()
            self.tap("N1")
            self.assertEqual(self.active(), "N2")
            shot = self.driver.execute_cdp_cmd("Page.captureScreenshot", {"format": "png"})
            _, _, rows = png_pixels.pixels(base64.b64decode(shot["data"]))
            for element_id in ("N1", "N2", "N3", "LabeledEdit1"):
                with self.subTest(width=width, element=element_id):
                    self.assertTrue(self.readable(rows, element_id))
            self.assertTrue(self.whole_border(rows, "LabeledEdit8"))
            # A box, its title, text and OK.
            self.tap("N1")
            self.tap("LabeledEdit3")
            shot = self.driver.execute_cdp_cmd("Page.captureScreenshot", {"format": "png"})
            _, _, rows = png_pixels.pixels(base64.b64decode(shot["data"]))
            for element_id in ("box-title", "box-text", "box-ok"):
                with self.subTest(width=width, element=element_id):
                    self.assertTrue(self.readable(rows, element_id))
        self.driver.execute_cdp_cmd("Emulation.setEmulatedMedia", {"features": []})

    def text_box(self, element_id):
        return self.script("""const e = document.getElementById(arguments[0]);
            const range = document.createRange(); range.selectNodeContents(e);
            const r = e.tagName === 'INPUT' ? e.labels[0].getBoundingClientRect()
                                            : range.getBoundingClientRect();
            return [r.left, r.top, r.right, r.bottom].map(Math.round)""", element_id)

    def readable(self, rows, element_id):
        """Some of the text's box, but not most, differs from its commonest colour by 4.5:1."""
        left, top, right, bottom = self.text_box(element_id)
        box = [rows[y][x] for y in range(top, bottom) for x in range(left, right)]
        ground = max(set(box), key=box.count)
        ink = sum(1 for colour in box if contrast(colour, ground) >= 4.5)
        return 0.03 < ink / len(box) < 0.6

    def whole_border(self, rows, element_id):
        """Each of the field's four edges is drawn, standing out from the page around it."""
        left, top, right, bottom = self.script(
            "const r = arguments[0].getBoundingClientRect(); "
            "return [r.left, r.top, r.right - 1, r.bottom - 1].map(Math.round)",
            self.element(element_id))
        outside = rows[top - 3][left - 3]
        middle_x, middle_y = (left + right) // 2, (top + bottom) // 2
        edges = [rows[top][middle_x], rows[bottom][middle_x], rows[middle_y][left],
                 rows[middle_y][right]]
        return all(contrast(edge, outside) >= 3 for edge in edges)


class PrintTest(PageCase):
    """The page printed to PDF and read back as text."""

    def test_the_printout_holds_the_shares_the_results_the_date_and_the_version(self):
        self.enter_leukogram(["60", "5", "1", "0", "0", "5", "25", "2"])
        self.keys("\ue007")
        pdf = self.driver.execute_cdp_cmd("Page.printToPDF", {})
        with tempfile.TemporaryDirectory() as folder:
            path = os.path.join(folder, "page.pdf")
            with open(path, "wb") as out:
                out.write(base64.b64decode(pdf["data"]))
            text = subprocess.run(["pdftotext", "-layout", path, "-"], capture_output=True,
                                  text=True, check=True, timeout=60).stdout
        words = " ".join(text.split())
        for caption, share in zip(["сегментоядерные", "палочкоядерные", "юные", "миелоциты",
                                   "плазмоциты", "моноциты", "лимфоциты", "эозинофилы"],
                                  ["60", "5", "1", "0", "0", "5", "25", "2"]):
            self.assertRegex(words, caption + " " + share + r"\b")
        self.assertIn("Индекс Каль-Калифа равен 0,8 при норме 0,3-1,5 усл.ед.", words)
        self.assertIn("сумма процентов не может быть равна 98 ! проверьте правильность "
                      "введенных данных!", words)
        self.assertRegex(words, r"Напечатано \d\d\.\d\d\.\d{4} \d\d:\d\d")
        self.assertIn("Расчет индекса интоксикации Каль-Калифа, версия ", words)
        for absent in ("Меню", "очистить", "расчет", "База данных"):
            self.assertNotIn(absent, words)


if __name__ == "__main__":
    unittest.main(verbosity=2)
