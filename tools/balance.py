#!/usr/bin/python3
"""The balance report: thousands of bot games headless, from near-perfect to poor timing.

Each bot taps every target at the timing point plus an error drawn for that target from a normal
distribution; the spread of that error (points, standard deviation) is the bot's timing skill.
Every skill plays a few runs with different seeds; each run is one tumbleroo-sim process playing
several games in a row. The page shows the score, the game length, the grade mix and the bonus
mode against the skill, with the numbers behind each picture as CSV.

A bot that never misses would play for ever (perfect hits do not speed the lane up), so a bot
stops tapping after --cap-seconds of a game and lets the next target pass: such games are marked
"capped". The bests are set out of reach, so no personal-best stamp reseeds the game's generator
and each run's games follow its seed. The game's numbers the report needs (its frame rate, the
lane's speed, the grades' bounds) come from the sim itself (tumbleroo-sim --tuning).
"""
import argparse
import concurrent.futures
import csv
import html
import json
import os
import statistics
import subprocess
import sys
import time

UNREACHABLE_BESTS = "1000000000,1000000000"
GRADES = (1, 2, 3, 4, 5)

GAME_FIELDS = ["spread", "seed", "game", "score", "frames", "seconds", "capped", "judged", "grade1", "grade2",
               "grade3", "grade4", "grade5", "mean_abs_d", "bonus_modes", "bonus_points", "bonus_share"]
SUMMARY_FIELDS = ["spread", "spread_ms", "games", "capped_share", "score_q1", "score_median", "score_q3",
                  "seconds_q1", "seconds_median", "seconds_q3", "grade1_share", "grade2_share", "grade3_share",
                  "grade4_share", "grade5_share", "bonus_share", "bonus_modes_per_minute"]


class Tuning:
    """The game's numbers the report is drawn with, as the sim gives them (--tuning)."""

    def __init__(self, sim):
        numbers = json.loads(subprocess.run([sim, "--tuning"], capture_output=True, text=True, check=True).stdout)
        self.fps = numbers["frames_per_second"]
        # The lane's speed near the hammer at the base multiplier, points per second.
        self.points_per_second = (numbers["lane_speed"] - numbers["lane_slowdown"]) * self.fps
        self.grade_names = {grade: f"{grade} (d < {bound:.3g})"
                            for grade, bound in zip(GRADES, numbers["grade_bounds"])}
        self.spread_label = (f"timing spread (points, standard deviation; 1 point = "
                             f"{1000 / self.points_per_second:.1f} ms near the hammer at speed 1.00)")


def parse_args(argv):
    here = os.path.dirname(os.path.abspath(__file__))
    p = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    p.add_argument("--sim", default=os.path.join(here, "..", "build", "play", "hosts", "headless", "tumbleroo-sim"))
    p.add_argument("--out", default=os.path.join(here, "..", "build", "balance"))
    p.add_argument("--spreads", default="1,2,3,4,6,8,10,12,16,20,25,32",
                   help="timing skills: the bot's error spread in points, comma-separated")
    p.add_argument("--seeds", type=int, default=8, help="runs per skill, each with its own seed")
    p.add_argument("--games", type=int, default=25, help="games per run")
    p.add_argument("--cap-seconds", type=float, default=300, help="the bot stops tapping this far into a game")
    p.add_argument("--jobs", type=int, default=os.cpu_count() or 4)
    args = p.parse_args(argv)
    args.spreads = [float(s) for s in args.spreads.split(",") if s]
    if not args.spreads or args.seeds < 1 or args.games < 1 or args.cap_seconds <= 0 or args.jobs < 1:
        p.error("want at least one spread, seed and game, a positive cap and at least one job")
    return args


def run_command(args, spread, seed):
    cap_frames = int(args.cap_seconds * args.tuning.fps)
    return [args.sim, "--seed", str(seed), "--bot-spread", f"{spread:g}", "--bot-random", str(seed), "--bot-stamps",
            "--bot-stop", str(cap_frames), "--games", str(args.games), "--bests", UNREACHABLE_BESTS, "--trace", "-"]


