#!/usr/bin/env python3
"""What the player's machine pays, measured on whole processes: the game and a
minimal SDL2 program of the same window and renderer, each on its own virtual
display, side by side in one run. The game is driven with real clicks.

Usage: whole_process.py <build>/out   (zelvo-game, zelvo_minimal_window and
libzelvo_present_probe.so are there). WHOLE_SECONDS (per screen, 10),
WHOLE_STARTS (starts of each program, 5) and WHOLE_LOADS (tile clicks, 5) set
the run's length. Prints each figure with its goal, met or MISSED; exits 1
when a goal is missed. Needs Xvfb and xdotool."""
import os, statistics, subprocess, sys, tempfile, time

GAME_DIR = os.path.abspath(sys.argv[1])
MINIMAL = os.path.join(GAME_DIR, "zelvo_minimal_window")
PROBE = os.path.join(GAME_DIR, "libzelvo_present_probe.so")
SECONDS = float(os.environ.get("WHOLE_SECONDS", "10"))  # per screen
STARTS = int(os.environ.get("WHOLE_STARTS", "5"))       # exec-to-first-frame runs of each
TITLE_PIXEL = "400 90 985941"  # the title menu's banner; nothing before it shows this colour there
CLK = os.sysconf("SC_CLK_TCK")
work = tempfile.mkdtemp(prefix="whole-")

def xvfb():
    r, w = os.pipe()
    p = subprocess.Popen(["Xvfb", "-displayfd", str(w), "-screen", "0", "800x480x24", "-nolisten", "tcp"],
                         pass_fds=(w,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(w)
    display = ":" + os.read(r, 64).decode().strip()
    os.close(r)
    return p, display

def start(cmd, display, log, probe_at=None):
    env = dict(os.environ, DISPLAY=display, LD_PRELOAD=PROBE, PRESENT_PROBE_LOG=log)
    if probe_at: env["PRESENT_PROBE_AT"] = probe_at
    t0 = time.monotonic_ns()
    p = subprocess.Popen([cmd], env=env, cwd=work, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    return p, t0

def events(log, name):
    try:
        with open(log) as f:
            return [int(l.split()[1]) for l in f if l.split()[0] == name]
    except FileNotFoundError:
        return []

def wait_for(log, name, after=0, timeout=10):
    end = time.time() + timeout
    while time.time() < end:
        hits = [t for t in events(log, name) if t > after]
        if hits: return hits[0]
        time.sleep(0.002)
    return None

def stop(p):
    p.terminate()
    try: p.wait(3)
    except subprocess.TimeoutExpired: p.kill(); p.wait()

def cpu_seconds(pid):
    with open(f"/proc/{pid}/stat") as f:
        fields = f.read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / CLK

def status(pid, key):
    with open(f"/proc/{pid}/status") as f:
        for l in f:
            if l.startswith(key + ":"): return int(l.split()[1])

def click(display, x, y):
    subprocess.run(["xdotool", "mousemove", str(x), str(y), "click", "1"], env=dict(os.environ, DISPLAY=display),
                   check=True)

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

gx, gdisp = xvfb()
mx, mdisp = xvfb()
try:
    game = os.path.join(GAME_DIR, "zelvo-game")
    # Exec to first frame: the two started in turn, A B A B, medians compared.
    firsts = {"game": [], "minimal": []}
    for i in range(STARTS):
        for name, cmd, disp in (("game", game, gdisp), ("minimal", MINIMAL, mdisp)):
            log = os.path.join(work, f"start-{name}-{i}.log")
            p, t0 = start(cmd, disp, log)
            t = wait_for(log, "first-present")
            stop(p)
            if t: firsts[name].append((t - t0) / 1e6)
    g, m = statistics.median(firsts["game"]), statistics.median(firsts["minimal"])
    goal("exec to first frame", g / m, 1.5, f"{g:.1f} ms / {m:.1f} ms = {g / m:.2f}, limit 1.5")

    glog, mlog = os.path.join(work, "game.log"), os.path.join(work, "minimal.log")
    gp, _ = start(game, gdisp, glog, TITLE_PIXEL)
    mp, _ = start(MINIMAL, mdisp, mlog)
    time.sleep(6.5)  # the intro's 135 ticks, then the home screen
    screens = []
    screens.append(("home", Meter([gp, mp]).window(SECONDS)))
    click(gdisp, 400, 255); time.sleep(1.5)  # Play
    screens.append(("level select", Meter([gp, mp]).window(SECONDS)))
    def tile_to_title():
        """Clicks level one's tile; the milliseconds from its release to the title menu drawn."""
        before = events(glog, "release")
        click(gdisp, 90, 240)
        release = wait_for(glog, "release", after=before[-1] if before else 0, timeout=5)
        drawn = wait_for(glog, "probe-match", after=release, timeout=10) if release else None
        return (drawn - release) / 1e6 if drawn else None
    to_title = [tile_to_title()]
    time.sleep(2)
    screens.append(("title menu", Meter([gp, mp]).window(SECONDS)))
    click(gdisp, 150, 260); time.sleep(4)    # Start; the pile settles
    screens.append(("stage at rest", Meter([gp, mp]).window(SECONDS)))
    falling = Meter([gp, mp])
    for _ in range(max(1, int(SECONDS / 1.2))):
        click(gdisp, 720, 455); time.sleep(0.3)  # Reset: the stage anew
        click(gdisp, 407, 242)                    # a block: the pile comes down
        falling.window(1.2)
    click(gdisp, 720, 455)
    screens.append(("falling stage", falling))
    for _ in range(int(os.environ.get("WHOLE_LOADS", "5")) - 1):
        click(gdisp, 75, 455); time.sleep(0.5)   # Options
        click(gdisp, 400, 210); time.sleep(1.5)  # Stage select: the module goes, the level select comes back
        to_title.append(tile_to_title()); time.sleep(1)

    for name, mt in screens:
        gc, mc = 100 * mt.cpu[0] / mt.wall, 100 * mt.cpu[1] / mt.wall
        ratio = gc / mc if mc > 0 else float("inf")
        goal(f"CPU, {name}", ratio, 3.0,
             f"{gc:.1f}% / {mc:.1f}% of a core = {ratio:.1f}, limit 3 (threads {mt.threads[0]} / {mt.threads[1]})")
    for name, mt in screens:
        more = (mt.rss[0] - mt.rss[1]) / 1024
        goal(f"resident memory, {name}", more, 40,
             f"{mt.rss[0] / 1024:.0f} MB - {mt.rss[1] / 1024:.0f} MB = {more:.0f} MB more, limit 40 MB")
    drawn = [t for t in to_title if t is not None]
    if len(drawn) == len(to_title):
        ms = statistics.median(drawn)
        goal("tile click to title menu drawn", ms, 50,
             f"median {ms:.1f} ms of {' '.join(f'{t:.0f}' for t in drawn)}, limit 50 ms")
    else:
        goal("tile click to title menu drawn", 1e9, 50, f"drawn {len(drawn)} of {len(to_title)} times")
    stop(gp); stop(mp)
finally:
    for x in (gx, mx): x.terminate()
sys.exit(1 if missed else 0)
