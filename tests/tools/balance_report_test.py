#!/usr/bin/python3
"""The balance report on a small sample: it plays every run, says how far it got while it runs,
and writes its page, its four pictures and both CSVs, whose figures agree with the games."""
import csv
import os
import subprocess
import sys
import tempfile
import unittest

SIM, TOOL = sys.argv[1], sys.argv[2]
PNG_SIGNATURE = b"\x89PNG\r\n\x1a\n"
PICTURES = ["score_vs_accuracy.png", "length_vs_accuracy.png", "grade_mix.png", "bonus_share.png"]


class BalanceReportTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.out = tempfile.TemporaryDirectory()
        # Two skills far apart, two seeds each, three games a run, short games.
        cls.result = subprocess.run(["/usr/bin/python3", TOOL, "--sim", SIM, "--out", cls.out.name, "--spreads", "2,24",
                                  "--seeds", "2", "--games", "3", "--cap-seconds", "20", "--jobs", "2"],
                                 capture_output=True, text=True)

    @classmethod
    def tearDownClass(cls):
        cls.out.cleanup()

    def rows(self, name):
        with open(os.path.join(self.out.name, name), newline="") as f:
            return list(csv.DictReader(f))

    def test_it_plays_every_run_and_says_how_far_it_got(self):
        self.assertEqual(self.result.returncode, 0, self.result.stderr)
        self.assertIn("balance: 4/4 runs, 12 games", self.result.stderr)
        self.assertIn("median score", self.result.stderr.splitlines()[-1])

    def test_it_writes_the_page_with_its_pictures(self):
        with open(os.path.join(self.out.name, "index.html")) as f:
            page = f.read()
        for picture in PICTURES:
            with open(os.path.join(self.out.name, picture), "rb") as f:
                self.assertEqual(f.read(8), PNG_SIGNATURE, picture)
            self.assertIn(f'src="{picture}"', page)
        self.assertIn('href="games.csv"', page)
        self.assertIn('href="summary.csv"', page)

    def test_the_csvs_hold_every_game_and_agree_with_each_other(self):
        games = self.rows("games.csv")
        self.assertEqual(len(games), 12)
        self.assertEqual({(g["spread"], g["seed"]) for g in games},
                         {("2.0", "1"), ("2.0", "2"), ("24.0", "1"), ("24.0", "2")})
        summary = {row["spread"]: row for row in self.rows("summary.csv")}
        self.assertEqual(set(summary), {"2.0", "24.0"})
        for spread, row in summary.items():
            mine = [g for g in games if g["spread"] == spread]
            self.assertEqual(int(row["games"]), len(mine))
            grades = sum(float(row[f"grade{g}_share"]) for g in range(1, 6))
            self.assertAlmostEqual(grades, 1.0, places=2)
            for g in mine:
                judged = sum(int(g[f"grade{k}"]) for k in range(1, 6))
                self.assertEqual(judged, int(g["judged"]))
        # A near-perfect bot lasts to its stop and outscores a poor one.
        self.assertEqual(float(summary["2.0"]["capped_share"]), 1.0)
        self.assertGreater(float(summary["2.0"]["score_median"]), float(summary["24.0"]["score_median"]))
        self.assertLess(float(summary["24.0"]["seconds_median"]), 20)


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1])