def games_of_trace(lines, spread, seed, cap_frames, fps):
    """One record per game that ended, from the run's trace."""
    games, game = [], None
    for line in lines:
        event = json.loads(line)
        kind = event["event"]
        if kind == "scene":
            if event["name"] == "game":
                game = {"judged": [], "bonus_modes": 0, "bonus_points": 0}
            continue
        if game is None:
            continue
        if kind == "judge":
            game["judged"].append(event)
        elif kind == "stamp":
            game["bonus_modes"] += 1
        elif kind == "bonus":
            game["bonus_points"] += event["added"]
        elif kind == "gameover":
            games.append(game_record(game, event, spread, seed, len(games) + 1, cap_frames, fps))
            game = None
    return games


def game_record(game, over, spread, seed, number, cap_frames, fps):
    judged = game["judged"]
    score = over["score"]
    record = {"spread": spread, "seed": seed, "game": number, "score": score, "frames": over["frame"],
              "seconds": round(over["frame"] / fps, 2), "capped": int(over["frame"] >= cap_frames),
              "judged": len(judged), "bonus_modes": game["bonus_modes"], "bonus_points": game["bonus_points"],
              "mean_abs_d": round(statistics.fmean(abs(j["d"]) for j in judged), 3) if judged else "",
              "bonus_share": round(game["bonus_points"] / score, 4) if score else 0}
    for grade in GRADES:
        record[f"grade{grade}"] = sum(1 for j in judged if j["grade"] == grade)
    return record


def play_all(args):
    cap_frames = int(args.cap_seconds * args.tuning.fps)
    runs = [(spread, seed) for spread in args.spreads for seed in range(1, args.seeds + 1)]
    games, started, done, said = [], time.monotonic(), 0, 0.0
    print(f"balance: {len(runs)} runs ({len(args.spreads)} skills x {args.seeds} seeds x {args.games} games) "
          f"on {args.jobs} jobs", file=sys.stderr, flush=True)
    with concurrent.futures.ThreadPoolExecutor(max_workers=args.jobs) as pool:
        futures = {pool.submit(subprocess.run, run_command(args, spread, seed), capture_output=True, text=True):
                   (spread, seed) for spread, seed in runs}
        for future in concurrent.futures.as_completed(futures):
            spread, seed = futures[future]
            result = future.result()
            if result.returncode != 0:
                sys.exit(f"balance: the sim failed (spread {spread:g}, seed {seed}): {result.stderr.strip()}")
            games.extend(games_of_trace(result.stdout.splitlines(), spread, seed, cap_frames, args.tuning.fps))
            done += 1
            now = time.monotonic() - started
            if now - said >= 1 or done == len(runs):
                said = now
                print(f"balance: {done}/{len(runs)} runs, {len(games)} games, {now:.1f} s", file=sys.stderr, flush=True)
    games.sort(key=lambda g: (g["spread"], g["seed"], g["game"]))
    return games


def quartiles(values):
    if len(values) == 1:
        return values[0], values[0], values[0]
    return tuple(round(q, 2) for q in statistics.quantiles(values, n=4, method="inclusive"))


def summarise(games, spreads, tuning):
    rows = []
    for spread in spreads:
        mine = [g for g in games if g["spread"] == spread]
        if not mine:
            continue
        scores = quartiles(sorted(g["score"] for g in mine))
        seconds = quartiles(sorted(g["seconds"] for g in mine))
        judged = sum(g["judged"] for g in mine) or 1
        total_score = sum(g["score"] for g in mine) or 1
        minutes = sum(g["seconds"] for g in mine) / 60 or 1
        row = {"spread": spread, "spread_ms": round(spread / tuning.points_per_second * 1000, 1), "games": len(mine),
               "capped_share": round(sum(g["capped"] for g in mine) / len(mine), 3),
               "score_q1": scores[0], "score_median": scores[1], "score_q3": scores[2],
               "seconds_q1": seconds[0], "seconds_median": seconds[1], "seconds_q3": seconds[2],
               "bonus_share": round(sum(g["bonus_points"] for g in mine) / total_score, 4),
               "bonus_modes_per_minute": round(sum(g["bonus_modes"] for g in mine) / minutes, 2)}
        for grade in GRADES:
            row[f"grade{grade}_share"] = round(sum(g[f"grade{grade}"] for g in mine) / judged, 4)
        rows.append(row)
    return rows


