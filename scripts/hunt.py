#!/usr/bin/env python3
"""Hunts test failures that show only when the machine is busy.

Runs each test program whose name matches a regex for N rounds, two ways:
  copies  six copies of the program at once, each with its own HOME and TMPDIR
  cores   one copy pinned to two cores (taskset) beside two busy loops pinned
          to the same two cores
and prints, per program, which runs failed and the failing lines of each.
Programs run as CTest would run them: the command, environment and time-out
come from `ctest --show-only=json-v1` of the build folder. A program that
holds a CTest resource lock (the single-instance block, the serial engine
tests) never runs beside a copy of itself; in the copies way it runs alone
beside five busy loops instead.

  scripts/hunt.py [-B build] [-R regex] [-n rounds] [-a again] [-w ways]
                  [-c copies] [--cores list] [-o folder]

  -B build   the configured and built folder (default: build)
  -R regex   the programs to run, as ctest -R (default: every program)
  -n rounds  rounds over the chosen programs, each way every round (default 3)
  -a again   rounds more, both ways, for each program that failed (default 10)
  -w ways    copies, cores or copies,cores (default)
  -c copies  copies at once in the copies way (default 6)
  --cores    the two cores of the cores way (default 0,1)
  -o folder  where the output of failed runs is kept (default: <build>/hunt)

Nothing is built here: a program not built yet is named and left out. Ends with one line per program
that failed and exits 1 then, 0 when every run passed. Note how busy the
machine was besides: the hunt only adds load to what already runs.
"""
import argparse
import json
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time

FAIL_LINE = re.compile(r"^(FAIL!|XPASS|QFATAL|QWARN.*ASSERT|   Loc:|Totals:)|Segmentation|Aborted|"
                       r"AddressSanitizer|runtime error:")


def ctest_programs(build, regex):
    args = ["ctest", "--show-only=json-v1"]
    if regex:
        args += ["-R", regex]
    listing = json.loads(subprocess.run(args, cwd=build, check=True, capture_output=True, text=True).stdout)
    programs = []
    for test in listing.get("tests", []):
        props = {p["name"]: p["value"] for p in test.get("properties", [])}
        env = {}
        for pair in props.get("ENVIRONMENT", []):
            key, _, value = pair.partition("=")
            if key:
                env[key] = value
        programs.append({
            "name": test["name"],
            "command": test.get("command", []),  # none when the program is not built
            "env": env,
            "cwd": props.get("WORKING_DIRECTORY", build),
            "timeout": float(props.get("TIMEOUT", 1500)),
            "locked": bool(props.get("RESOURCE_LOCK")),
        })
    return programs


def busy_loops(count, cores=None):
    command = ["sh", "-c", "while :; do :; done"]
    if cores:
        command = ["taskset", "-c", cores] + command
    return [subprocess.Popen(command, start_new_session=True) for _ in range(count)]


def stop(processes):
    for process in processes:
        if process.poll() is None:
            try:
                os.killpg(process.pid, signal.SIGKILL)
            except ProcessLookupError:
                pass
        process.wait()


def start(program, scratch, prefix):
    """One run of the program in a HOME and TMPDIR of its own."""
    home = tempfile.mkdtemp(prefix="home-", dir=scratch)
    tmp = tempfile.mkdtemp(prefix="tmp-", dir=scratch)
    env = dict(os.environ)
    env.update(program["env"])
    env["HOME"] = home
    env["TMPDIR"] = tmp
    out = open(os.path.join(scratch, "out-%d.txt" % len(os.listdir(scratch))), "w+b")
    process = subprocess.Popen(prefix + program["command"], cwd=program["cwd"], env=env, stdout=out,
                               stderr=subprocess.STDOUT, start_new_session=True)
    return {"process": process, "out": out, "home": home, "tmp": tmp, "started": time.monotonic()}


def finish(run, timeout):
    """Waits for a run; returns (passed, what it printed)."""
    left = max(1.0, timeout - (time.monotonic() - run["started"]))
    timed_out = False
    try:
        run["process"].wait(timeout=left)
    except subprocess.TimeoutExpired:
        timed_out = True
        stop([run["process"]])
    run["out"].seek(0)
    text = run["out"].read().decode("utf-8", "replace")
    run["out"].close()
    shutil.rmtree(run["home"], ignore_errors=True)
    shutil.rmtree(run["tmp"], ignore_errors=True)
    code = run["process"].returncode
    if timed_out:
        text += "\n[hunt] timed out after %.0f s\n" % timeout
    elif code != 0:
        text += "\n[hunt] exit status %d\n" % code
    return code == 0 and not timed_out, text


