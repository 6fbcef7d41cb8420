"""The site the build writes for a web server: from a server on 127.0.0.1 that lets nothing be
cached, Chromium finds it installable, and once visited it opens and computes with the server
stopped and the network off; opened from file:// it asks for nothing."""
import functools
import http.server
import os
import sys
import threading
import unittest

from selenium.webdriver.common.keys import Keys
from selenium.webdriver.support.ui import WebDriverWait

sys.path.insert(0, os.path.dirname(__file__))
sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "..", "support", "web"))
import chromium  # noqa: E402
from page_test import TYPICAL, PageCase  # noqa: E402

SITE = os.path.join(os.path.dirname(os.path.abspath(os.environ["TAMREL_PAGE"])), "site")
FILES = ["icon-192.png", "icon-512.png", "index.html", "manifest.webmanifest"]


class NothingKept(http.server.SimpleHTTPRequestHandler):
    def end_headers(self):
        self.send_header("Cache-Control", "no-store")
        super().end_headers()

    def log_message(self, *arguments):
        pass


class SiteFromAServerTest(unittest.TestCase):
    def setUp(self):
        handler = functools.partial(NothingKept, directory=SITE)
        self.server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
        self.serving = threading.Thread(target=self.server.serve_forever, daemon=True)
        self.serving.start()
        self.address = f"http://127.0.0.1:{self.server.server_address[1]}/"

    def tearDown(self):
        self.stop()

    def stop(self):
        if self.server:
            self.server.shutdown()
            self.server.server_close()
            self.serving.join(timeout=chromium.COMMAND_TIMEOUT)
            self.server = None

    def online(self, driver, online):
        driver.execute_cdp_cmd("Network.emulateNetworkConditions", {
            "offline": not online, "latency": 0, "downloadThroughput": -1,
            "uploadThroughput": -1})

    def ready(self, driver):
        WebDriverWait(driver, chromium.COMMAND_TIMEOUT).until(lambda d: d.execute_script(
            "return !!document.getElementById('Label2') && "
            "document.getElementById('Label2').textContent !== ''"))

    def test_installable_and_offline_after_one_visit(self):
        with chromium.browser() as driver:
            self.online(driver, True)
            driver.get(self.address)
            self.ready(driver)
            cached = driver.execute_async_script("""
                const done = arguments[0];
                navigator.serviceWorker.ready
                  .then(() => caches.keys())
                  .then(names => caches.open(names[0]).then(cache => cache.keys())
                    .then(requests => done([names, requests.map(r => r.url)])));""")
            names, urls = cached
            self.assertEqual(len(names), 1)
            self.assertRegex(names[0], r"^tamrel-\d+\.\d+\.\d+-")
            self.assertEqual(sorted(urls), sorted([self.address] +
                                                  [self.address + name for name in FILES]))
            errors = WebDriverWait(driver, chromium.COMMAND_TIMEOUT).until(
                lambda d: self.installability(d))
            self.assertEqual(errors, ([],))
            manifest = driver.execute_cdp_cmd("Page.getAppManifest", {})
            self.assertEqual(manifest.get("errors"), [])
            self.stop()
            self.online(driver, False)
            driver.refresh()
            self.ready(driver)
            for text in TYPICAL:
                driver.switch_to.active_element.send_keys(text, Keys.ENTER)
            driver.switch_to.active_element.send_keys(Keys.ENTER)
            self.assertEqual(driver.execute_script(
                "return document.getElementById('Label1').textContent"),
                "Индекс Каль-Калифа равен  0,9 при норме 0,3-1,5 усл.ед.")
            problems = [entry["message"] for entry in driver.get_log("browser")
                        if entry["level"] in ("SEVERE", "WARNING")]
            self.assertEqual(problems, [])

    @staticmethod
    def installability(driver):
        """The installability errors, once the browser has read the manifest, in a tuple."""
        if not driver.execute_cdp_cmd("Page.getAppManifest", {}).get("url"):
            return None
        return (driver.execute_cdp_cmd("Page.getInstallabilityErrors", {})["installabilityErrors"],)


class SitePageFromAFileTest(PageCase):
    """The site's page opened from file:// links no manifest and registers no worker (the
    page's test finds no request left it)."""
    PAGE = os.path.join(SITE, "index.html")

    def test_no_manifest_and_no_worker(self):
        self.assertEqual(self.script("return document.querySelectorAll('link').length"), 0)
        self.assertEqual(self.driver.title, "Расчет индекса интоксикации Каль-Калифа")


if __name__ == "__main__":
    unittest.main(verbosity=2)
