#!/usr/bin/env python3
"""The balance report: plays autoplayed games over every main hero and partner against every
mission, plus whole-game runs of random teams at five skill levels, on all cores, and writes
DIR/games.csv, plots as PNG and DIR/index.html. Same seed, same report.

    scripts/report.py DIR [--games N] [--seed S] [--binary build/fuseclash] [--jobs J]
    scripts/report.py DIR --shard K/N [--games N] [--seed S] ...   shard K of N only, into DIR
    scripts/report.py --merge DIR SHARD_DIR...                     the shards joined into a report
    scripts/report.py --progress SHARD_DIR... [--wait]             how far the shards have got
    scripts/report.py --compare A B                                what moved from report A to B

A shard plays every N-th run of the report's plan (run i goes to shard i mod N + 1) and records
the seed, the game count and the build (the binary's SHA-256) beside its rows; the N shards merged
give the same games.csv, plots and index.html, byte for byte, as the report played on one machine.
The wall and CPU time of a run go to DIR/run.json, not into the report.
"""
import argparse
import collections
import concurrent.futures
import csv
import hashlib
import html
import json
import math
import os
import subprocess
import sys
import time

COLUMNS = ["seed", "game", "main", "partner", "enemy1", "enemy2", "fusion", "result", "seconds", "presses",
           "dealt", "taken", "specials", "blocks", "skill", "mainType", "enemyType"]
MAINS = list(range(1, 8)) + list(range(10, 35))      # every pick a main hero can be
PARTNERS = list(range(0, 10))                         # the base heroes, the two partner-only heroes, the fallback
SKILLS = [0.0, 0.25, 0.5, 0.75, 1.0]
LOOP_GAMES = 10                                       # battles in one whole-game run
SHARD_FORMAT = 1                                      # the layout of shard.json and shard.csv
BATCH_MOST = 40                                      # runs one runner process plays at most
Z95 = 1.959964                                        # the normal quantile of a two-sided 95 % interval


class Refused(Exception):
    """A request the report will not carry out (shards that do not belong together, say)."""


# ---------------------------------------------------------------------------------------------
# The plan and the games


def missions(binary):
    out = subprocess.run([binary, "--missions"], check=True, capture_output=True, text=True).stdout
    found = []
    for line in out.splitlines():
        picks = line.split(": ", 1)[1].split(" ")[0]
        found.append([int(p) for p in picks.split(",")])
    return found