def run_way(program, way, copies, cores, scratch):
    """Runs the program one way; returns the outputs of the failed runs."""
    loops = []
    prefix = []
    count = 1
    if way == "cores":
        loops = busy_loops(2, cores)
        prefix = ["taskset", "-c", cores]
    elif program["locked"]:
        loops = busy_loops(copies - 1)
    else:
        count = copies
    runs = []
    try:
        runs = [start(program, scratch, prefix) for _ in range(count)]
        results = [finish(run, program["timeout"]) for run in runs]
    finally:
        # Also on an interrupt: nothing started here outlives the hunt.
        stop(loops + [run["process"] for run in runs])
    return [text for passed, text in results if not passed]


def summary_lines(text):
    lines = [line for line in text.splitlines() if FAIL_LINE.search(line) or line.startswith("[hunt]")]
    return lines or text.splitlines()[-15:]


def interrupted(signum, frame):
    raise KeyboardInterrupt


def main():
    # A hunt started in the background ignores Ctrl-C; either signal ends it cleanly.
    signal.signal(signal.SIGTERM, interrupted)
    signal.signal(signal.SIGINT, interrupted)
    parser = argparse.ArgumentParser(add_help=False)
    parser.add_argument("-B", dest="build", default="build")
    parser.add_argument("-R", dest="regex", default="")
    parser.add_argument("-n", dest="rounds", type=int, default=3)
    parser.add_argument("-a", dest="again", type=int, default=10)
    parser.add_argument("-w", dest="ways", default="copies,cores")
    parser.add_argument("-c", dest="copies", type=int, default=6)
    parser.add_argument("--cores", default="0,1")
    parser.add_argument("-o", dest="keep", default="")
    parser.add_argument("-h", "--help", action="store_true")
    options = parser.parse_args()
    if options.help:
        print(__doc__)
        return 0
    ways = [way for way in options.ways.split(",") if way]
    if not ways or any(way not in ("copies", "cores") for way in ways) or options.copies < 1:
        parser.error("ways are copies and cores; copies at least 1")
    build = os.path.abspath(options.build)
    keep = os.path.abspath(options.keep or os.path.join(build, "hunt"))
    os.makedirs(keep, exist_ok=True)
    programs = ctest_programs(build, options.regex)
    unbuilt = [p["name"] for p in programs
               if not p["command"] or any(part.startswith(build + os.sep) and not os.path.exists(part) for part in p["command"])]
    if unbuilt:
        print("hunt: not built, left out: " + " ".join(unbuilt), file=sys.stderr)
    programs = [p for p in programs if p["name"] not in unbuilt]
    if not programs:
        print("hunt: no test matches '%s' in %s" % (options.regex, build), file=sys.stderr)
        return 2

    failures = {}  # program -> list of (round, way, kept file)
    runs = {}

    def hunt(program, label):
        for way in ways:
            scratch = tempfile.mkdtemp(prefix="hunt-")
            try:
                failed = run_way(program, way, options.copies, options.cores, scratch)
            finally:
                shutil.rmtree(scratch, ignore_errors=True)
            name = program["name"]
            runs[name] = runs.get(name, 0) + (1 if way == "cores" or program["locked"] else options.copies)
            for text in failed:
                kept = os.path.join(keep, "%s-%s-%s-%d.txt" % (name, label, way, len(failures.get(name, []))))
                with open(kept, "w") as log:
                    log.write(text)
                failures.setdefault(name, []).append((label, way, kept))
                print("FAILED %s (%s, %s): %s" % (name, label, way, kept), flush=True)
                for line in summary_lines(text)[:12]:
                    print("    " + line, flush=True)

    started = time.monotonic()
    for round_number in range(1, options.rounds + 1):
        for index, program in enumerate(programs, 1):
            print("round %d/%d  %d/%d  %s" % (round_number, options.rounds, index, len(programs), program["name"]),
                  flush=True)
            hunt(program, "round%d" % round_number)
    for program in [p for p in programs if p["name"] in failures]:
        for again in range(1, options.again + 1):
            print("again %d/%d  %s" % (again, options.again, program["name"]), flush=True)
            hunt(program, "again%d" % again)

    print("\nhunt: %d programs, %d runs in %.0f min; load average now %s" % (
        len(programs), sum(runs.values()), (time.monotonic() - started) / 60,
        " ".join(open("/proc/loadavg").read().split()[:3])))
    for name in sorted(failures):
        ways_failed = ", ".join("%s %s" % (label, way) for label, way, _ in failures[name])
        print("%s: %d of %d runs failed (%s)" % (name, len(failures[name]), runs[name], ways_failed))
    if not failures:
        print("no failure")
    return 1 if failures else 0


if __name__ == "__main__":
    try:
        sys.exit(main())
    except KeyboardInterrupt:
        print("hunt: interrupted", file=sys.stderr)
        sys.exit(130)
