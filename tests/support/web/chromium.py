"""Headless Chromium for the page's tests and benches, through chromedriver (python3-selenium).

Every start gets a fresh profile folder of its own, removed when the browser quits, and runs
with the network off for the page's own loads: no background traffic, no updates, no sync.
The browser is `chromium` on PATH, or TAMREL_CHROMIUM; the driver `chromedriver`, or
TAMREL_CHROMEDRIVER.
"""
import contextlib
import os
import shutil
import tempfile

from selenium import webdriver
from selenium.webdriver.chrome.service import Service

# No command of a test may take longer (seconds); a page that hangs fails instead.
COMMAND_TIMEOUT = 30


def program(variable, name):
    found = os.environ.get(variable) or shutil.which(name)
    if not found:
        raise SystemExit(f"{name} not found: install it or set {variable}")
    return found


def options(profile, language, settings=None):
    chosen = webdriver.ChromeOptions()
    chosen.binary_location = program("TAMREL_CHROMIUM", "chromium")
    for flag in ("--headless=new", "--disable-gpu", "--no-first-run",
                 "--disable-background-networking", "--disable-component-update",
                 "--disable-sync", "--disable-default-apps", "--disable-extensions",
                 "--no-default-browser-check", "--autoplay-policy=no-user-gesture-required",
                 "--window-size=800,600", f"--lang={language}", f"--user-data-dir={profile}"):
        chosen.add_argument(flag)
    # The sandbox needs an unprivileged user; only root goes without it.
    if os.geteuid() == 0:
        chosen.add_argument("--no-sandbox")
    chosen.add_experimental_option("prefs", {"intl.accept_languages": language, **(settings or {})})
    chosen.set_capability("goog:loggingPrefs", {"browser": "ALL", "performance": "ALL"})
    return chosen


@contextlib.contextmanager
def browser(language="ru-RU", settings=None):
    """A fresh headless Chromium whose page may reach no network, with the user's `settings`
    (preferences by their names) if given."""
    profile = tempfile.mkdtemp(prefix="tamrel-chromium-")
    driver = None
    try:
        service = Service(program("TAMREL_CHROMEDRIVER", "chromedriver"))
        driver = webdriver.Chrome(service=service, options=options(profile, language, settings))
        driver.set_page_load_timeout(COMMAND_TIMEOUT)
        driver.set_script_timeout(COMMAND_TIMEOUT)
        driver.execute_cdp_cmd("Network.enable", {})
        driver.execute_cdp_cmd("Network.emulateNetworkConditions", {
            "offline": True, "latency": 0, "downloadThroughput": 0, "uploadThroughput": 0})
        yield driver
    finally:
        if driver:
            driver.quit()
        shutil.rmtree(profile, ignore_errors=True)