def write_csv(path, fields, rows):
    with open(path, "w", newline="") as out:
        writer = csv.DictWriter(out, fieldnames=fields)
        writer.writeheader()
        writer.writerows(rows)


def plot_all(out, games, rows, cap_seconds, tuning):
    import matplotlib
    matplotlib.use("Agg")
    import matplotlib.pyplot as plt

    spreads = [r["spread"] for r in rows]
    pictures = {}

    def save(fig, name, title):
        fig.tight_layout()
        fig.savefig(os.path.join(out, name), dpi=110)
        plt.close(fig)
        pictures[name] = title

    fig, ax = plt.subplots(figsize=(8, 4.8))
    ax.scatter([g["spread"] for g in games], [max(g["score"], 1) for g in games], s=6, alpha=0.25,
               color="tab:blue", label="one game")
    ax.fill_between(spreads, [r["score_q1"] or 1 for r in rows], [r["score_q3"] or 1 for r in rows],
                    color="tab:orange", alpha=0.25, label="middle half")
    ax.plot(spreads, [r["score_median"] or 1 for r in rows], "o-", color="tab:orange", label="median")
    ax.set_yscale("log")
    ax.set_xlabel(tuning.spread_label)
    ax.set_ylabel("final score (a score of 0 shows as 1)")
    ax.set_title(f"Score against timing accuracy (games capped at {cap_seconds:g} s)")
    ax.grid(True, which="both", alpha=0.3)
    ax.legend()
    save(fig, "score_vs_accuracy.png", "Score against timing accuracy")

    fig, ax = plt.subplots(figsize=(8, 4.8))
    ax.fill_between(spreads, [r["seconds_q1"] for r in rows], [r["seconds_q3"] for r in rows],
                    color="tab:green", alpha=0.25, label="middle half")
    ax.plot(spreads, [r["seconds_median"] for r in rows], "o-", color="tab:green", label="median")
    ax.axhline(cap_seconds, color="grey", linestyle="--", label=f"the bot's stop ({cap_seconds:g} s)")
    ax.set_yscale("log")
    ax.set_xlabel(tuning.spread_label)
    ax.set_ylabel("game length (s, from the game scene's start)")
    ax.set_title("Game length against timing accuracy")
    ax.grid(True, which="both", alpha=0.3)
    twin = ax.twinx()
    twin.bar(spreads, [r["capped_share"] for r in rows], width=0.8, color="grey", alpha=0.3,
             label="share of games still on at the stop")
    twin.set_ylim(0, 1)
    twin.set_ylabel("share of games still on at the stop")
    handles = ax.get_legend_handles_labels()[0] + twin.get_legend_handles_labels()[0]
    ax.legend(handles, [h.get_label() for h in handles], loc="lower left")
    save(fig, "length_vs_accuracy.png", "Game length against timing accuracy")

    fig, ax = plt.subplots(figsize=(8, 4.8))
    labels = [f"{s:g}" for s in spreads]
    bottom = [0.0] * len(rows)
    colours = ["#1a9850", "#91cf60", "#fee08b", "#fc8d59", "#d73027"]
    for grade, colour in zip(GRADES, colours):
        shares = [r[f"grade{grade}_share"] for r in rows]
        ax.bar(labels, shares, bottom=bottom, color=colour, label=f"grade {tuning.grade_names[grade]}")
        bottom = [b + s for b, s in zip(bottom, shares)]
    ax.set_xlabel(tuning.spread_label)
    ax.set_ylabel("share of judged taps")
    ax.set_title("Grade mix against timing accuracy")
    ax.legend(fontsize=8, loc="lower left")
    save(fig, "grade_mix.png", "Grade mix")

    fig, ax = plt.subplots(figsize=(8, 4.8))
    ax.bar(labels, [r["bonus_share"] for r in rows], color="tab:purple", alpha=0.7, label="share of the score")
    ax.set_xlabel(tuning.spread_label)
    ax.set_ylabel("share of all points won in the bonus mode")
    twin = ax.twinx()
    twin.plot(labels, [r["bonus_modes_per_minute"] for r in rows], "o-", color="black", label="openings per minute")
    twin.set_ylabel("bonus modes opened per minute of play")
    twin.set_ylim(bottom=0)
    ax.set_title("Bonus mode: its share of the score and how often it opens")
    handles = ax.get_legend_handles_labels()[0] + twin.get_legend_handles_labels()[0]
    ax.legend(handles, [h.get_label() for h in handles], loc="upper left")
    save(fig, "bonus_share.png", "Bonus-mode share")
    return pictures


