"""The built page end to end: opened from file:// in headless Chromium with the network off,
driven by real key events, read back from its elements."""
import json
import os
import sys
import time
import unittest

from selenium.common.exceptions import StaleElementReferenceException
from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys
from selenium.webdriver.support.ui import WebDriverWait

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "..", "support", "web"))
import chromium  # noqa: E402

PAGE = os.environ["TAMREL_PAGE"]
TYPICAL = ["65", "4", "1", "0", "0", "6", "22", "2"]
SEVERE = ["40", "30", "8", "4", "2", "2", "12", "2"]
FIELD_ERROR = "введите правильные значения!"

# Before any script of the page runs: counts the error tones the page starts, and notes when
# the program is ready (the keys typed before are then handed to it).
WATCH = """
document.addEventListener('tamrelready', function() { window.tamrelReady = true; });
window.tamrelTones = 0;
const start = OscillatorNode.prototype.start;
OscillatorNode.prototype.start = function() { window.tamrelTones++; return start.apply(this, arguments); };
"""


class PageCase(unittest.TestCase):
    """One browser in LANGUAGE for a class's tests; each test opens the page afresh and, at its
    end, finds that no request left the page and the page logged no problem."""
    LANGUAGE = "ru-RU"
    PAGE = PAGE
    SETTINGS = None

    @classmethod
    def setUpClass(cls):
        cls.context = chromium.browser(cls.LANGUAGE, cls.SETTINGS)
        cls.driver = cls.context.__enter__()
        cls.driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument",
                                   {"source": WATCH})

    @classmethod
    def tearDownClass(cls):
        cls.context.__exit__(None, None, None)

    def setUp(self):
        self.driver.get("file://" + os.path.abspath(self.PAGE))
        self.wait_until_ready()

    def wait_until_ready(self):
        WebDriverWait(self.driver, chromium.COMMAND_TIMEOUT).until(
            lambda driver: self.script("return window.tamrelReady === true"))

    def tearDown(self):
        # The page's requests and those of the guide's tab (a blob: of the page's own): the
        # page itself is all they may load.
        events = [json.loads(entry["message"])["message"]
                  for entry in self.driver.get_log("performance")]
        page = "file://" + os.path.abspath(self.PAGE)
        urls = [event["params"]["request"]["url"] for event in events
                if event["method"] == "Network.requestWillBeSent"
                and (event["params"].get("documentURL") == page
                     or event["params"].get("documentURL", "").startswith("blob:"))]
        self.assertEqual([url for url in urls if url != page and not url.startswith("blob:")],
                         [], "requests left the page")
        problems = [entry["message"] for entry in self.driver.get_log("browser")
                    if entry["level"] in ("SEVERE", "WARNING")]
        self.assertEqual(problems, [])

    def script(self, code, *arguments):
        return self.driver.execute_script(code, *arguments)

    def active(self):
        return self.script("return document.activeElement && document.activeElement.id")

    def text(self, element_id):
        return self.script("return document.getElementById(arguments[0]).textContent", element_id)

    def colour(self, element_id):
        return self.script("return getComputedStyle(document.getElementById(arguments[0])).color",
                           element_id)

    def keys(self, *keys):
        actions = ActionChains(self.driver)
        for key in keys:
            actions.send_keys(key)
        actions.perform()

    def chord(self, modifier, key):
        ActionChains(self.driver).key_down(modifier).send_keys(key).key_up(modifier).perform()

    def enter_leukogram(self, texts):
        for text in texts:
            self.keys(text, Keys.ENTER)

    def boxes(self):
        return self.script("return document.querySelectorAll('dialog[open]').length")

    def close_box(self, key=Keys.ENTER):
        """The open box's text, after checking its contract, closed by `key`."""
        box = self.driver.find_element(By.CSS_SELECTOR, "dialog[open]")
        self.assertEqual(box.get_attribute("role"), "alertdialog")
        self.assertEqual(self.text(box.get_attribute("aria-labelledby")), "tamrel")
        text = self.text(box.get_attribute("aria-describedby"))
        self.assertEqual(self.active(), "box-ok")
        self.assertEqual(self.script("return document.querySelectorAll('dialog[open] button').length"), 1)
        self.keys(key)
        WebDriverWait(self.driver, chromium.COMMAND_TIMEOUT).until(lambda driver: self.gone(box))
        return text

    def gone(self, element):
        try:
            return not self.script("return arguments[0].isConnected", element)
        except StaleElementReferenceException:
            return True



