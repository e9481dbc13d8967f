#!/usr/bin/env python3
"""What the player's machine pays, measured on whole processes: the game and a
minimal SDL2 program of the same window and renderer, each on its own virtual
display, side by side in one run. Both are driven with real clicks, and every
time is read off the screen: from the click (or the exec) to the pixels the X
server holds, so the wait for a program's loop to wake is counted too.

Usage: whole_process.py <build>/out   (zelvo-game and zelvo_minimal_window are
there). WHOLE_SECONDS (per screen, 10), WHOLE_STARTS (starts of each program,
11), WHOLE_CLICKS (clicks on a block, 11) and WHOLE_LOADS (tile clicks, 11)
set the run's length. Prints each figure with its goal, met or MISSED; exits 1
when a goal is missed. Needs Xvfb and libXtst."""
import ctypes, os, statistics, subprocess, sys, tempfile, time

GAME_DIR = os.path.abspath(sys.argv[1])
MINIMAL = os.path.join(GAME_DIR, "zelvo_minimal_window")
SECONDS = float(os.environ.get("WHOLE_SECONDS", "10"))  # per screen
STARTS = int(os.environ.get("WHOLE_STARTS", "11"))      # exec-to-first-frame runs of each
CLICKS = int(os.environ.get("WHOLE_CLICKS", "11"))      # clicks on a block of the stage at rest
LOADS = int(os.environ.get("WHOLE_LOADS", "11"))        # tile clicks
TITLE_PIXEL = (70, 110, 0x8b4d36)  # the wood of the title menu's banner; nothing before it shows this colour there
BLOCK = (407, 242)    # a block of level one's first stage; the pile comes down when it goes
FLOOR_AT = (400, 240)  # where the minimal window's colour is watched
ROOT = 0xffffff       # the displays' empty screen (-wr): no window has drawn there yet
FIRST_FRAME_AT = [(400, 240), (100, 100), (700, 100), (100, 400), (700, 400)]
CLK = os.sysconf("SC_CLK_TCK")
work = tempfile.mkdtemp(prefix="whole-")

def xvfb():
    r, w = os.pipe()
    p = subprocess.Popen(["Xvfb", "-displayfd", str(w), "-screen", "0", "800x480x24", "-nolisten", "tcp", "-wr"],
                         pass_fds=(w,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(w)
    display = ":" + os.read(r, 64).decode().strip()
    os.close(r)
    return p, display

class Screen:
    """A display read and clicked through Xlib and XTest directly: a pixel costs one round trip."""
    x11 = ctypes.CDLL("libX11.so.6")
    xtst = ctypes.CDLL("libXtst.so.6")
    x11.XOpenDisplay.restype = ctypes.c_void_p
    x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
    x11.XDefaultRootWindow.restype = ctypes.c_ulong
    x11.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
    x11.XGetImage.restype = ctypes.c_void_p
    x11.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int, ctypes.c_uint,
                              ctypes.c_uint, ctypes.c_ulong, ctypes.c_int]
    x11.XGetPixel.restype = ctypes.c_ulong
    x11.XGetPixel.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_int]
    x11.XDestroyImage.argtypes = [ctypes.c_void_p]
    x11.XFlush.argtypes = [ctypes.c_void_p]
    x11.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
    xtst.XTestFakeMotionEvent.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_int, ctypes.c_int, ctypes.c_ulong]
    xtst.XTestFakeButtonEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int, ctypes.c_ulong]

    def __init__(self, display):
        self.dpy = self.x11.XOpenDisplay(display.encode())
        if not self.dpy: sys.exit(f"cannot open display {display}")
        self.root = self.x11.XDefaultRootWindow(self.dpy)

    def pixel(self, x, y):
        image = self.x11.XGetImage(self.dpy, self.root, x, y, 1, 1, 0xffffffff, 2)  # ZPixmap
        if not image: return None
        value = self.x11.XGetPixel(image, 0, 0) & 0xffffff
        self.x11.XDestroyImage(image)
        return value

    def press(self, x, y):
        self.xtst.XTestFakeMotionEvent(self.dpy, -1, x, y, 0)
        self.xtst.XTestFakeButtonEvent(self.dpy, 1, 1, 0)
        self.x11.XSync(self.dpy, 0)

    def release(self):
        """Lets the button go; returns when it did, in monotonic nanoseconds."""
        self.xtst.XTestFakeButtonEvent(self.dpy, 1, 0, 0)
        self.x11.XSync(self.dpy, 0)
        return time.monotonic_ns()

