#!/usr/bin/env python3
"""Plays the browser build of Bouncefold in headless Chromium and checks what a player would see.

Serves build-web/ on loopback, opens index.html with the bot's flags, and follows the page's
console over the DevTools protocol (a pipe to Debian's chromium: nothing but the Python standard
library). Checks: every level's result line, the run's summary, the exit code, a canvas that is not
blank while the game plays; then reloads the page and checks the next run continues from the saved
level. Prints the frames per second of the bot's run.

Usage: browser_run.py BUILD_WEB_DIR [--levels N] [--seed S] [--size WxH] [--timeout SECONDS]
Exit code 0 when every check passed, 1 otherwise.
"""

import argparse
import base64
import functools
import http.server
import json
import os
import re
import shutil
import struct
import subprocess
import sys
import tempfile
import threading
import time
import zlib

RESULT_LINE = re.compile(r"^level (\d+) \(index (\d+)\): (win|fail|lost)\b")
SUMMARY_LINE = re.compile(r"^bouncefold: (\d+) frames; level (\d+);")


class Quiet(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map, ".wasm": "application/wasm"}

    def log_message(self, *args):
        pass


def serve(folder):
    handler = functools.partial(Quiet, directory=folder)
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return server


def find_chromium():
    for name in (os.environ.get("CHROMIUM"), "chromium", "chromium-browser", "google-chrome"):
        if name and shutil.which(name):
            return shutil.which(name)
    raise SystemExit("browser_run: no chromium found (install Debian's chromium, or set CHROMIUM)")


class Browser:
    """Headless Chromium driven over --remote-debugging-pipe (JSON messages ended by NUL)."""

    def __init__(self, size, profile):
        to_browser_read, self._write = os.pipe()
        self._read, from_browser_write = os.pipe()
        os.set_inheritable(to_browser_read, True)
        os.set_inheritable(from_browser_write, True)
        flags = [
            find_chromium(), "--headless", "--remote-debugging-pipe", "--user-data-dir=" + profile,
            "--window-size=%d,%d" % size, "--use-angle=swiftshader", "--enable-unsafe-swiftshader",
            "--autoplay-policy=no-user-gesture-required", "--no-first-run", "--disable-background-networking",
            "--disable-component-update", "--disable-sync", "--disable-quic", "--mute-audio",
            "--disable-background-timer-throttling", "--disable-renderer-backgrounding",
        ]
        # Chromium refuses to start as root with its sandbox on.
        if hasattr(os, "geteuid") and os.geteuid() == 0:
            flags.append("--no-sandbox")
        flags.append("about:blank")

        def pipes_as_3_and_4():
            os.dup2(to_browser_read, 3)
            os.dup2(from_browser_write, 4)

        # The pipe ends become the browser's fds 3 and 4 (kept open through the exec).
        self._process = subprocess.Popen(flags, pass_fds=(3, 4, to_browser_read, from_browser_write),
                                         preexec_fn=pipes_as_3_and_4, start_new_session=True,
                                         stdout=subprocess.DEVNULL,
                                         stderr=subprocess.DEVNULL)
        os.close(to_browser_read)
        os.close(from_browser_write)
        self._buffer = b""
        self._next_id = 0
        self._events = []
        self._lock = threading.Lock()
        self._answers = {}
        self._answered = threading.Condition(self._lock)
        threading.Thread(target=self._reader, daemon=True).start()
        target = self.call("Target.createTarget", url="about:blank")["targetId"]
        self._session = self.call("Target.attachToTarget", targetId=target, flatten=True)["sessionId"]
        for domain in ("Runtime.enable", "Page.enable", "Log.enable"):
            self.call(domain, session=True)
        # The page's viewport is the game's window: exactly `size` CSS pixels, one device pixel each.
        self.call("Emulation.setDeviceMetricsOverride", session=True, width=size[0], height=size[1],
                  deviceScaleFactor=1, mobile=False)

    def _reader(self):
        while True:
            chunk = os.read(self._read, 1 << 16)
            if not chunk:
                with self._lock:
                    self._answers[None] = "closed"
                    self._answered.notify_all()
                return
            self._buffer += chunk
            while b"\0" in self._buffer:
                message, self._buffer = self._buffer.split(b"\0", 1)
                data = json.loads(message)
                with self._lock:
                    if "id" in data:
                        self._answers[data["id"]] = data
                    else:
                        self._events.append(data)
                    self._answered.notify_all()

    def call(self, method, session=False, timeout=60, **params):
        with self._lock:
            self._next_id += 1
            number = self._next_id
        message = {"id": number, "method": method, "params": params}
        if session:
            message["sessionId"] = self._session
        os.write(self._write, json.dumps(message).encode() + b"\0")
        deadline = time.monotonic() + timeout
        with self._lock:
            while number not in self._answers:
                if None in self._answers or time.monotonic() > deadline:
                    raise RuntimeError("browser_run: no answer to " + method)
                self._answered.wait(0.5)
            answer = self._answers.pop(number)
        if "error" in answer:
            raise RuntimeError("browser_run: %s failed: %s" % (method, answer["error"]))
        return answer.get("result", {})

    def take_events(self):
        with self._lock:
            events, self._events = self._events, []
        return events

    def evaluate(self, expression):
        result = self.call("Runtime.evaluate", session=True, expression=expression, returnByValue=True)
        return result.get("result", {}).get("value")

    def cpu_seconds(self):
        """CPU time used so far by the browser's processes (all in its own session), where /proc tells."""
        ticks = os.sysconf("SC_CLK_TCK") if hasattr(os, "sysconf") else 100
        total = 0
        for name in os.listdir("/proc") if os.path.isdir("/proc") else []:
            if not name.isdigit():
                continue
            try:
                with open("/proc/%s/stat" % name) as stat:
                    fields = stat.read().rsplit(")", 1)[1].split()
            except OSError:
                continue
            if int(fields[3]) == self._process.pid:  # field 6 of stat: the session id
                total += sum(int(n) for n in fields[11:15])  # utime, stime, cutime, cstime
        return total / ticks

    def close(self):
        try:
            self.call("Browser.close", timeout=10)
        except RuntimeError:
            pass
        try:
            self._process.wait(timeout=10)
        except subprocess.TimeoutExpired:
            self._process.kill()
            self._process.wait()