class PageTest(PageCase):
    def test_the_window_as_designed(self):
        self.assertEqual(self.driver.title, "Расчет индекса интоксикации Каль-Калифа")
        places = self.script("""
            const place = id => { const box = document.getElementById(id).getBoundingClientRect();
                                  return [box.width, box.height]; };
            return ['Panel1', 'Panel2', 'Label1', 'Label2', 'LabeledEdit1', 'LabeledEdit2',
                    'Button1'].map(place);""")
        self.assertEqual(places, [[447, 185], [447, 71], [209, 153], [209, 49], [51, 24],
                                  [50, 24], [433, 58]])
        for field in range(1, 9):
            labels = self.script(
                "return Array.from(document.getElementById(arguments[0]).labels, l => l.textContent)",
                f"LabeledEdit{field}")
            self.assertEqual(len(labels), 1)
        self.assertEqual(self.script("return document.getElementById('Button2').offsetParent"), None)
        self.assertEqual(self.script("return document.getElementById('Button1').tagName"), "BUTTON")
        self.assertEqual(self.script("return ['Label1', 'Label2'].map(id => "
                                     "document.getElementById(id).getAttribute('aria-live'))"),
                         ["polite", "polite"])
        self.assertEqual(self.colour("Label1"), "rgb(0, 0, 128)")
        self.assertEqual(self.text("Label2"), "в норме сегментоядерных 65-67%")
        self.assertEqual(self.text("N1").strip(), "Меню")

    def test_typical_leukogram(self):
        self.enter_leukogram(TYPICAL)
        self.assertEqual(self.active(), "Button1")
        self.assertEqual(self.text("Label2"), "")
        self.keys(Keys.ENTER)
        self.assertEqual(self.text("Label1"),
                         "Индекс Каль-Калифа равен  0,9 при норме 0,3-1,5 усл.ед.")
        self.assertEqual(self.colour("Label1"), "rgb(0, 0, 128)")
        self.assertEqual(self.active(), "Button2")
        self.assertEqual(self.script("return window.tamrelTones"), 0)
        # Clear, from the keyboard too.
        self.keys(Keys.ENTER)
        self.assertEqual(self.active(), "LabeledEdit1")
        self.assertEqual(self.text("Label2"), "в норме сегментоядерных 65-67%")
        self.assertTrue(self.text("Label1").startswith("Введите в окошки"))

    def test_severe_leukogram_in_red_with_the_tone(self):
        self.enter_leukogram(SEVERE)
        self.keys(Keys.ENTER)
        self.assertEqual(self.text("Label1"),
                         "Индекс Каль-Калифа равен 10,0 АХТУНГ ! ВЫРАЖЕННАЯ ИНТОКСИКАЦИЯ!!!")
        self.assertEqual(self.colour("Label1"), "rgb(255, 0, 0)")
        self.assertEqual(self.script("return window.tamrelTones"), 1)

    def test_a_double_click_selects_a_number_whole_and_a_word_as_a_word(self):
        self.enter_leukogram(TYPICAL)
        self.keys(Keys.ENTER)
        line = self.text("Label1")
        for clicked, selected in (("9 при", "0,9"), (",3-", "0,3"), ("декс", "Индекс")):
            with self.subTest(selected=selected):
                # The middle of the clicked character, as the page lays it out.
                x, y = self.script("""
                    const text = document.getElementById('Label1').firstChild;
                    const range = document.createRange();
                    range.setStart(text, arguments[0]);
                    range.setEnd(text, arguments[0] + 1);
                    const box = range.getBoundingClientRect();
                    return [box.left + box.width / 2, box.top + box.height / 2];""",
                                   line.index(clicked))
                for count in (1, 2):
                    for kind in ("mousePressed", "mouseReleased"):
                        self.driver.execute_cdp_cmd("Input.dispatchMouseEvent", {
                            "type": kind, "x": x, "y": y, "button": "left",
                            "clickCount": count})
                self.assertEqual(self.script("return window.getSelection().toString()"),
                                 selected)

    def test_keystroke_filter(self):
        # A full stop becomes the comma; letters and Ctrl+V type nothing.
        self.keys("6", "5", ".", "5", "x", "ы")
        self.chord(Keys.CONTROL, "v")
        self.assertEqual(self.script("return document.getElementById('LabeledEdit1').value"), "65,5")
        self.keys(Keys.BACKSPACE)
        self.assertEqual(self.script("return document.getElementById('LabeledEdit1').value"), "65,")

    def value(self, field=1):
        return self.script("return document.getElementById(arguments[0]).value",
                           f"LabeledEdit{field}")

    def test_an_on_screen_keyboard_is_filtered_like_keys(self):
        # Text inserted with no key events, at once or composed, then the keyboard's Enter.
        self.driver.execute_cdp_cmd("Input.insertText", {"text": "6a5"})
        self.assertEqual(self.value(), "65")
        self.driver.execute_cdp_cmd("Input.dispatchKeyEvent", {
            "type": "keyDown", "key": "Enter", "code": "Enter", "windowsVirtualKeyCode": 13,
            "text": "\r"})
        self.driver.execute_cdp_cmd("Input.dispatchKeyEvent", {
            "type": "keyUp", "key": "Enter", "code": "Enter", "windowsVirtualKeyCode": 13})
        self.assertEqual(self.active(), "LabeledEdit2")
        self.driver.execute_cdp_cmd("Input.insertText", {"text": "4.6"})
        self.assertEqual(self.value(2), "4,6")
        self.driver.execute_cdp_cmd("Input.imeSetComposition",
                                    {"text": "1.ж", "selectionStart": 3, "selectionEnd": 3})
        self.driver.execute_cdp_cmd("Input.insertText", {"text": "1.ж"})
        self.assertEqual(self.value(2), "4,61,")
        fields = self.script("return Array.from(document.querySelectorAll('input'), f => "
                             "[f.inputMode, f.getAttribute('autocapitalize'), "
                             "f.getAttribute('autocorrect'), f.spellcheck, f.enterKeyHint])")
        self.assertEqual(fields, [["decimal", "off", "off", False, "next"]] * 8)

    def test_a_pasted_nul_makes_the_field_unreadable(self):
        self.driver.execute_cdp_cmd("Browser.grantPermissions", {
            "permissions": ["clipboardReadWrite", "clipboardSanitizedWrite"]})
        self.driver.execute_async_script(
            "navigator.clipboard.writeText('65\\u00000').then(arguments[0])")
        self.chord(Keys.SHIFT, Keys.INSERT)
        self.assertEqual(self.value(), "65\x000")
        self.keys(Keys.ENTER)
        self.assertEqual(self.close_box(), FIELD_ERROR)
        self.assertEqual(self.active(), "LabeledEdit1")

    def test_chain_of_boxes_back_to_the_first_field_at_fault(self):
        # Entering field 4 with fields 1 to 3 empty: one box for each field on the way back.
        self.driver.find_element(By.ID, "LabeledEdit4").click()
        texts = []
        while self.boxes():
            texts.append(self.close_box(Keys.ENTER if len(texts) % 2 == 0 else Keys.ESCAPE))
        self.assertEqual(texts, [FIELD_ERROR] * 3)
        self.assertEqual(self.active(), "LabeledEdit1")
        self.assertEqual(self.text("Label2"), "в норме сегментоядерных 65-67%")

    def test_calculate_with_an_empty_field_shows_the_input_error(self):
        self.enter_leukogram(TYPICAL[:7])
        self.keys(Keys.TAB)
        self.assertEqual(self.active(), "Button1")
        self.keys(" ")
        self.assertTrue(self.close_box(" ").startswith("Ахтунг ! Ашипка при вводе значений!"))
        self.assertEqual(self.active(), "Button1")
        self.assertTrue(self.text("Label1").startswith("Введите в окошки"))

    def test_tab_order_and_shift_tab(self):
        self.keys("6", "5", Keys.TAB)
        self.assertEqual(self.active(), "LabeledEdit2")
        self.chord(Keys.SHIFT, Keys.TAB)
        self.assertEqual(self.active(), "LabeledEdit1")
        self.chord(Keys.SHIFT, Keys.TAB)
        self.assertEqual(self.active(), "Button1")

    def test_menu_from_the_keyboard(self):
        self.chord(Keys.ALT, "м")
        self.assertEqual(self.script("return document.querySelector('[role=menu]').hidden"), False)
        self.assertEqual(self.text("N2"), "База данныхCtrl+B")
        self.keys(Keys.ESCAPE)
        self.assertEqual(self.active(), "LabeledEdit1")
        # The database command finds no program in a page: nothing happens.
        self.chord(Keys.CONTROL, "b")
        self.assertEqual(self.boxes(), 0)
        self.assertEqual(len(self.driver.window_handles), 1)

    def test_ctrl_m_types_nothing(self):
        self.keys("6")
        self.chord(Keys.CONTROL, "m")
        self.assertEqual(self.script("return document.getElementById('LabeledEdit1').value"), "6")
        self.assertEqual(self.script("return document.querySelector('[role=menu]').hidden"), True)

    def test_help_opens_the_guide_in_a_tab(self):
        self.keys(Keys.F1)
        self.switch_to_guide()

    def test_f1_in_the_open_menu_opens_the_guide(self):
        self.chord(Keys.ALT, "м")
        self.keys(Keys.F1)
        self.switch_to_guide()
        self.assertEqual(self.script("return document.querySelector('[role=menu]').hidden"), True)

    def switch_to_guide(self):
        WebDriverWait(self.driver, chromium.COMMAND_TIMEOUT).until(
            lambda driver: len(driver.window_handles) == 2)
        page = self.driver.current_window_handle
        self.driver.switch_to.window(self.driver.window_handles[1])
        try:
            # The guide's own part for the browser, none of the desktops'.
            WebDriverWait(self.driver, chromium.COMMAND_TIMEOUT).until(
                lambda driver: "Программа — один файл" in self.script(
                    "return document.body ? document.body.textContent : ''"))
            self.assertNotIn("Tamrel.hlp", self.script("return document.body.textContent"))
        finally:
            self.driver.close()
            self.driver.switch_to.window(page)

    def test_exit_shows_the_program_ended(self):
        self.chord(Keys.ALT, "м")
        self.keys(Keys.ARROW_UP, Keys.ENTER)
        self.assertIsNotNone(self.script("return document.getElementById('ended')"))
        self.assertIsNone(self.script("return document.getElementById('LabeledEdit1')"))

    def test_no_input_reaches_the_window_while_a_box_is_open(self):
        self.enter_leukogram(TYPICAL[:7])
        self.keys(Keys.TAB, " ")
        self.assertEqual(self.boxes(), 1)
        window = """return {fields: Array.from({length: 8}, (_, n) =>
                               document.getElementById('LabeledEdit' + (n + 1)).value),
                           label1: document.getElementById('Label1').textContent,
                           label2: document.getElementById('Label2').textContent,
                           menus: Array.from(document.querySelectorAll('[role=menu]'),
                                             menu => menu.hidden)}"""
        before = self.script(window)
        # Aimed at the window behind the box: clicks where its controls are (and one on the box's
        # text), and keys that would type, move, open the menu or run a command (those that close
        # the box excepted).
        for target in ("LabeledEdit8", "LabeledEdit1", "Button1", "N1", "box-text"):
            ActionChains(self.driver, duration=0).click(
                self.driver.find_element(By.ID, target)).perform()
            self.assertEqual(self.active(), "box-ok", f"after a click on {target}")
        self.keys("9", ",", Keys.BACKSPACE, Keys.TAB, Keys.F1)
        self.chord(Keys.SHIFT, Keys.TAB)
        self.chord(Keys.ALT, "м")
        self.chord(Keys.CONTROL, "b")
        self.chord(Keys.CONTROL, "m")
        self.assertEqual(self.script(window), before)
        self.assertEqual(self.active(), "box-ok")
        self.assertEqual(self.boxes(), 1)
        self.assertEqual(len(self.driver.window_handles), 1)
        # Answered, the box leaves the focus on Calculate, where the failed calculation put it.
        self.assertTrue(self.close_box().startswith("Ахтунг ! Ашипка при вводе значений!"))
        self.assertEqual(self.active(), "Button1")
        self.assertEqual(self.boxes(), 0)
        self.assertEqual(self.script(window), before)


