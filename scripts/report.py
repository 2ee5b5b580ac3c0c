#!/usr/bin/env python3
"""The balance report: plays autoplayed games over every main hero and partner against every
mission, plus whole-game runs of random teams at five skill levels, on all cores, and writes
DIR/games.csv, plots as PNG and DIR/index.html. Same seed, same games.csv.

    scripts/report.py DIR [--games N] [--seed S] [--binary build/fuseclash] [--jobs J]
"""
import argparse
import collections
import csv
import html
import os
import subprocess
import sys
import time
from concurrent.futures import ThreadPoolExecutor

COLUMNS = ["seed", "game", "main", "partner", "enemy1", "enemy2", "fusion", "result", "seconds", "presses",
           "dealt", "taken", "specials", "blocks", "skill", "mainType", "enemyType"]
MAINS = list(range(1, 8)) + list(range(10, 35))      # every pick a main hero can be
PARTNERS = list(range(0, 10))                         # the base heroes, the two partner-only heroes, the fallback
SKILLS = [0.0, 0.25, 0.5, 0.75, 1.0]
LOOP_GAMES = 10                                       # battles in one whole-game run


def missions(binary):
    out = subprocess.run([binary, "--missions"], check=True, capture_output=True, text=True).stdout
    found = []
    for line in out.splitlines():
        picks = line.split(": ", 1)[1].split(" ")[0]
        found.append([int(p) for p in picks.split(",")])
    return found


def plan(total, seed, binary):
    """The jobs in a fixed order: about 60 % of the games on the grid, the rest whole-game runs."""
    grid = [(m, p, mission) for m in MAINS for p in PARTNERS for mission in missions(binary)]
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


def play(binary, job):
    cmd = [binary, "--headless", "--autoplay", "--stats", "--shuffle-updates"] + job
    out = subprocess.run(cmd, capture_output=True, text=True)
    rows = [next(csv.reader([line[len("stats: "):]])) for line in out.stdout.splitlines() if line.startswith("stats: ")]
    return rows, (None if out.returncode in (0, 3) else f"{' '.join(cmd)}: exit {out.returncode}: {out.stderr.strip()}")


def run_all(binary, jobs, workers):
    results = [None] * len(jobs)
    errors = []
    start = time.time()
    games = 0
    with ThreadPoolExecutor(max_workers=workers) as pool:
        futures = {pool.submit(play, binary, job): i for i, job in enumerate(jobs)}
        done = 0
        for future in futures:   # in submission order, so the progress line only moves forward
            rows, error = future.result()
            results[futures[future]] = rows
            if error:
                errors.append(error)
            done += 1
            games += len(rows)
            if done % 20 == 0 or done == len(jobs):
                rate = games / max(time.time() - start, 1e-6)
                sys.stderr.write(f"\rreport: {done}/{len(jobs)} runs, {games} games, {rate:.0f} games/s   ")
                sys.stderr.flush()
    sys.stderr.write("\n")
    return [row for rows in results for row in rows], errors, time.time() - start


def win_rate(rows, key):
    tally = collections.defaultdict(lambda: [0, 0])
    for r in rows:
        k = key(r)
        tally[k][0] += r["result"] == "win"
        tally[k][1] += 1
    return {k: w / n for k, (w, n) in tally.items()}, {k: n for k, (w, n) in tally.items()}


def plots(rows, out):
    import matplotlib
    matplotlib.use("Agg")
    import matplotlib.pyplot as plt

    def bar(rates, title, name, xlabel):
        keys = sorted(rates, key=lambda k: rates[k])
        fig, ax = plt.subplots(figsize=(9, max(4, 0.28 * len(keys))))
        ax.barh(keys, [rates[k] * 100 for k in keys], color="#4a7bd0")
        ax.set_xlim(0, 100)
        ax.set_xlabel(xlabel)
        ax.set_title(title)
        ax.axvline(50, color="#999", lw=0.8, ls="--")
        fig.tight_layout()
        fig.savefig(os.path.join(out, name), dpi=90, metadata={"Software": None})
        plt.close(fig)

    fought = [r for r in rows if r["result"] != "stall"]
    rates, _ = win_rate(fought, lambda r: r["main"])
    bar(rates, "Win rate per main hero", "win_by_main.png", "% of battles won")
    rates, _ = win_rate(fought, lambda r: r["enemy1"] + ("+" + r["enemy2"] if r["enemy2"] else ""))
    bar(rates, "Win rate per enemy (mission)", "win_by_enemy.png", "% of battles the player won")

    skilled = [r for r in fought if r["skill"] != "default"]
    rates, counts = win_rate(skilled, lambda r: float(r["skill"]))
    fig, ax = plt.subplots(figsize=(7, 4))
    xs = sorted(rates)
    ax.plot(xs, [rates[x] * 100 for x in xs], marker="o", color="#d0694a")
    ax.set_xlabel("autoplayer skill (0 weak .. 1 strong)")
    ax.set_ylabel("% of battles won")
    ax.set_ylim(0, 100)
    ax.set_title("Win rate against the player's skill (whole-game runs)")
    fig.tight_layout()
    fig.savefig(os.path.join(out, "win_by_skill.png"), dpi=90, metadata={"Software": None})
    plt.close(fig)

    fig, ax = plt.subplots(figsize=(7, 4))
    ax.hist([float(r["seconds"]) for r in fought], bins=40, color="#5aa05a")
    ax.set_xlabel("battle length, s of game time")
    ax.set_ylabel("battles")
    ax.set_title("Battle length")
    fig.tight_layout()
    fig.savefig(os.path.join(out, "battle_length.png"), dpi=90, metadata={"Software": None})
    plt.close(fig)

    grid = [[0.0] * 5 for _ in range(5)]
    count = [[0] * 5 for _ in range(5)]
    for r in fought:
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
    fig.tight_layout()
    fig.savefig(os.path.join(out, "damage_by_types.png"), dpi=90, metadata={"Software": None})
    plt.close(fig)


