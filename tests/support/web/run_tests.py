"""Runs a window test page in headless Chromium: each action the test's driver asks for is done
with real key and mouse events (WebDriver actions), then the test goes on. The test's output is
printed; the exit code is the test program's.

Usage: run_tests.py PAGE LANGUAGE [TEST ARGUMENTS...]

TAMREL_RANDOM_ACTIONS and TAMREL_RANDOM_SEED reach the test program's environment;
TAMREL_WEB_TIMEOUT sets the time limit of the whole run (seconds, 240 unless set).
"""
import os
import pathlib
import sys
import time
import urllib.parse

from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.keys import Keys

sys.path.insert(0, os.path.dirname(__file__))
import chromium  # noqa: E402

# The whole run may take no longer (seconds); a test that hangs fails instead.
RUN_TIMEOUT = float(os.environ.get("TAMREL_WEB_TIMEOUT", "240"))
PASSED_ON = ("TAMREL_RANDOM_ACTIONS", "TAMREL_RANDOM_SEED")
KEYS = {"Enter": Keys.ENTER, "Tab": Keys.TAB, "Backspace": Keys.BACKSPACE, "Insert": Keys.INSERT,
        "F1": Keys.F1, "F4": Keys.F4}
MODIFIERS = (("shift", Keys.SHIFT), ("ctrl", Keys.CONTROL), ("alt", Keys.ALT))
# Resumes the test if asked to, then returns the output so far once the test asks for an
# action, ends, or a second has passed.
NEXT = """
var resume = arguments[0], done = arguments[1];
var report = function() {
  window.tamrelAsked = null;
  clearTimeout(timer);
  done({output: tamrelOutput.splice(0), request: window.tamrelRequest || null,
        exit: window.tamrelExit === undefined ? null : window.tamrelExit});
};
var timer = setTimeout(report, 1000);
if (resume)
  window.tamrelRequest.resume();
if (window.tamrelRequest || window.tamrelExit !== undefined)
  report();
else
  window.tamrelAsked = report;
"""


# What the browser's input layer needs of a key (DevTools protocol): code, virtual key, text.
DEVTOOLS_KEYS = {"Enter": ("Enter", 13, "\r"), " ": ("Space", 32, " "), "Tab": ("Tab", 9, ""),
                 "Backspace": ("Backspace", 8, ""), "Insert": ("Insert", 45, ""),
                 "-": ("Minus", 189, "-"), "F1": ("F1", 112, ""), "F4": ("F4", 115, "")}


def devtools_key(name):
    if name in DEVTOOLS_KEYS:
        return DEVTOOLS_KEYS[name]
    return "Key" + name.upper(), ord(name.upper()), name


def hold(driver, request):
    """A key held down, as the keyboard repeats it: WebDriver's actions have no repeat, so the
    key goes through the browser's input layer directly (still trusted, real key events)."""
    name = request["key"]
    code, virtual, text = devtools_key(name)
    key = {"key": name, "code": code, "windowsVirtualKeyCode": virtual,
           "nativeVirtualKeyCode": virtual}
    typing = {"text": text, "unmodifiedText": text} if text else {}
    down = dict(key, type="keyDown" if text else "rawKeyDown", **typing)
    driver.execute_cdp_cmd("Input.dispatchKeyEvent", down)
    for _ in range(request["repeats"]):
        driver.execute_cdp_cmd("Input.dispatchKeyEvent", dict(down, autoRepeat=True))
    driver.execute_cdp_cmd("Input.dispatchKeyEvent", dict(key, type="keyUp"))


def press(driver, request):
    if request["repeats"]:
        hold(driver, request)
        return
    key = KEYS.get(request["key"], request["key"])
    held = [name for flag, name in MODIFIERS if request[flag]]
    actions = ActionChains(driver)
    for modifier in held:
        actions.key_down(modifier)
    actions.key_down(key)
    actions.key_up(key)
    for modifier in reversed(held):
        actions.key_up(modifier)
    actions.perform()


def act(driver, request):
    kind = request["kind"]
    if kind == "keys":
        press(driver, request)
    elif kind == "type":
        ActionChains(driver).send_keys(request["text"]).perform()
    elif kind == "click":
        # Straight to the element: the pointer's default glide to it takes a quarter second.
        ActionChains(driver, duration=0).click(request["element"]).perform()
    else:
        raise SystemExit(f"run_tests: unknown request {kind}")


def main():
    page, language, arguments = sys.argv[1], sys.argv[2], sys.argv[3:]
    query = urllib.parse.urlencode(
        [("argument", argument) for argument in arguments] +
        [("env", f"{name}={os.environ[name]}") for name in PASSED_ON if name in os.environ])
    with chromium.browser(language) as driver:
        # The tests' driver sets and reads the clipboard, as the user's copying elsewhere does.
        driver.execute_cdp_cmd("Browser.grantPermissions", {
            "permissions": ["clipboardReadWrite", "clipboardSanitizedWrite"]})
        # A page with a page before it is not closed when the window ends the program.
        driver.get("about:blank")
        driver.get(pathlib.Path(page).resolve().as_uri() + "?" + query)
        deadline = time.monotonic() + RUN_TIMEOUT
        acted = False
        while time.monotonic() < deadline:
            state = driver.execute_async_script(NEXT, acted)
            for line in state["output"]:
                print(line, flush=True)
            if state["exit"] is not None:
                return state["exit"]
            acted = bool(state["request"])
            if acted:
                act(driver, state["request"])
        print(f"run_tests: no end after {RUN_TIMEOUT} s", flush=True)
        return 1


sys.exit(main())