class PointLanguageTest(PageCase):
    """A browser in English: the full stop is the separator, kept as typed and written."""
    LANGUAGE = "en-US"

    def test_the_full_stop_separates_decimals(self):
        self.enter_leukogram(["67.6", "7,1"])
        self.assertEqual(self.script("return [1, 2].map(n => "
                                     "document.getElementById('LabeledEdit' + n).value)"),
                         ["67.6", "7.1"])
        self.assertEqual(self.text("Label2"), "в норме юных 0-1%, на оставшиеся: 25.3 %")
        self.enter_leukogram(["1.2", "0.1", "0.5", "4", "16.9", "2.6"])
        self.keys(Keys.ENTER)
        self.assertEqual(self.text("Label1"),
                         "Индекс Каль-Калифа равен  1.7 при норме 0,3-1,5 усл.ед.")
        self.assertEqual(self.text("Label2"), "")


class EarlyKeysTest(PageCase):
    """Keys typed while the program is still starting are kept, and handled in their order once
    it has started."""
    # Holds the program's start until the test lets it go.
    HOLD = """
    const instantiate = WebAssembly.instantiate;
    let held = [];
    window.tamrelRelease = function() { held.forEach(go => go()); held = null; };
    WebAssembly.instantiate = function() {
      const call = () => instantiate.apply(WebAssembly, arguments);
      return held ? new Promise(resolve => held.push(() => resolve(call()))) : call();
    };
    """

    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        cls.driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument", {"source": cls.HOLD})

    def setUp(self):
        self.driver.get("file://" + os.path.abspath(self.PAGE))

    def test_keys_typed_before_the_start_are_handled_in_order(self):
        WebDriverWait(self.driver, chromium.COMMAND_TIMEOUT).until(
            lambda driver: self.active() == "LabeledEdit1")
        self.keys("6", ".", "5", "x", Keys.ENTER, "4")
        self.assertFalse(self.script("return window.tamrelReady === true"))
        self.assertEqual(self.script("return document.getElementById('LabeledEdit1').value"), "")
        self.script("window.tamrelRelease()")
        self.wait_until_ready()
        self.assertEqual(self.script("return [1, 2].map(n => "
                                     "document.getElementById('LabeledEdit' + n).value)"),
                         ["6,5", "4"])
        self.assertEqual(self.active(), "LabeledEdit2")


if __name__ == "__main__":
    unittest.main(verbosity=2)