def unbalanced(rows, n=10):
    """The match-ups (main hero against a mission's enemies) furthest from an even fight."""
    grid = [r for r in rows if r["skill"] == "default" and r["result"] != "stall"]
    rates, counts = win_rate(grid, lambda r: (r["main"], r["enemy1"] + ("+" + r["enemy2"] if r["enemy2"] else "")))
    return sorted(rates, key=lambda k: (-abs(rates[k] - 0.5), k))[:n], rates, counts


def page(rows, out, seconds, errors, seed):
    stalls = sum(r["result"] == "stall" for r in rows)
    wins = sum(r["result"] == "win" for r in rows)
    top, rates, counts = unbalanced(rows)
    items = "".join(
        f"<tr><td>{html.escape(m)}</td><td>{html.escape(e)}</td><td>{rates[(m, e)] * 100:.0f} %</td>"
        f"<td>{counts[(m, e)]}</td></tr>" for m, e in top)
    figures = "".join(f'<figure><img src="{p}" alt="{p}"></figure>' for p in
                      ["win_by_main.png", "win_by_enemy.png", "win_by_skill.png", "battle_length.png", "damage_by_types.png"])
    text = f"""<!doctype html>
<html lang="en"><head><meta charset="utf-8"><title>Fuse Clash balance report</title>
<style>body{{font-family:sans-serif;margin:2em;background:#fafafa}} figure{{display:inline-block;margin:1em}}
table{{border-collapse:collapse}} td,th{{border:1px solid #ccc;padding:4px 10px}}</style></head>
<body><h1>Fuse Clash balance report</h1>
<p>{len(rows)} games (seed {seed}): {wins} wins, {len(rows) - wins - stalls} losses, {stalls} stalls;
played in {seconds:.0f} s. Rows: <a href="games.csv">games.csv</a>. {len(errors)} runs failed to start.</p>
<h2>The ten most unbalanced match-ups</h2>
<table><tr><th>main hero</th><th>enemy</th><th>player wins</th><th>games</th></tr>{items}</table>
<h2>Plots</h2>{figures}</body></html>
"""
    with open(os.path.join(out, "index.html"), "w") as f:
        f.write(text)


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("dir")
    ap.add_argument("--games", type=int, default=10000)
    ap.add_argument("--seed", type=int, default=1)
    ap.add_argument("--binary", default=os.path.join(os.path.dirname(__file__), "..", "build", "fuseclash"))
    ap.add_argument("--jobs", type=int, default=os.cpu_count() or 1)
    ap.add_argument("--no-plots", action="store_true", help="write games.csv only")
    a = ap.parse_args()
    if a.games < 1:
        sys.exit("report: --games must be at least 1")
    os.makedirs(a.dir, exist_ok=True)
    jobs = plan(a.games, a.seed, a.binary)
    rows, errors, seconds = run_all(a.binary, jobs, a.jobs)
    with open(os.path.join(a.dir, "games.csv"), "w", newline="") as f:
        w = csv.writer(f, lineterminator="\n")
        w.writerow(COLUMNS)
        w.writerows(rows)
    dicts = [dict(zip(COLUMNS, r)) for r in rows]
    if not a.no_plots:
        plots(dicts, a.dir)
        page(dicts, a.dir, seconds, errors, a.seed)
    for e in errors[:5]:
        print("report:", e, file=sys.stderr)
    print(f"report: {len(rows)} games in {seconds:.1f} s with {a.jobs} workers -> {a.dir}/index.html")
    return 1 if errors else 0


if __name__ == "__main__":
    sys.exit(main())