def console_lines(events):
    """The page's console lines (and uncaught errors) among DevTools events."""
    lines = []
    for event in events:
        if event.get("method") == "Runtime.consoleAPICalled":
            text = " ".join(str(arg.get("value", arg.get("description", ""))) for arg in event["params"]["args"])
            lines.extend(text.splitlines())
        elif event.get("method") == "Log.entryAdded":
            entry = event["params"]["entry"]
            lines.append("browser %s: %s" % (entry.get("level", ""), entry.get("text", "")))
        elif event.get("method") == "Runtime.exceptionThrown":
            details = event["params"]["exceptionDetails"]
            lines.append("uncaught: " + details.get("exception", {}).get("description", details.get("text", "")))
    return lines


def png_pixels(data):
    """Width, height and rows of RGB(A) bytes of an 8-bit, non-interlaced PNG (Chromium's screenshots)."""
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError("not a PNG")
    position, chunks, header = 8, [], None
    while position < len(data):
        length, kind = struct.unpack(">I4s", data[position:position + 8])
        body = data[position + 8:position + 8 + length]
        if kind == b"IHDR":
            header = struct.unpack(">IIBBBBB", body)
        elif kind == b"IDAT":
            chunks.append(body)
        position += 12 + length
    width, height, depth, color, _, _, interlace = header
    if depth != 8 or color not in (2, 6) or interlace:
        raise ValueError("unexpected PNG format")
    channels = 4 if color == 6 else 3
    raw = zlib.decompress(b"".join(chunks))
    stride = width * channels
    rows, previous = [], bytearray(stride)
    for y in range(height):
        kind = raw[y * (stride + 1)]
        line = bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for x in range(stride):
            left = line[x - channels] if x >= channels else 0
            up = previous[x]
            corner = previous[x - channels] if x >= channels else 0
            if kind == 1:
                line[x] = (line[x] + left) & 255
            elif kind == 2:
                line[x] = (line[x] + up) & 255
            elif kind == 3:
                line[x] = (line[x] + (left + up) // 2) & 255
            elif kind == 4:
                guess = left + up - corner
                pa, pb, pc = abs(guess - left), abs(guess - up), abs(guess - corner)
                line[x] = (line[x] + (left if pa <= pb and pa <= pc else up if pb <= pc else corner)) & 255
        rows.append(bytes(line))
        previous = line
    return width, height, channels, rows


def distinct_colours(png):
    """How many different colours a grid of samples over the picture shows (a blank canvas: 1)."""
    width, height, channels, rows = png_pixels(png)
    colours = set()
    for y in range(0, height, max(1, height // 48)):
        for x in range(0, width, max(1, width // 27)):
            colours.add(rows[y][x * channels:x * channels + 3])
    return len(colours)


class Run:
    """One page load: its console lines, result lines and end."""

    def __init__(self, browser, url, timeout, size, look_every=None):
        self.lines, self.results, self.colours, self.summary = [], [], 0, None
        browser.take_events()
        browser.call("Page.navigate", session=True, url=url)
        deadline = time.monotonic() + timeout
        next_look = time.monotonic() + (look_every or 0)
        self.exit_code = None
        while time.monotonic() < deadline:
            for line in console_lines(browser.take_events()):
                self.lines.append(line)
                print("  page: " + line, flush=True)
                if RESULT_LINE.match(line):
                    self.results.append(line)
                summary = SUMMARY_LINE.match(line)
                if summary:
                    self.summary = (int(summary.group(1)), int(summary.group(2)))
            self.exit_code = browser.evaluate("window.bouncefoldExitCode")
            if self.exit_code is not None:
                break
            if look_every and time.monotonic() >= next_look:
                # A small copy of the page: the most colours seen in any look (fades go black).
                next_look = time.monotonic() + look_every
                clip = {"x": 0, "y": 0, "width": size[0], "height": size[1], "scale": 0.1}
                shot = base64.b64decode(browser.call("Page.captureScreenshot", session=True, format="png",
                                                     clip=clip)["data"])
                colours = distinct_colours(shot)
                if colours > self.colours:
                    self.colours = colours
                    if os.environ.get("BF_WEB_SCREENSHOT"):
                        with open(os.environ["BF_WEB_SCREENSHOT"], "wb") as out:
                            out.write(shot)
            time.sleep(0.25)
        for line in console_lines(browser.take_events()):
            self.lines.append(line)
        # The game's own time in the page: from its start-up to its end.
        self.seconds = browser.evaluate("(window.bouncefoldEndedAt - window.bouncefoldStartedAt) / 1000")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("folder")
    parser.add_argument("--levels", type=int, default=2)
    parser.add_argument("--seed", type=int, default=5)
    parser.add_argument("--size", default="540x960")
    parser.add_argument("--timeout", type=float, default=600)
    args = parser.parse_args()
    if not os.path.isfile(os.path.join(args.folder, "index.html")):
        raise SystemExit("browser_run: %s has no index.html (run tools/build-web.sh)" % args.folder)
    size = tuple(int(n) for n in args.size.split("x"))
    server = serve(args.folder)
    base = "http://127.0.0.1:%d/index.html" % server.server_address[1]
    profile = tempfile.mkdtemp(prefix="bouncefold-chromium-")
    failures = []
    browser = Browser(size, profile)
    try:
        first = Run(browser, "%s?autoplay&seed=%d&levels=%d" % (base, args.seed, args.levels), args.timeout, size,
                    look_every=4)
        if first.exit_code != 0:
            failures.append("the first run ended with exit code %r" % first.exit_code)
        numbers = [int(RESULT_LINE.match(line).group(1)) for line in first.results]
        if numbers != list(range(1, args.levels + 1)):
            failures.append("the first run's result lines are for levels %s, not 1 to %d" % (numbers, args.levels))
        if first.colours < 8:
            failures.append("the canvas looked blank while the game played (%r colours)" % first.colours)
        if not first.summary:
            failures.append("the first run printed no summary")
        else:
            print("browser_run: %d frames in %.1f s: %.1f frames per second at %dx%d" %
                  (first.summary[0], first.seconds, first.summary[0] / first.seconds, size[0], size[1]))
        # A reload continues from the saved level: a few frames of the game scene (headless: no
        # logo first), whose summary names the level the saved progress is at.
        second = Run(browser, "%s?headless&frames=30" % base, args.timeout, size)
        if second.exit_code != 0:
            failures.append("the run after the reload ended with exit code %r" % second.exit_code)
        if first.summary and (not second.summary or second.summary[1] != first.summary[1]):
            failures.append("after the reload the game is at level %s, not at the saved level %d" %
                            (second.summary and second.summary[1], first.summary[1]))
        for line in first.lines + second.lines:
            if line.startswith("uncaught:"):
                failures.append("the page threw: " + line)
        print("browser_run: the browser used %.0f s of CPU time" % browser.cpu_seconds())
    finally:
        browser.close()
        server.shutdown()
        shutil.rmtree(profile, ignore_errors=True)
    for failure in failures:
        print("browser_run: FAILED: " + failure)
    checks = 5
    print("web: %d passed, %d failed" % (checks - min(checks, len(failures)), min(checks, len(failures))))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
