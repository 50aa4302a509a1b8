#!/usr/bin/env bash
# The preview benchmark (bench_preview_pages) of this tree and of an earlier commit, from one run:
# builds the earlier commit in a worktree of its own (only the benchmark, in its own build
# folder, with this tree's benchmark source), then runs the two binaries in turn RUNS times and
# prints each page's median times before and after, wall clock (from the command to the painted
# page) and the thread's processor time. With CALLGRIND=1 it also counts each page view's
# instructions under callgrind, once for each build (repeatable whatever the machine's load).
#
#   bash bench/preview_before_after.sh [commit] [runs]      (default 0c142b7, 7 runs)
#
# BASE_DIR names the earlier commit's worktree (default: beside this one, "<folder>-base"); CPU
# pins both binaries to that processor (taskset), which this virtual machine needs for steady
# times (see README.md); PREVIEW_PAGES_ZOOM, PREVIEW_PAGES_SET and the platform (QT_QPA_PLATFORM)
# reach both binaries.
set -euo pipefail
cd "$(dirname "$0")/.."
repo=$PWD
commit=${1:-0c142b7}
runs=${2:-7}
base=${BASE_DIR:-$repo-base}

if [ ! -d "$base" ]; then
  git worktree add --detach "$base" "$commit" >/dev/null
else
  git -C "$base" checkout -q -f --detach "$commit"
fi
cp bench/preview_pages.cpp bench/preview_pages.cmake bench/tall_project.h "$base/bench/"
# The benchmark as it was written after the earlier commit: adapted to the calls that changed
# since (the view mode became an enum, named cells take where their errors go, the project
# session had another name, a report's build returns more than its end).
if ! grep -q "enum class ViewMode" "$base/src/app/"*.h; then
  sed -i 's/tolvane::app::ViewMode::Preview/1/' "$base/bench/preview_pages.cpp"
fi
if grep -q "SetNamedSingle(.*float value);" "$base/src/data/named_cells.h"; then
  sed -i 's/, tolvane::ui::silentMessages())/)/' "$base/bench/preview_pages.cpp" \
    "$base/bench/tall_project.h"
fi
if [ ! -f "$base/src/data/project_session.h" ]; then
  sed -i -e 's#data/project_session.h#data/app_state.h#' -e 's/ProjectSession/AppState/' \
    "$base/bench/tall_project.h"
fi
if ! grep -q "struct BuildResult" "$base/src/report/report.h"; then
  sed -i 's/{tolvane::ui::Services(), state}).end;/{tolvane::ui::Services(), state});/' \
    "$base/bench/tall_project.h"
fi

echo "building $commit in $base and this tree ($(git rev-parse --short HEAD))" >&2
(cd "$base" && BUILD_DIR=build-bench BUILD_TARGETS=bench_preview_pages bash scripts/build.sh >/dev/null)
BUILD_TARGETS=bench_preview_pages bash scripts/build.sh >/dev/null
before="$base/build-bench/bench/bench_preview_pages"
after="$repo/build/bench/bench_preview_pages"

pin=()
if [ -n "${CPU:-}" ]; then pin=(taskset -c "$CPU"); fi
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
for ((i = 1; i <= runs; ++i)); do
  # Each run starts with the other build than the one before, so neither always goes first.
  if ((i % 2)); then order=(before after); else order=(after before); fi
  for which in "${order[@]}"; do
    bin=$before
    [ "$which" = after ] && bin=$after
    "${pin[@]}" "$bin" 2>&1 | grep '^page\|^reopened' >"$out/$which.$i"
  done
done
if [ "${CALLGRIND:-0}" = 1 ]; then
  for which in before after; do
    bin=$before
    [ "$which" = after ] && bin=$after
    (cd "$out" && valgrind --tool=callgrind --callgrind-out-file="$out/cg.$which" \
      --collect-atstart=no --toggle-collect='*openPreview*' --toggle-collect='*pressAndPaint*' \
      "$bin" >/dev/null 2>&1)
  done
