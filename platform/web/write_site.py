#!/usr/bin/python3
"""Writes the site a web server offers: index.html (the page, which over http or https links
its manifest and registers its service worker), the manifest, the worker and the icons, made
beforehand by rsvg-convert into the site's folder."""
import argparse
import hashlib
import json
import os

NAME = "Расчет индекса интоксикации Каль-Калифа"
ICONS = ("icon-192.png", "icon-512.png")
MANIFEST = "manifest.webmanifest"
WORKER = "service-worker.js"
# Only what the site needs is added to the page's policy: its manifest, worker and icons.
POLICY_ADDED = " manifest-src 'self'; worker-src 'self'; img-src 'self';"
# Nothing of it from file://, where the one file needs no server and may make no request.
INSTALLED = """<script>
Module.pageName = 'tamrel.html';
if (location.protocol === 'https:' || location.protocol === 'http:') {
  [['manifest', '@MANIFEST@'], ['icon', 'icon-192.png'],
   ['apple-touch-icon', 'icon-192.png']].forEach(function(link) {
    var element = document.createElement('link');
    element.rel = link[0];
    element.href = link[1];
    document.head.append(element);
  });
  if (navigator.serviceWorker)
    document.addEventListener('tamrelready', function() {
      navigator.serviceWorker.register('@WORKER@');
    });
}
</script>
</body>"""


def main():
    parser = argparse.ArgumentParser()
    for name in ("page", "worker", "version", "folder"):
        parser.add_argument("--" + name, required=True)
    arguments = parser.parse_args()
    folder = arguments.folder
    page = open(arguments.page, encoding="utf-8").read()
    policy = "default-src 'none';"
    # The page's own end, after the guide it carries (which has an end of its own).
    end = page.rfind("</body>")
    if page.count(policy) != 1 or end < 0:
        raise SystemExit("write_site: the page has not the policy and end it is written with")
    page = page[:end] + INSTALLED.replace("@MANIFEST@", MANIFEST).replace(
        "@WORKER@", WORKER) + page[end + len("</body>"):]
    page = page.replace(policy, policy + POLICY_ADDED)
    manifest = {
        "name": NAME, "short_name": "Каль-Калиф", "lang": "ru", "id": "./", "start_url": "./",
        "scope": "./", "display": "standalone", "background_color": "#f0f0f0",
        "theme_color": "#1d2f7a",
        "icons": [{"src": icon, "sizes": icon[5:-4] + "x" + icon[5:-4], "type": "image/png",
                   "purpose": "any"} for icon in ICONS]}
    written = {"index.html": page.encode("utf-8"),
               MANIFEST: json.dumps(manifest, ensure_ascii=False, indent=1).encode("utf-8")}
    files = dict(written)
    for icon in ICONS:
        with open(os.path.join(folder, icon), "rb") as made:
            files[icon] = made.read()
    # The release and what the files hold: a new build is a new cache even at one version.
    digest = hashlib.sha256(b"".join(files[name] for name in sorted(files))).hexdigest()[:12]
    worker = open(arguments.worker, encoding="utf-8").read()
    worker = worker.replace("@RELEASE@", arguments.version + "-" + digest)
    worker = worker.replace("@FILES@", json.dumps(["./"] + sorted(files)))
    written[WORKER] = worker.encode("utf-8")
    for name, data in written.items():
        with open(os.path.join(folder, name), "wb") as out:
            out.write(data)


main()