def plan(total, seed, binary):
    """The jobs in a fixed order: about 60 % of the games on the grid, the rest whole-game runs."""
    every = missions(binary)
    grid = [(m, p, mission) for m in MAINS for p in PARTNERS for mission in every]
    wanted = max(1, round(total * 0.6))
    if wanted < len(grid):   # a small report plays an even sample of the grid
        grid = [grid[i * len(grid) // wanted] for i in range(wanted)]
    per_cell = max(1, round(wanted / len(grid)))
    jobs = []
    for i, (m, p, mission) in enumerate(grid):
        battle = ",".join(str(x) for x in [m, p] + mission)
        jobs.append(["--battle", battle, "--seed", str(seed * 100003 + i * 7), "--games", str(per_cell)])
    remaining = max(0, total - per_cell * len(grid))
    per_loop = max(1, min(LOOP_GAMES, remaining // len(SKILLS)))
    loops = max(len(SKILLS), remaining // per_loop)
    for j in range(loops):
        skill = SKILLS[j % len(SKILLS)]
        jobs.append(["--seed", str(seed * 100003 + 50000 + j), "--games", str(per_loop), "--skill", f"{skill:.2f}"])
    return jobs


def job_games(job):
    return int(job[job.index("--games") + 1])


def share(job_count, shard, shards):
    """The runs shard K of N plays: every N-th, so each shard gets grid runs and whole-game runs alike."""
    return list(range(shard - 1, job_count, shards))


def build_id(binary):
    digest = hashlib.sha256()
    with open(binary, "rb") as f:
        for block in iter(lambda: f.read(1 << 20), b""):
            digest.update(block)
    return digest.hexdigest()


RUNNER = ["--headless", "--autoplay", "--stats", "--shuffle-updates"]


def stats_row(line):
    return next(csv.reader([line[len("stats: "):]]))


def play(binary, job):
    """One run in a process of its own: its rows, and why it failed (None when it did not)."""
    cmd = [binary] + RUNNER + job
    out = subprocess.run(cmd, capture_output=True, text=True)
    rows = [stats_row(line) for line in out.stdout.splitlines() if line.startswith("stats: ")]
    return rows, (None if out.returncode in (0, 3) else f"{' '.join(cmd)}: exit {out.returncode}: {out.stderr.strip()}")


def play_batch(binary, batch):
    """Several runs in one process (the runner's --runs: each plays as it would in a process of its
    own, and "run K: exit S" closes it), which spares a process start and its world set-up per run.
    Runs a batch did not finish (a crash) are played again each in a process of their own."""
    if len(batch) == 1:
        return [play(binary, batch[0])]
    out = subprocess.run([binary] + RUNNER + ["--runs", "/dev/stdin"], capture_output=True, text=True,
                         input="".join(" ".join(job) + "\n" for job in batch))
    results, rows = [], []
    for line in out.stdout.splitlines():
        if line.startswith("stats: "):
            rows.append(stats_row(line))
        elif line.startswith("run ") and len(results) < len(batch):
            status = int(line.rsplit(" ", 1)[1])
            job = batch[len(results)]
            error = None if status in (0, 3) else f"{' '.join([binary] + RUNNER + job)}: exit {status}: {out.stderr.strip()}"
            results.append((rows, error))
            rows = []
    return results + [play(binary, job) for job in batch[len(results):]]


def batches(indices, workers):
    """The runs cut into batches: a few per worker, so the cores stay busy to the end."""
    size = max(1, min(BATCH_MOST, len(indices) // (workers * 4)))
    return [indices[i:i + size] for i in range(0, len(indices), size)]


def clock(seconds):
    seconds = int(round(seconds))
    return f"{seconds // 3600}:{seconds // 60 % 60:02d}:{seconds % 60:02d}" if seconds >= 3600 else \
        f"{seconds // 60}:{seconds % 60:02d}"


def progress_line(played, expected, elapsed):
    rate = played / max(elapsed, 1e-6)
    left = (expected - played) / rate if rate > 0 else float("inf")
    return f"{played}/{expected} games, {rate:.0f} games/s, " + \
        (f"{clock(left)} left" if math.isfinite(left) else "time left unknown")


def write_json(path, data):
    tmp = path + ".tmp"
    with open(tmp, "w") as f:
        json.dump(data, f, indent=1, sort_keys=True)
        f.write("\n")
    os.replace(tmp, path)   # a reader of the progress never sees half a file


def run_jobs(binary, jobs, indices, workers, label, on_progress=None):
    """Plays the runs `indices` of `jobs`; returns their rows by run, the failures, wall and CPU time."""
    results, errors = {}, {}
    expected = sum(job_games(jobs[i]) for i in indices)
    start, cpu_start = time.time(), os.times()
    played, shown = 0, 0.0
    done = 0
    with concurrent.futures.ThreadPoolExecutor(max_workers=workers) as pool:
        futures = {pool.submit(play_batch, binary, [jobs[i] for i in batch]): batch
                   for batch in batches(list(indices), workers)}
        for future in concurrent.futures.as_completed(futures):
            for i, (rows, error) in zip(futures[future], future.result()):
                results[i] = rows
                if error:
                    errors[i] = error
                played += len(rows)
                done += 1
            now = time.time()
            if now - shown >= 0.5 or done == len(indices):
                shown = now
                sys.stderr.write(f"\rreport: {label}{done}/{len(indices)} runs, "
                                 f"{progress_line(played, expected, now - start)}   ")
                sys.stderr.flush()
                if on_progress:
                    on_progress(done, played, now - start)
    sys.stderr.write("\n")
    cpu_end = os.times()
    cpu = (cpu_end.children_user - cpu_start.children_user) + (cpu_end.children_system - cpu_start.children_system)
    return results, errors, time.time() - start, cpu


# ---------------------------------------------------------------------------------------------
# Win rates and their uncertainty


def wilson(wins, n, z=Z95):
    """The Wilson score interval of a win rate: sound at 0 or n wins and for a handful of games."""
    if n == 0:
        return 0.0, 1.0
    p = wins / n
    centre = (p + z * z / (2 * n)) / (1 + z * z / n)
    half = z * math.sqrt(p * (1 - p) / n + z * z / (4 * n * n)) / (1 + z * z / n)
    return (0.0 if wins == 0 else max(0.0, centre - half)), (1.0 if wins == n else min(1.0, centre + half))


def supported_gap(wins, n):
    """How far from an even fight the data can place a match-up: the gap between 50 % and the
    nearer end of the 95 % interval, 0 when the interval takes in 50 %."""
    lo, hi = wilson(wins, n)
    return max(lo - 0.5, 0.5 - hi, 0.0)


def tally(rows, key):
    counts = collections.defaultdict(lambda: [0, 0])
    for r in rows:
        k = key(r)
        counts[k][0] += r["result"] == "win"
        counts[k][1] += 1
    return {k: (w, n) for k, (w, n) in counts.items()}


def enemies(r):
    return r["enemy1"] + ("+" + r["enemy2"] if r["enemy2"] else "")


def fought(rows):
    return [r for r in rows if r["result"] != "stall"]


def families(rows):
    """The win-rate tables of a report: name, title, tallies."""
    played = fought(rows)
    grid = [r for r in played if r["skill"] == "default"]
    skilled = [r for r in played if r["skill"] != "default"]
    return [
        ("all", "Every battle", tally(played, lambda r: "all")),
        ("main", "Win rate per main hero", tally(played, lambda r: r["main"])),
        ("enemy", "Win rate per enemy (mission)", tally(played, enemies)),
        ("skill", "Win rate per autoplayer skill (whole-game runs)", tally(skilled, lambda r: r["skill"])),
        ("matchup", "Win rate per match-up (main hero against a mission's enemies)",
         tally(grid, lambda r: (r["main"], enemies(r)))),
    ]


def unbalanced(counts, n=10):
    """The match-ups furthest from an even fight by what the data supports, then by the rate itself."""
    return sorted(counts, key=lambda k: (-supported_gap(*counts[k]), -abs(counts[k][0] / counts[k][1] - 0.5), k))[:n]


# ---------------------------------------------------------------------------------------------
# The report: games.csv, plots, index.html


def plots(rows, out):
    import matplotlib
    matplotlib.use("Agg")
    import matplotlib.pyplot as plt

    def save(fig, name):
        fig.tight_layout()
        fig.savefig(os.path.join(out, name), dpi=90, metadata={"Software": None})
        plt.close(fig)

    def bar(counts, title, name, xlabel):
        keys = sorted(counts, key=lambda k: (counts[k][0] / counts[k][1], k))
        rates = [counts[k][0] / counts[k][1] * 100 for k in keys]
        bounds = [wilson(*counts[k]) for k in keys]
        err = [[max(0.0, r - lo * 100) for r, (lo, _) in zip(rates, bounds)],
               [max(0.0, hi * 100 - r) for r, (_, hi) in zip(rates, bounds)]]
        fig, ax = plt.subplots(figsize=(9, max(4, 0.28 * len(keys))))
        ax.barh(keys, rates, color="#4a7bd0", xerr=err, error_kw={"ecolor": "#333", "capsize": 2, "lw": 0.8})
        for y, k in enumerate(keys):
            ax.text(101, y, f"n={counts[k][1]}", va="center", fontsize=7, color="#555")
        ax.set_xlim(0, 112)
        ax.set_xticks(range(0, 101, 20))
        ax.set_xlabel(xlabel + " (lines: 95 % interval)")
        ax.set_title(title)
        ax.axvline(50, color="#999", lw=0.8, ls="--")
        save(fig, name)

    played = fought(rows)
    bar(tally(played, lambda r: r["main"]), "Win rate per main hero", "win_by_main.png", "% of battles won")
    bar(tally(played, enemies), "Win rate per enemy (mission)", "win_by_enemy.png", "% of battles the player won")

    counts = tally([r for r in played if r["skill"] != "default"], lambda r: float(r["skill"]))
    fig, ax = plt.subplots(figsize=(7, 4))
    xs = sorted(counts)
    rates = [counts[x][0] / counts[x][1] * 100 for x in xs]
    bounds = [wilson(*counts[x]) for x in xs]
    ax.fill_between(xs, [lo * 100 for lo, _ in bounds], [hi * 100 for _, hi in bounds], color="#d0694a", alpha=0.2,
                    label="95 % interval")
    ax.plot(xs, rates, marker="o", color="#d0694a", label="win rate")
    for x, r in zip(xs, rates):
        ax.annotate(f"n={counts[x][1]}", (x, r), textcoords="offset points", xytext=(0, 8), ha="center", fontsize=7)
    ax.set_xlabel("autoplayer skill (0 weak .. 1 strong)")
    ax.set_ylabel("% of battles won")
    ax.set_ylim(0, 100)
    ax.legend(loc="lower right", fontsize=8)
    ax.set_title("Win rate against the player's skill (whole-game runs)")
    save(fig, "win_by_skill.png")

    fig, ax = plt.subplots(figsize=(7, 4))
    ax.hist([float(r["seconds"]) for r in played], bins=40, color="#5aa05a")
    ax.set_xlabel("battle length, s of game time")
    ax.set_ylabel("battles")
    ax.set_title("Battle length")
    save(fig, "battle_length.png")

    grid = [[0.0] * 5 for _ in range(5)]
    count = [[0] * 5 for _ in range(5)]
    for r in played:
        a, b = int(r["mainType"]), int(r["enemyType"])
        if 1 <= a <= 5 and 1 <= b <= 5:
            grid[a - 1][b - 1] += int(r["dealt"]) / max(float(r["seconds"]), 1.0)
            count[a - 1][b - 1] += 1
    mean = [[grid[i][j] / count[i][j] if count[i][j] else 0 for j in range(5)] for i in range(5)]
    fig, ax = plt.subplots(figsize=(6, 5))
    im = ax.imshow(mean, cmap="viridis")
    ax.set_xticks(range(5), [f"type {t}" for t in range(1, 6)])
    ax.set_yticks(range(5), [f"type {t}" for t in range(1, 6)])
    ax.set_xlabel("enemy's type")
    ax.set_ylabel("main hero's type")
    for i in range(5):
        for j in range(5):
            ax.text(j, i, f"{mean[i][j]:.0f}", ha="center", va="center", color="w", fontsize=8)
    fig.colorbar(im, label="damage dealt per second")
    ax.set_title("Damage per type pair")
    save(fig, "damage_by_types.png")


def rate_cells(wins, n):
    lo, hi = wilson(wins, n)
    return f"<td>{wins / n * 100:.0f} %</td><td>{n}</td><td>{lo * 100:.0f}–{hi * 100:.0f} %</td>"


def points(gap):
    whole = round(gap * 100)
    return "1 point" if whole == 1 else f"{whole} points"


def page(rows, out, seed, games, build, failed):
    stalls = sum(r["result"] == "stall" for r in rows)
    wins = sum(r["result"] == "win" for r in rows)
    tables = {name: (title, counts) for name, title, counts in families(rows)}
    matchups = tables["matchup"][1]
    top = unbalanced(matchups)
    items = "".join(
        f"<tr><td>{html.escape(m)}</td><td>{html.escape(e)}</td>{rate_cells(*matchups[(m, e)])}"
        f"<td>{points(supported_gap(*matchups[(m, e)]))}</td></tr>" for m, e in top)
    sections = ""
    for name in ("main", "enemy", "skill"):
        title, counts = tables[name]
        body = "".join(f"<tr><td>{html.escape(str(k))}</td>{rate_cells(*counts[k])}</tr>"
                       for k in sorted(counts, key=lambda k: (-counts[k][0] / counts[k][1], k)))
        sections += (f"<h3>{html.escape(title)}</h3><table><tr><th></th><th>player wins</th><th>games</th>"
                     f"<th>95 % interval</th></tr>{body}</table>")
    figures = "".join(f'<figure><img src="{p}" alt="{p}"></figure>' for p in
                      ["win_by_main.png", "win_by_enemy.png", "win_by_skill.png", "battle_length.png", "damage_by_types.png"])
    text = f"""<!doctype html>
<html lang="en"><head><meta charset="utf-8"><title>Fuse Clash balance report</title>
<style>body{{font-family:sans-serif;margin:2em;background:#fafafa}} figure{{display:inline-block;margin:1em}}
table{{border-collapse:collapse;margin-bottom:1em}} td,th{{border:1px solid #ccc;padding:4px 10px}}
.note{{color:#555;max-width:60em}}</style></head>
<body><h1>Fuse Clash balance report</h1>
<p>{len(rows)} games (seed {seed}, {games} asked for, build {build[:12]}): {wins} wins, {len(rows) - wins - stalls} losses,
{stalls} stalls. Rows: <a href="games.csv">games.csv</a>. {failed} runs failed to start.</p>
<p class="note">Every win rate comes with the games it was measured on and its 95 % interval (Wilson): with the
same game and more seeds, the rate would land inside it 19 times in 20. A rate from a handful of games says
little; the interval shows how little.</p>
<h2>The ten most unbalanced match-ups</h2>
<p class="note">Ranked by how far from an even fight (50 %) the data places them: the gap between 50 % and the
nearer end of the interval. A gap of 0 points means the games played cannot tell the match-up from an even one.</p>
<table><tr><th>main hero</th><th>enemy</th><th>player wins</th><th>games</th><th>95 % interval</th>
<th>at least this far from even</th></tr>{items}</table>
<h2>Win rates</h2>{sections}
<h2>Plots</h2>{figures}</body></html>
"""
    with open(os.path.join(out, "index.html"), "w") as f:
        f.write(text)


def write_report(out, rows, meta, failures, plots_too=True):
    """games.csv, the plots and index.html from the rows in plan order; the same rows, the same bytes."""
    os.makedirs(out, exist_ok=True)
    with open(os.path.join(out, "games.csv"), "w", newline="") as f:
        w = csv.writer(f, lineterminator="\n")
        w.writerow(COLUMNS)
        w.writerows(rows)
    dicts = [dict(zip(COLUMNS, r)) for r in rows]
    if plots_too:
        plots(dicts, out)
    page(dicts, out, meta["seed"], meta["games"], meta["build"], len(failures))


# ---------------------------------------------------------------------------------------------
# Shards


SAME = ("format", "seed", "games", "build", "shards", "runs")   # what every shard of one report shares


def play_shard(a, jobs, meta):
    """Plays shard K of N into a.dir: shard.json (what it belongs to, how far it has got), shard.csv."""
    os.makedirs(a.dir, exist_ok=True)
    indices = share(len(jobs), meta["shard"], meta["shards"])
    meta.update(state="running", started=time.time(), expected=sum(job_games(jobs[i]) for i in indices),
                expectedTotal=sum(job_games(j) for j in jobs), runsDone=0, played=0, elapsed=0.0)
    path = os.path.join(a.dir, "shard.json")
    write_json(path, meta)

    def on_progress(done, played, elapsed):
        meta.update(runsDone=done, played=played, elapsed=elapsed)
        write_json(path, meta)

    label = f"shard {meta['shard']}/{meta['shards']}: "
    results, errors, seconds, cpu = run_jobs(a.binary, jobs, indices, a.jobs, label, on_progress)
    with open(os.path.join(a.dir, "shard.csv"), "w", newline="") as f:
        w = csv.writer(f, lineterminator="\n")
        w.writerow(["run"] + COLUMNS)
        for i in indices:
            w.writerows([i] + row for row in results[i])
    meta.update(state="done", elapsed=seconds, cpuSeconds=cpu, failures={str(i): e for i, e in errors.items()},
                played=sum(len(results[i]) for i in indices), runsDone=len(indices))
    write_json(path, meta)
    print(f"report: shard {meta['shard']}/{meta['shards']}: {meta['played']} games in {seconds:.1f} s "
          f"({cpu:.1f} CPU-s) -> {a.dir}")
    return 1 if errors else 0


def read_shard(d):
    path = os.path.join(d, "shard.json")
    try:
        with open(path) as f:
            meta = json.load(f)
    except (OSError, ValueError) as e:
        raise Refused(f"{d}: not a shard ({e})")
    if meta.get("format") != SHARD_FORMAT:
        raise Refused(f"{d}: shard format {meta.get('format')}, this script reads {SHARD_FORMAT}")
    return meta


def merge(out, dirs, plots_too=True):
    metas = [read_shard(d) for d in dirs]
    first = metas[0]
    for d, m in zip(dirs, metas):
        for key in SAME:
            if m.get(key) != first.get(key):
                raise Refused(f"{d}: {key} {m.get(key)} but {dirs[0]}: {key} {first.get(key)}; "
                              f"shards of different reports do not merge")
        if m["state"] != "done":
            raise Refused(f"{d}: shard {m['shard']}/{m['shards']} has not finished ({m['played']} of {m['expected']} games)")
        if os.path.realpath(d) == os.path.realpath(out):
            raise Refused(f"{d}: the merged report would overwrite a shard")
    seen = collections.Counter(m["shard"] for m in metas)
    twice = sorted(k for k, c in seen.items() if c > 1)
    missing = sorted(set(range(1, first["shards"] + 1)) - set(seen))
    if twice or missing:
        raise Refused(("shard " + ", ".join(map(str, twice)) + " given twice" if twice else "") +
                      ("; " if twice and missing else "") +
                      (f"shard {', '.join(map(str, missing))} of {first['shards']} missing" if missing else ""))
    by_run = {}
    for d, m in zip(dirs, metas):
        mine = set(share(m["runs"], m["shard"], m["shards"]))
        with open(os.path.join(d, "shard.csv"), newline="") as f:
            reader = csv.reader(f)
            if next(reader, None) != ["run"] + COLUMNS:
                raise Refused(f"{d}/shard.csv: not the columns of this report")
            for row in reader:
                run = int(row[0])
                if run not in mine:
                    raise Refused(f"{d}/shard.csv: run {run} is not shard {m['shard']}'s")
                by_run.setdefault(run, []).append(row[1:])
    rows = [row for run in sorted(by_run) for row in by_run[run]]
    failures = {int(i): e for m in metas for i, e in m.get("failures", {}).items()}
    write_report(out, rows, first, failures, plots_too)
    elapsed = max(m["elapsed"] for m in metas)
    cpu = sum(m.get("cpuSeconds", 0.0) for m in metas)
    write_json(os.path.join(out, "run.json"), {"seed": first["seed"], "games": first["games"], "build": first["build"],
                                               "played": len(rows), "shards": first["shards"],
                                               "longestShardSeconds": elapsed, "cpuSeconds": cpu})
    for i in sorted(failures)[:5]:
        print("report:", failures[i], file=sys.stderr)
    print(f"report: {len(rows)} games from {len(metas)} shards -> {out}/index.html")
    return 1 if failures else 0


def progress(dirs):
    """One line: shards done, games, games a second, time left. True when every shard is done."""
    metas = []
    for d in dirs:
        try:
            metas.append(read_shard(d))
        except Refused:
            pass   # a shard not started yet
    if not metas:
        print("report: waiting for the first shard to start")
        return False
    shards = metas[0]["shards"]
    done = sum(m["state"] == "done" for m in metas)
    played = sum(m["played"] for m in metas)
    elapsed = time.time() - min(m["started"] for m in metas)
    print(f"report: {done}/{shards} shards done, {len(metas) - done} running, {shards - len(metas)} not started, "
          f"{progress_line(played, metas[0]['expectedTotal'], elapsed)}", flush=True)
    return done == shards


# ---------------------------------------------------------------------------------------------
# Comparing two reports


def read_rows(d):
    path = os.path.join(d, "games.csv") if os.path.isdir(d) else d
    with open(path, newline="") as f:
        reader = csv.DictReader(f)
        if reader.fieldnames != COLUMNS:
            raise Refused(f"{path}: not a report's games.csv")
        return list(reader)


def difference(a, b):
    """B's rate less A's, with its 95 % interval (Newcombe's, from the two Wilson intervals) and the
    two-sided p-value of the pooled two-proportion test."""
    (wa, na), (wb, nb) = a, b
    pa, pb = wa / na, wb / nb
    la, ua = wilson(wa, na)
    lb, ub = wilson(wb, nb)
    d = pb - pa
    lo = d - math.sqrt((pb - lb) ** 2 + (ua - pa) ** 2)
    hi = d + math.sqrt((ub - pb) ** 2 + (pa - la) ** 2)
    pooled = (wa + wb) / (na + nb)
    se = math.sqrt(pooled * (1 - pooled) * (1 / na + 1 / nb))
    p = 1.0 if se == 0 else math.erfc(abs(d) / se / math.sqrt(2))
    return d, lo, hi, p


def holm(pvalues):
    """Holm's step-down correction: a change counts as more than chance when it would over this many."""
    order = sorted(range(len(pvalues)), key=lambda i: pvalues[i])
    adjusted, running = [1.0] * len(pvalues), 0.0
    for rank, i in enumerate(order):
        running = max(running, min(1.0, (len(pvalues) - rank) * pvalues[i]))
        adjusted[i] = running
    return adjusted


def compare(a_dir, b_dir, top, out=sys.stdout):
    a_rows, b_rows = read_rows(a_dir), read_rows(b_dir)
    print(f"compare: A {a_dir} ({len(a_rows)} games) -> B {b_dir} ({len(b_rows)} games); "
          f"a change is 'moved' when its p-value stays under 0.05 after Holm's correction over its table", file=out)
    b_families = {name: counts for name, _, counts in families(b_rows)}
    for name, title, a_counts in families(a_rows):
        b_counts = b_families[name]
        keys = sorted(set(a_counts) & set(b_counts))
        if not keys:
            continue
        diffs = {k: difference(a_counts[k], b_counts[k]) for k in keys}
        adjusted = dict(zip(keys, holm([diffs[k][3] for k in keys])))
        moved = [k for k in keys if adjusted[k] < 0.05]
        rest = sorted((k for k in keys if k not in moved), key=lambda k: (-abs(diffs[k][0]), k))
        print(f"\n{title}: {len(moved)} of {len(keys)} moved by more than chance", file=out)
        shown = sorted(moved, key=lambda k: (adjusted[k], k)) + rest[:top]
        labels = {k: " vs ".join(k) if isinstance(k, tuple) else str(k) for k in shown}
        width = max(len(label) for label in labels.values())
        for k in shown:
            (wa, na), (wb, nb) = a_counts[k], b_counts[k]
            d, lo, hi, p = diffs[k]
            label = labels[k]
            print(f"  {label:<{width}} {wa / na * 100:5.1f} % (n={na}) -> {wb / nb * 100:5.1f} % (n={nb})  "
                  f"{d * 100:+6.1f} points [{lo * 100:+.1f}, {hi * 100:+.1f}]  p={p:.3g}  "
                  f"{'moved' if k in moved else 'within chance'}", file=out)
        if len(rest) > top:
            print(f"  ... {len(rest) - top} more within chance", file=out)
        only = len(set(a_counts) ^ set(b_counts))
        if only:
            print(f"  ({only} found in one report only)", file=out)
    return 0


# ---------------------------------------------------------------------------------------------


def parse_shard(text):
    try:
        k, n = (int(x) for x in text.split("/"))
    except ValueError:
        raise argparse.ArgumentTypeError(f"'{text}' is not K/N")
    if not 1 <= k <= n:
        raise argparse.ArgumentTypeError(f"'{text}': K must be 1..N")
    return k, n


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("dirs", nargs="+", metavar="DIR")
    ap.add_argument("--games", type=int, default=10000)
    ap.add_argument("--seed", type=int, default=1)
    ap.add_argument("--binary", default=os.path.join(os.path.dirname(__file__), "..", "build", "fuseclash"))
    ap.add_argument("--jobs", type=int, default=len(os.sched_getaffinity(0)) or 1)
    ap.add_argument("--no-plots", action="store_true", help="games.csv and index.html without the PNG plots (no plotting library needed)")
    ap.add_argument("--shard", type=parse_shard, metavar="K/N", help="play shard K of N into DIR")
    ap.add_argument("--merge", action="store_true", help="DIR SHARD_DIR...: join the shards into a report in DIR")
    ap.add_argument("--progress", action="store_true", help="SHARD_DIR...: how far the shards have got")
    ap.add_argument("--wait", type=float, metavar="SECONDS", help="with --progress: a line every SECONDS until done")
    ap.add_argument("--compare", action="store_true", help="A B: what moved from report A to report B")
    ap.add_argument("--top", type=int, default=5, help="with --compare: changes within chance shown per table")
    a = ap.parse_args()
    modes = [m for m in ("merge", "progress", "compare") if getattr(a, m)]
    if len(modes) > 1 or (modes and a.shard):
        ap.error("--shard, --merge, --progress and --compare go one at a time")
    try:
        if a.merge:
            if len(a.dirs) < 2:
                ap.error("--merge takes the report's DIR and at least one SHARD_DIR")
            return merge(a.dirs[0], a.dirs[1:], not a.no_plots)
        if a.progress:
            while not progress(a.dirs) and a.wait:
                time.sleep(a.wait)
            return 0
        if a.compare:
            if len(a.dirs) != 2:
                ap.error("--compare takes two reports, A and B")
            return compare(a.dirs[0], a.dirs[1], a.top)
    except Refused as e:
        print(f"report: {e}", file=sys.stderr)
        return 2
    if len(a.dirs) != 1:
        ap.error("a report is played into one DIR")
    a.dir = a.dirs[0]
    if a.games < 1:
        ap.error("--games must be at least 1")
    if a.jobs < 1:
        ap.error("--jobs must be at least 1")
    jobs = plan(a.games, a.seed, a.binary)
    meta = {"format": SHARD_FORMAT, "seed": a.seed, "games": a.games, "build": build_id(a.binary),
            "runs": len(jobs), "shard": a.shard[0] if a.shard else 1, "shards": a.shard[1] if a.shard else 1}
    if a.shard:
        return play_shard(a, jobs, meta)
    os.makedirs(a.dir, exist_ok=True)
    results, errors, seconds, cpu = run_jobs(a.binary, jobs, range(len(jobs)), a.jobs, "")
    rows = [row for i in range(len(jobs)) for row in results[i]]
    write_report(a.dir, rows, meta, errors, not a.no_plots)
    write_json(os.path.join(a.dir, "run.json"), {"seed": a.seed, "games": a.games, "build": meta["build"],
                                                 "played": len(rows), "seconds": seconds, "cpuSeconds": cpu,
                                                 "jobs": a.jobs})
    for i in sorted(errors)[:5]:
        print("report:", errors[i], file=sys.stderr)
    print(f"report: {len(rows)} games in {seconds:.1f} s ({cpu:.1f} CPU-s, {len(rows) / max(cpu, 1e-6):.0f} games "
          f"a CPU-second) with {a.jobs} workers -> {a.dir}/index.html")
    return 1 if errors else 0


if __name__ == "__main__":
    sys.exit(main())