def near(a, b, tolerance=24):
    return a is not None and sum(abs(((a >> s) & 0xff) - ((b >> s) & 0xff)) for s in (0, 8, 16)) <= tolerance

def start(cmd, display):
    t0 = time.monotonic_ns()
    p = subprocess.Popen([cmd], env=dict(os.environ, DISPLAY=display), cwd=work, stdout=subprocess.DEVNULL,
                         stderr=subprocess.DEVNULL)
    return p, t0

def stop(p):
    p.terminate()
    try: p.wait(3)
    except subprocess.TimeoutExpired: p.kill(); p.wait()

def first_frame(cmd, display, screen, timeout=10):
    """Milliseconds from exec to the first pixel a program draws on its empty screen."""
    p, t0 = start(cmd, display)
    end = time.monotonic() + timeout
    shown = None
    while shown is None and time.monotonic() < end:
        for x, y in FIRST_FRAME_AT:
            if screen.pixel(x, y) != ROOT:
                shown = (time.monotonic_ns() - t0) / 1e6
                break
    stop(p)
    # The window's pixels stay behind until the server repaints the root.
    while any(screen.pixel(x, y) != ROOT for x, y in FIRST_FRAME_AT) and time.monotonic() < end + 3:
        time.sleep(0.01)
    return shown

def paired_click(game, at, answered, minimal, timeout=10):
    """Clicks the game at `at` and the minimal window in the same moment; the milliseconds
    from each release to its answer on the screen (the game's: answered(game) holds)."""
    m0 = minimal.pixel(*FLOOR_AT)
    game.press(*at)
    minimal.press(*FLOOR_AT)
    tg = game.release()
    tm = minimal.release()
    dg = dm = None
    end = time.monotonic() + timeout
    while (dg is None or dm is None) and time.monotonic() < end:
        if dg is None and answered(game): dg = (time.monotonic_ns() - tg) / 1e6
        if dm is None and minimal.pixel(*FLOOR_AT) != m0: dm = (time.monotonic_ns() - tm) / 1e6
    return dg, dm

def settled(screen, at, quiet=0.3, timeout=5):
    """Waits until the pixel at `at` has not changed for `quiet` seconds; returns it."""
    end = time.monotonic() + timeout
    last, since = screen.pixel(*at), time.monotonic()
    while time.monotonic() < end and time.monotonic() - since < quiet:
        time.sleep(0.01)
        now = screen.pixel(*at)
        if now != last: last, since = now, time.monotonic()
    return last

def click(screen, x, y):
    screen.press(x, y)
    screen.release()

def cpu_seconds(pid):
    with open(f"/proc/{pid}/stat") as f:
        fields = f.read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / CLK

def status(pid, key):
    with open(f"/proc/{pid}/status") as f:
        for l in f:
            if l.startswith(key + ":"): return int(l.split()[1])

class Meter:
    """CPU and peak resident memory of both processes over the windows it is given."""
    def __init__(self, procs): self.procs, self.cpu, self.wall, self.rss, self.threads = procs, [0, 0], 0, [0, 0], [0, 0]
    def window(self, seconds):
        c0 = [cpu_seconds(p.pid) for p in self.procs]; t0 = time.monotonic()
        end = t0 + seconds
        while time.monotonic() < end:
            for i, p in enumerate(self.procs):
                self.rss[i] = max(self.rss[i], status(p.pid, "VmRSS"))
                self.threads[i] = max(self.threads[i], status(p.pid, "Threads"))
            time.sleep(0.1)
        self.wall += time.monotonic() - t0
        for i, p in enumerate(self.procs): self.cpu[i] += cpu_seconds(p.pid) - c0[i]
        return self

results, missed = [], 0
def goal(what, value, limit, text):
    global missed
    ok = value <= limit
    missed += not ok
    print(f"{what:<44} {text}: {'met' if ok else 'MISSED'}", flush=True)

def paired_figure(what, pairs, limit):
    """The game's median against its limit, the minimal window's beside it."""
    done = [(g, m) for g, m in pairs if g is not None and m is not None]
    if len(done) < len(pairs):
        goal(what, 1e9, limit, f"answered {len(done)} of {len(pairs)} times")
        return
    g, m = statistics.median(x for x, _ in done), statistics.median(y for _, y in done)
    goal(what, g, limit, f"median {g:.1f} ms (p90 {sorted(x for x, _ in done)[int(0.9 * (len(done) - 1))]:.1f}, "
                          f"max {max(x for x, _ in done):.1f}), minimal window {m:.1f} ms, limit {limit} ms")