def write_page(out, args, rows, pictures, games, seconds):
    head = "".join(f"<th>{html.escape(f)}</th>" for f in SUMMARY_FIELDS)
    body = "".join("<tr>" + "".join(f"<td>{r[f]}</td>" for f in SUMMARY_FIELDS) + "</tr>" for r in rows)
    figures = "".join(f'<h2>{html.escape(title)}</h2><img src="{name}" alt="{html.escape(title)}">'
                      for name, title in pictures.items())
    page = f"""<!DOCTYPE html>
<html><head><meta charset="utf-8"><title>Tumbleroo balance report</title>
<style>body{{font-family:sans-serif;max-width:960px;margin:2em auto}}table{{border-collapse:collapse;font-size:80%}}
td,th{{border:1px solid #ccc;padding:2px 6px;text-align:right}}img{{max-width:100%}}</style></head><body>
<h1>Tumbleroo balance report</h1>
<p>{len(games)} bot games: {len(args.spreads)} timing skills &times; {args.seeds} seeds &times; {args.games} games,
played headless in {seconds:.1f} s. A bot's timing error for each target is normal around the timing point with
the given spread (points; 1 point is {1000 / args.tuning.points_per_second:.1f} ms at the lane's speed near the hammer while the
speed multiplier is 1.00; poor hits raise it, so the same spread in points is less time later in a game). The bot
stops tapping {args.cap_seconds:g} s into a game ("capped" games), since one that never misses never ends. It collects
every bonus item. Numbers: <a href="games.csv">games.csv</a> (one row per game) and
<a href="summary.csv">summary.csv</a> (one row per skill, the table below).</p>
<table><tr>{head}</tr>{body}</table>
{figures}
</body></html>
"""
    with open(os.path.join(out, "index.html"), "w") as f:
        f.write(page)


def main(argv):
    args = parse_args(argv)
    if not os.access(args.sim, os.X_OK):
        sys.exit(f"balance: no tumbleroo-sim at {args.sim} (make balance builds it)")
    args.tuning = Tuning(args.sim)
    os.makedirs(args.out, exist_ok=True)
    started = time.monotonic()
    games = play_all(args)
    seconds = time.monotonic() - started
    rows = summarise(games, args.spreads, args.tuning)
    write_csv(os.path.join(args.out, "games.csv"), GAME_FIELDS, games)
    write_csv(os.path.join(args.out, "summary.csv"), SUMMARY_FIELDS, rows)
    pictures = plot_all(args.out, games, rows, args.cap_seconds, args.tuning)
    write_page(args.out, args, rows, pictures, games, seconds)
    first, last = rows[0], rows[-1]
    print(f"balance: {len(games)} games in {seconds:.1f} s; median score {first['score_median']:g} at spread "
          f"{first['spread']:g}, {last['score_median']:g} at spread {last['spread']:g}; "
          f"report in {os.path.join(os.path.abspath(args.out), 'index.html')}", file=sys.stderr)


if __name__ == "__main__":
    main(sys.argv[1:])
