#!/usr/bin/env python3
"""The balance report beyond one machine: shards merged give the one-machine report byte for byte,
the merge refuses shards that do not belong together, win rates carry their interval and the
unbalanced match-ups are ranked by what their games support, and a comparison of two reports
tells a real move from chance. Usage: report_test.py FUSECLASH REPORT_PY [TestCase...]"""
import csv
import importlib.util
import io
import json
import os
import subprocess
import sys
import tempfile
import unittest

BINARY, SCRIPT = sys.argv[1], sys.argv[2]
spec = importlib.util.spec_from_file_location("report", SCRIPT)
report = importlib.util.module_from_spec(spec)
spec.loader.exec_module(report)

GAMES, SEED = 30, 5


def run(*args):
    return subprocess.run([sys.executable, SCRIPT, *args, "--binary", BINARY, "--no-plots"],
                          capture_output=True, text=True, timeout=300)


def read(path):
    with open(path, "rb") as f:
        return f.read()


class Shards(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.tmp = tempfile.TemporaryDirectory()
        cls.dir = cls.tmp.name
        # one worker: the runs go in batches of five to a runner process, the many shards one run a process
        r = run(os.path.join(cls.dir, "one"), "--games", str(GAMES), "--seed", str(SEED), "--jobs", "1")
        assert r.returncode == 0, r.stderr

    @classmethod
    def tearDownClass(cls):
        cls.tmp.cleanup()

    def shards(self, n, games=GAMES, seed=SEED, name=None, only=None):
        dirs = []
        for k in only or range(1, n + 1):
            d = os.path.join(self.dir, f"{name or n}-{k}")
            r = run(d, "--shard", f"{k}/{n}", "--games", str(games), "--seed", str(seed), "--jobs", "2")
            self.assertEqual(r.returncode, 0, r.stderr)
            dirs.append(d)
        return dirs

    def merge(self, out, dirs):
        return subprocess.run([sys.executable, SCRIPT, "--merge", out, *dirs, "--no-plots"],
                              capture_output=True, text=True, timeout=60)

    def test_any_number_of_shards_merges_to_the_one_machine_report(self):
        one = os.path.join(self.dir, "one")
        runs = len(report.plan(GAMES, SEED, BINARY))
        for n in (1, 3, runs + 2):   # more shards than runs: some shards play nothing
            with self.subTest(shards=n):
                dirs = self.shards(n)
                out = os.path.join(self.dir, f"merged-{n}")
                r = self.merge(out, list(reversed(dirs)))   # the order on the command line does not matter
                self.assertEqual(r.returncode, 0, r.stderr)
                for f in ("games.csv", "index.html"):
                    self.assertEqual(read(os.path.join(one, f)), read(os.path.join(out, f)), f"{f} of {n} shards")

    def test_the_merge_refuses_shards_that_are_not_one_report(self):
        dirs = self.shards(3, name="base")
        other_seed = self.shards(3, seed=SEED + 1, name="seed", only=[3])
        other_games = self.shards(3, games=GAMES + 10, name="games", only=[3])
        other_split = self.shards(2, name="split", only=[2])
        rebuilt = self.altered(dirs[2], "rebuilt", build="0" * 64)   # the same game count, another binary
        running = self.altered(dirs[2], "running", state="running")
        cases = [
            ("another seed", [dirs[0], dirs[1], other_seed[0]], "seed"),
            ("another game count", [dirs[0], dirs[1], other_games[0]], "games"),
            ("another build", [dirs[0], dirs[1], rebuilt], "build"),
            ("another split", [dirs[0], dirs[1], other_split[0]], "shards"),
            ("a shard missing", [dirs[0], dirs[2]], "shard 2 of 3 missing"),
            ("a shard twice", [dirs[0], dirs[1], dirs[1], dirs[2]], "shard 2 given twice"),
            ("a shard still playing", [dirs[0], dirs[1], running], "has not finished"),
            ("not a shard", [dirs[0], dirs[1], self.dir], "not a shard"),
        ]
        for name, given, why in cases:
            with self.subTest(name):
                out = os.path.join(self.dir, "refused")
                r = self.merge(out, given)
                self.assertEqual(r.returncode, 2, r.stdout + r.stderr)
                self.assertIn(why, r.stderr)
                self.assertFalse(os.path.exists(os.path.join(out, "games.csv")))

    def altered(self, shard, name, **changes):
        copy = os.path.join(self.dir, name)
        subprocess.run(["cp", "-r", shard, copy], check=True)
        path = os.path.join(copy, "shard.json")
        with open(path) as f:
            meta = json.load(f)
        meta.update(changes)
        with open(path, "w") as f:
            json.dump(meta, f)
        return copy

    def test_progress_counts_shards_and_games(self):
        dirs = self.shards(2, name="progress")
        r = subprocess.run([sys.executable, SCRIPT, "--progress", dirs[0]], capture_output=True, text=True, timeout=60)
        self.assertIn("1/2 shards done, 0 running, 1 not started", r.stdout)
        r = subprocess.run([sys.executable, SCRIPT, "--progress", *dirs], capture_output=True, text=True, timeout=60)
        played = 0
        for d in dirs:
            with open(os.path.join(d, "shard.csv")) as f:
                played += len(f.readlines()) - 1
        self.assertRegex(r.stdout, rf"^report: 2/2 shards done, 0 running, 0 not started, {played}/{played} games, \d+ games/s")


class Uncertainty(unittest.TestCase):
    def test_wilson_interval(self):
        for wins, n, lo, hi in [(0, 10, 0.0, 0.2775), (5, 10, 0.2366, 0.7634), (10, 10, 0.7225, 1.0),
                                (1, 1, 0.2065, 1.0), (81, 263, 0.2553, 0.3662)]:
            with self.subTest(wins=wins, n=n):
                got = report.wilson(wins, n)
                self.assertAlmostEqual(got[0], lo, places=3)
                self.assertAlmostEqual(got[1], hi, places=3)

    def test_a_sure_rate_of_a_few_games_ranks_below_a_milder_one_of_many(self):
        counts = {("A", "x"): (3, 3), ("B", "y"): (40, 60), ("C", "z"): (30, 60), ("D", "w"): (2, 60)}
        self.assertEqual(report.unbalanced(counts, 4), [("D", "w"), ("B", "y"), ("A", "x"), ("C", "z")])
        self.assertEqual(report.supported_gap(3, 3), 0.0)   # 3 wins of 3 cannot tell it from an even fight


def games_csv(path, tallies):
    """A games.csv of grid games: tallies maps a main hero to (wins, games)."""
    os.makedirs(path, exist_ok=True)
    with open(os.path.join(path, "games.csv"), "w", newline="") as f:
        w = csv.writer(f, lineterminator="\n")
        w.writerow(report.COLUMNS)
        for main, (wins, games) in tallies.items():
            for g in range(games):
                w.writerow([g, 1, main, "P", "E", "", "", "win" if g < wins else "loss", 100, 50, 900, 300, 1, 1,
                            "default", 1, 2])


class Compare(unittest.TestCase):
    def test_a_real_move_is_told_from_chance(self):
        with tempfile.TemporaryDirectory() as d:
            games_csv(os.path.join(d, "a"), {"Strong": (140, 200), "Steady": (100, 200), "Wobbly": (20, 40)})
            games_csv(os.path.join(d, "b"), {"Strong": (80, 200), "Steady": (104, 200), "Wobbly": (26, 40)})
            out = io.StringIO()
            report.compare(os.path.join(d, "a"), os.path.join(d, "b"), 5, out)
            lines = {line.split()[0]: line for line in out.getvalue().splitlines() if line.startswith("  ")}
            self.assertIn("Win rate per main hero: 1 of 3 moved by more than chance", out.getvalue())
            self.assertRegex(lines["Strong"], r"70.0 % \(n=200\) -> +40.0 % \(n=200\) +-30.0 points .* moved$")
            self.assertTrue(lines["Steady"].endswith("within chance"))
            self.assertTrue(lines["Wobbly"].endswith("within chance"))   # +15 points, but of 40 games

    def test_holm_keeps_the_order_and_grows_with_the_tests(self):
        self.assertEqual(report.holm([0.01, 0.04, 0.03]), [0.03, 0.06, 0.06])


if __name__ == "__main__":
    unittest.main(argv=[sys.argv[0]] + sys.argv[3:], verbosity=1)
