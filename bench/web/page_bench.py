#!/usr/bin/python3
"""Start-up of the page in headless Chromium, each start with a cold profile of its own,
interleaved in one run with two yardsticks:

- stand-in: the same window as static HTML (the started page's elements and styles, its
  scripts taken out), the limit the design sets;
- one input: a plain page with one focused <input>, the browser's floor for any entry form.

For each start: the first complete paint (the frame after the window's elements are laid out),
and for the page the moment it is ready for keys: its program has started (keys typed earlier
are kept for it). Prints the medians, the per-round ratios and the page's size raw and gzipped,
and where the page's time after its paint goes: the browser's first number format and the
program's start (from its instance and that format to ready). Each figure twice: on a
desktop's 800x600 window with a mouse, and on a phone's 390x844 screen with touch, where the
page lays the window out in one column.

    page_bench.py <tamrel.html> [rounds]
"""
import gzip
import os
import statistics
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "..", "tests", "support", "web"))
import chromium  # noqa: E402

# Before any script of the page: when its window is painted, when the program is ready for
# keys (those typed before are kept and handed to it then), when its instance is made and how
# long the browser's first number format takes.
WATCH = """
window.benchPaint = null; window.benchReady = null;
window.benchFormat = null; window.benchInstance = null;
document.addEventListener('tamrelready', function() { window.benchReady = performance.now(); });
(function() {
  var Format = Intl.NumberFormat;
  Intl.NumberFormat = function() {
    var begun = performance.now();
    var made = Reflect.construct(Format, arguments);
    if (window.benchFormat === null)
      window.benchFormat = [begun, performance.now()];
    return made;
  };
  var instantiate = WebAssembly.instantiate;
  WebAssembly.instantiate = function() {
    return instantiate.apply(WebAssembly, arguments).then(function(made) {
      window.benchInstance = performance.now();
      return made;
    });
  };
})();
(function check() {
  var window_ = document.getElementById('Button1') || document.querySelector('input');
  if (window_ && window_.getClientRects().length) {
    requestAnimationFrame(function() {
      requestAnimationFrame(function() { window.benchPaint = performance.now(); });
    });
    return;
  }
  requestAnimationFrame(check);
})();
"""

ONE_INPUT = ("<!DOCTYPE html><html lang=\"ru\"><head><meta charset=\"utf-8\"><title>input</title>"
             "</head><body><input autofocus></body></html>")


# The phone's screen, as DevTools' device emulation makes it.
PHONE = {"width": 390, "height": 844, "deviceScaleFactor": 3, "mobile": True}


def emulate(driver, phone):
    if phone:
        driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", PHONE)
        driver.execute_cdp_cmd("Emulation.setTouchEmulationEnabled",
                               {"enabled": True, "maxTouchPoints": 5})


def measure(page, program, phone):
    """The start's first complete paint and, for the page with the program, when it is ready."""
    with chromium.browser() as driver:
        emulate(driver, phone)
        driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument", {"source": WATCH})
        driver.get("file://" + page)
        deadline = time.monotonic() + chromium.COMMAND_TIMEOUT
        while driver.execute_script("return window.benchPaint === null || "
                                    "(arguments[0] && window.benchReady === null)", program):
            if time.monotonic() > deadline:
                raise SystemExit(f"page_bench: {page} never painted its window")
            time.sleep(0.01)
        return driver.execute_script("return [window.benchPaint, window.benchReady, "
                                     "window.benchFormat, window.benchInstance]")


def stand_in(page, folder, phone):
    """The started page's elements and styles as static HTML, laid out on the same screen."""
    with chromium.browser() as driver:
        emulate(driver, phone)
        driver.get("file://" + page)
        while driver.execute_script("return document.getElementById('Label2').textContent") == "":
            time.sleep(0.01)
        markup = driver.execute_script("""
            var copy = document.documentElement.cloneNode(true);
            copy.querySelectorAll('script').forEach(function(script) { script.remove(); });
            return '<!DOCTYPE html>' + copy.outerHTML;""")
    path = os.path.join(folder, "stand-in-phone.html" if phone else "stand-in.html")
    with open(path, "w", encoding="utf-8") as out:
        out.write(markup)
    return path


def report(device, page, folder, rounds, phone):
    plain = os.path.join(folder, "one-input.html")
    pages = {"tamrel": page, "stand-in": stand_in(page, folder, phone), "one input": plain}
    for name, path in pages.items():
        measure(path, name == "tamrel", phone)
    results = {name: [] for name in pages}
    names = list(pages)
    for round_ in range(rounds):
        for name in names[round_ % 3:] + names[:round_ % 3]:
            results[name].append(measure(pages[name], name == "tamrel", phone))
    paint = {name: [start[0] for start in starts] for name, starts in results.items()}
    ready = [start[1] for start in results["tamrel"]]
    print(f"{device}:")
    for name in names:
        print(f"  {name:10} first complete paint: median {statistics.median(paint[name]):6.1f} ms")
    print(f"  {'tamrel':10} ready for keys:       median {statistics.median(ready):6.1f} ms")
    ratios = [t / s for t, s in zip(paint["tamrel"], paint["stand-in"])]
    ready_ratios = [r / s for r, s in zip(ready, paint["stand-in"])]
    formats = [start[2][1] - start[2][0] for start in results["tamrel"]]
    starts = [start[1] - max(start[2][1], start[3]) for start in results["tamrel"]]
    print(f"  {'tamrel':10} first number format:  median {statistics.median(formats):6.1f} ms")
    print(f"  {'tamrel':10} program's start:      median {statistics.median(starts):6.1f} ms")
    print(f"  paint / stand-in's paint: median {statistics.median(ratios):.2f} "
          f"(range {min(ratios):.2f}-{max(ratios):.2f}; goal at most 1.10)")
    print(f"  ready / stand-in's paint: median {statistics.median(ready_ratios):.2f} "
          f"(range {min(ready_ratios):.2f}-{max(ready_ratios):.2f}; goal at most 1.5)")


def main():
    page = os.path.abspath(sys.argv[1])
    rounds = int(sys.argv[2]) if len(sys.argv) > 2 else 15
    with open(page, "rb") as built:
        raw = built.read()
    print(f"page: {len(raw)} bytes, {len(gzip.compress(raw, 9))} gzipped")
    with tempfile.TemporaryDirectory() as folder:
        with open(os.path.join(folder, "one-input.html"), "w", encoding="utf-8") as out:
            out.write(ONE_INPUT)
        report("desktop, 800x600, mouse", page, folder, rounds, False)
        report("phone, 390x844, touch", page, folder, rounds, True)


main()
