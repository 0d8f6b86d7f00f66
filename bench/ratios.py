#!/usr/bin/env python3
"""Prints a benchmark run (kestrova_bench --benchmark_format=json) as multiples
of the bare copying step of the same run, one thread and all threads side by
side, with each category's median multiple and the median speed-up on all
threads.

    build/release/bench/kestrova_bench --benchmark_filter='Baseline|Effect/' \\
        --benchmark_format=json > run.json && bench/ratios.py run.json
"""
import json
import statistics
import sys

run = json.load(open(sys.argv[1]))
times = {b["name"].removesuffix("/real_time"): b["real_time"] for b in run["benchmarks"]
         if b.get("run_type") != "aggregate"}
bare = times.get("Effect/bare/1")
if not bare:
    sys.exit("the run has no Effect/bare/1")
if "BaselineTablePass" in times:
    print(f"table pass {times['BaselineTablePass']:.2f} ms; bare step {bare:.2f} ms "
          f"= {bare / times['BaselineTablePass']:.2f} x the table pass")
print(f"{'effect':>10} {'1 thread':>10} {'x bare':>8} {'all':>10} {'x bare':>8} {'speed-up':>9}")
speedups = []
multiples = {}  # per category, one thread
for name, t1 in times.items():
    if not name.startswith("Effect/") or not name.endswith("/1"):
        continue
    effect = name.split("/")[1]
    tall = times.get(name[:-2] + "/all")
    line = f"{effect:>10} {t1:10.2f} {t1 / bare:8.2f}"
    if tall:
        line += f" {tall:10.2f} {tall / bare:8.2f} {t1 / tall:9.2f}"
        if effect != "bare":
            speedups.append(t1 / tall)
    if effect != "bare":
        multiples.setdefault(effect.split(":")[0], []).append(t1 / bare)
    print(line)
for category, values in sorted(multiples.items()):
    print(f"category {category}: median {statistics.median(values):.2f} x bare, "
          f"largest {max(values):.2f} x over {len(values)} effects")
if speedups:
    print(f"median speed-up on all threads: {statistics.median(speedups):.2f} x over {len(speedups)} effects")