fi

python3 - "$out" "$runs" "$commit" <<'EOF'
import glob, os, re, statistics, sys
out, runs, commit = sys.argv[1], int(sys.argv[2]), sys.argv[3]
line = re.compile(r"page\s+(\d+)\s+(.*?)\s+(\d+) rows\s+first\s+([\d.]+) ms \(cpu\s+([\d.]+)\)"
                  r"\s+back\s+([\d.]+) ms \(cpu\s+([\d.]+)\)")
again = re.compile(r"reopened\s+([\d.]+) ms \(cpu\s+([\d.]+)\)")
def read(which):
    pages, reopened = {}, []
    for i in range(1, runs + 1):
        for text in open(f"{out}/{which}.{i}"):
            if m := again.match(text):
                reopened.append([float(m[1]), float(m[2])])
            if not (m := line.match(text)):
                continue
            p = pages.setdefault(int(m[1]), {"rows": m[3], "v": []})
            p["v"].append([float(m[k]) for k in range(4, 8)])
    return pages, reopened
def instructions(which):
    counts = {}
    for f in glob.glob(f"{out}/cg.{which}.*"):
        text = open(f).read()
        trigger = re.search(r"Client Request: (?:page (\d+) (first|back)|(reopened))", text)
        total = re.search(r"^summary: (\d+)", text, re.M)
        if trigger and total:
            key = "reopened" if trigger[3] else (int(trigger[1]), trigger[2])
            counts[key] = int(total[1]) / 1e6
    return counts
(b, rb), (a, ra) = read("before"), read("after")
ib, ia = instructions("before"), instructions("after")
med = lambda vals, k: statistics.median(v[k] for v in vals)
pinned = f", on processor {os.environ['CPU']}" if os.environ.get("CPU") else ""
print(f"Median of {runs} runs each, in turn{pinned}; ms from the command to the painted page "
      f"(thread's processor time in brackets); before = {commit}.")
head = "| page | rows before / after | first view before | first view after | ratio |" \
       " turning back before | turning back after |"
if ia:
    head += " first view M instr. before / after | back M instr. before / after |"
print(head)
print("|" + " --- |" * (head.count("|") - 1))
for n in sorted(a):
    pb, pa = b.get(n), a[n]
    if not pb:
        continue
    fb, fa = med(pb["v"], 0), med(pa["v"], 0)
    cells = [f"{n}" + (" (opened)" if n == 1 else ""), f"{pb['rows']} / {pa['rows']}",
             f"{fb:.1f} ({med(pb['v'], 1):.1f})", f"{fa:.1f} ({med(pa['v'], 1):.1f})",
             f"{fa / fb:.2f}" if fb > 0 else "-"]
    if n < max(a):
        cells += [f"{med(pb['v'], 2):.1f} ({med(pb['v'], 3):.1f})",
                  f"{med(pa['v'], 2):.1f} ({med(pa['v'], 3):.1f})"]
    else:
        cells += ["-", "-"]
    if ia:
        for kind in ("first", "back"):
            x, y = ib.get((n, kind)), ia.get((n, kind))
            cells.append(f"{x:.1f} / {y:.1f}" if x and y else "-")
    print("| " + " | ".join(cells) + " |")
if rb and ra:
    fb, fa = med(rb, 0), med(ra, 0)
    cells = ["1 (opened again)", "", f"{fb:.1f} ({med(rb, 1):.1f})", f"{fa:.1f} ({med(ra, 1):.1f})",
             f"{fa / fb:.2f}" if fb > 0 else "-", "-", "-"]
    if ia:
        x, y = ib.get("reopened"), ia.get("reopened")
        cells += [f"{x:.1f} / {y:.1f}" if x and y else "-", "-"]
    print("| " + " | ".join(cells) + " |")
EOF