gx, gdisp = xvfb()
mx, mdisp = xvfb()
try:
    gscreen, mscreen = Screen(gdisp), Screen(mdisp)
    game = os.path.join(GAME_DIR, "zelvo-game")
    # Exec to first frame: the two started in turn, each pair in the other order from the last.
    firsts = []
    for i in range(STARTS):
        order = [("game", game, gdisp, gscreen), ("minimal", MINIMAL, mdisp, mscreen)]
        times = {name: first_frame(cmd, disp, screen) for name, cmd, disp, screen in (order if i % 2 == 0 else order[::-1])}
        firsts.append((times["game"], times["minimal"]))
    done = [(g, m) for g, m in firsts if g is not None and m is not None]
    g, m = statistics.median(x for x, _ in done), statistics.median(y for _, y in done)
    pair = statistics.median(x / y for x, y in done)
    goal("exec to first frame", g / m, 1.5, f"{g:.1f} ms / {m:.1f} ms = {g / m:.2f} (median of pairs {pair:.2f}, "
                                            f"{len(done)} of {len(firsts)}), limit 1.5")

    gp, _ = start(game, gdisp)
    mp, _ = start(MINIMAL, mdisp)
    time.sleep(6.5)  # the intro's 135 ticks, then the home screen
    screens = []
    screens.append(("home", Meter([gp, mp]).window(SECONDS)))
    click(gscreen, 400, 255); time.sleep(1.5)  # Play
    screens.append(("level select", Meter([gp, mp]).window(SECONDS)))
    title_drawn = lambda s: near(s.pixel(*TITLE_PIXEL[:2]), TITLE_PIXEL[2])
    to_title = [paired_click(gscreen, (90, 240), title_drawn, mscreen)]  # level one's tile
    time.sleep(2)
    screens.append(("title menu", Meter([gp, mp]).window(SECONDS)))
    click(gscreen, 150, 260); time.sleep(4)    # Start; the pile settles
    screens.append(("stage at rest", Meter([gp, mp]).window(SECONDS)))
    falling = Meter([gp, mp])
    to_gone = []
    for _ in range(max(CLICKS, int(SECONDS / 1.2))):
        click(gscreen, 720, 455)  # Reset: the stage anew
        time.sleep(0.3)
        before = settled(gscreen, BLOCK)
        to_gone.append(paired_click(gscreen, BLOCK, lambda s: not near(s.pixel(*BLOCK), before), mscreen))
        falling.window(1.2)  # the pile comes down
    click(gscreen, 720, 455)
    screens.append(("falling stage", falling))
    for _ in range(LOADS - 1):
        time.sleep(1)
        click(gscreen, 75, 455); time.sleep(0.5)   # Options
        click(gscreen, 400, 210); time.sleep(1.5)  # Stage select: the module goes, the level select comes back
        to_title.append(paired_click(gscreen, (90, 240), title_drawn, mscreen))

    for name, mt in screens:
        gc, mc = 100 * mt.cpu[0] / mt.wall, 100 * mt.cpu[1] / mt.wall
        ratio = gc / mc if mc > 0 else float("inf")
        goal(f"CPU, {name}", ratio, 3.0,
             f"{gc:.1f}% / {mc:.1f}% of a core = {ratio:.1f}, limit 3 (threads {mt.threads[0]} / {mt.threads[1]})")
    for name, mt in screens:
        more = (mt.rss[0] - mt.rss[1]) / 1024
        goal(f"resident memory, {name}", more, 40,
             f"{mt.rss[0] / 1024:.0f} MB - {mt.rss[1] / 1024:.0f} MB = {more:.0f} MB more, limit 40 MB")
    paired_figure("click on a block to the block gone", to_gone, 5)
    paired_figure("tile click to title menu drawn", to_title, 50)
    if os.environ.get("WHOLE_RAW"):
        for name, pairs in (("first", firsts), ("gone", to_gone), ("title", to_title)):
            print(name, " ".join(f"{g}/{m}" for g, m in pairs))
    stop(gp); stop(mp)
finally:
    for x in (gx, mx): x.terminate()
sys.exit(1 if missed else 0)
