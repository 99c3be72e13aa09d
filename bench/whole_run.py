#!/usr/bin/env python3
"""Times whole runs of the program on generated corpora.

Cases (--cases, all by default):
  sized       Zipf-distributed words with some non-ASCII words, 10 texts per
              MB, one corpus per --sizes entry (MB);
  vocabulary  --vocabulary distinct words (200,000) in about --vocabulary-mb
              MB (1.8), each word once or a few times;
  small       --small-texts one-line texts (8,000; a list such as 2000,8000
              runs both);
  long-line   one text of --long-mb MB (20) without a line break, and the
              same words in lines of 12 words.

Each case runs in a fresh working folder under --work with the program copied
in and txt_in generated (untimed), the program answered through standard
input. Printed per case: the time between progress lines, wall, user and sys
time, CPU / wall and peak RSS of the program, the bytes it wrote (wchar),
htm_out's bytes and files, the time dd takes to write htm_out's byte count next
to the working folder (median of three), the time one thread takes to fwrite
files of htm_out's sizes in 64 KiB chunks, and the ratios wall / dd and
wchar / htm_out; for the small texts also the time of cp -r of htm_out and
wall / cp, and, from a second run under strace -f -c (when strace is there),
the system calls per text against those of cp -r per file copied. Ends with
one summary line per case, the time ratio of the two largest sizes and, for
the long line, its time per htm_out byte against that of the same words in
lines.
"""
import argparse
import collections
import os
import resource
import shutil
import statistics
import subprocess
import sys
import time

MAKE_CORPUS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "make_corpus.py")

# Three start screens accepted, the confirmation, an empty destination address.
ANSWERS = b"1111\n\n"
MB = 1_000_000

Run = collections.namedtuple("Run", "wall user sys peak_mb wchar marks status tail")


def own_wchar():
    with open("/proc/self/io", encoding="ascii") as io:
        for line in io:
            if line.startswith("wchar:"):
                return int(line.split()[1])
    raise SystemExit("/proc/self/io has no wchar line")


def measured(argv, cwd, answers=b""):
    """Runs argv to its end and measures it as one child.

    Bytes written: Linux adds a child's I/O counters (with those of the
    children it reaped) into its parent's when the parent reaps it, so the
    difference of our own /proc/self/io wchar across the run is exactly what
    the child wrote: files, pipes and console alike, work files it deleted
    included (write, sendfile and copy_file_range count; stores through mmap
    would not, and the program makes none). No other counter gives that once the child is gone (its own
    /proc/PID/io vanishes when it is reaped). It holds only while this process
    writes nothing itself in between, so the answers go into the pipe before
    the first reading, and the child's stdout is only read here. check_wchar
    and every dd run check it against a known byte count.

    CPU times and peak RSS come from wait4 on that same child. The child
    starts as a (v)fork of this process and Linux keeps the high-water mark
    of the memory it left at exec, so its ru_maxrss is never below this
    process's own peak: the corpora are written by another process to keep
    that floor low, and peak_text marks a figure that does not clear it.
    """
    read_end, write_end = os.pipe()
    os.write(write_end, answers)
    os.close(write_end)
    marks = []
    tail = collections.deque(maxlen=30)
    before = own_wchar()
    start = time.monotonic()
    process = subprocess.Popen(argv, cwd=cwd, stdin=read_end, stdout=subprocess.PIPE,
                               stderr=subprocess.STDOUT)
    os.close(read_end)
    for raw in process.stdout:
        line = raw.decode("utf-8", "replace").strip()
        if line.startswith("processed "):
            marks.append((line, time.monotonic() - start))
        if line:
            tail.append(line)
    _, status, usage = os.wait4(process.pid, 0)
    wall = time.monotonic() - start
    wchar = own_wchar() - before
    process.returncode = os.waitstatus_to_exitcode(status)
    process.stdout.close()
    return Run(wall, usage.ru_utime, usage.ru_stime, usage.ru_maxrss * 1024 / MB, wchar,
               marks, process.returncode, list(tail))


def peak_text(run):
    floor = resource.getrusage(resource.RUSAGE_SELF).ru_maxrss * 1024 / MB
    if run.peak_mb > floor:
        return f"{run.peak_mb:.1f} MB"
    return f"<= {run.peak_mb:.1f} MB (this script's own peak)"


def make_corpus(folder, *options):
    """Writes a corpus in a child process; returns what it printed."""
    done = subprocess.run([sys.executable, MAKE_CORPUS, folder, *map(str, options)],
                          check=True, stdout=subprocess.PIPE, text=True)
    return done.stdout.strip()


def tree_size(folder):
    total = files = 0
    for root, _, names in os.walk(folder):
        for name in names:
            total += os.path.getsize(os.path.join(root, name))
            files += 1
    return total, files


def dd_seconds(folder, size, name):
    """Time to write size bytes of zeros into a new file in folder, without
    fsync, as the program does not fsync either."""
    path = os.path.join(folder, name)
    os.sync()  # nobody's dirty pages left to write back during the timing
    run = measured(["dd", "if=/dev/zero", f"of={path}", "bs=1M", f"count={size}",
                    "iflag=count_bytes", "status=none"], folder)
    written = os.path.getsize(path)
    os.remove(path)
    if run.status != 0 or written != size:
        raise SystemExit(f"dd ended with status {run.status} after {written} of {size} bytes")
    if run.wchar != size:
        raise SystemExit(f"wchar across dd is {run.wchar}, dd wrote {size} bytes: "
                         "the parent's /proc/self/io does not give a child's bytes here")
    return run.wall


def dd_median(folder, size, name, times=3):
    return statistics.median(dd_seconds(folder, size, name) for _ in range(times))


def file_sizes(folder):
    sizes = []
    for root, _, names in os.walk(folder):
        sizes += [os.path.getsize(os.path.join(root, name)) for name in names]
    return sizes


def fwrite_seconds(floor_program, folder, sizes):
    """Time one thread takes to fwrite files of these sizes in 64 KiB chunks
    into a fresh folder in folder (no fsync)."""
    target = os.path.join(folder, "fwrite_floor")
    shutil.rmtree(target, ignore_errors=True)
    os.makedirs(target)
    os.sync()
    run = measured([floor_program, target], folder,
                   "".join(f"{size}\n" for size in sizes).encode("ascii"))
    written = sum(file_sizes(target))
    shutil.rmtree(target)
    if run.status != 0 or written != sum(sizes):
        raise SystemExit(f"fwrite_floor ended with status {run.status} after {written} bytes")
    return run.wall


def check_wchar(folder):
    """The wchar measure, against a child that writes a known byte count."""
    for size in (0, 1, 1_000_003):
        dd_seconds(folder, size, "wchar_check.bin")


def cp_seconds(source, destination):
    shutil.rmtree(destination, ignore_errors=True)
    os.sync()
    run = measured(["cp", "-r", source, destination], os.path.dirname(destination))
    copied = tree_size(destination)
    shutil.rmtree(destination)
    if run.status != 0 or copied != tree_size(source):
        raise SystemExit(f"cp -r ended with status {run.status}, copied {copied}")
    return run.wall


def strace_calls(argv, cwd, answers=b""):
    """The system calls a command makes, its children's included, counted by
    strace -f -c: a separate run, since strace slows every call down."""
    counts = os.path.join(cwd, "..", os.path.basename(cwd) + "_strace.txt")
    run = measured(["strace", "-f", "-c", "-o", counts, *argv], cwd, answers)
    with open(counts, encoding="ascii") as table:
        total = [line for line in table if line.rstrip().endswith(" total")]
    os.remove(counts)
    if run.status != 0 or not total:
        raise SystemExit(f"strace of {argv[0]} ended with status {run.status}")
    # "100.00 seconds usecs/call calls [errors] total"
    return int(total[-1].split()[3])


def system_calls_per_text(program, work, txt_in, texts):
    """A second run of the program on a copy of the same texts under strace,
    and of cp -r of its htm_out: calls per text and per file copied."""
    again = work + "_strace"
    shutil.rmtree(again, ignore_errors=True)
    os.makedirs(again)
    shutil.copytree(txt_in, os.path.join(again, "txt_in"))
    shutil.copy(program, again)
    calls = strace_calls(["./" + os.path.basename(program)], again, ANSWERS)
    htm_out = os.path.join(again, "htm_out")
    _, files = tree_size(htm_out)
    copy = again + "_cp"
    cp_calls = strace_calls(["cp", "-r", htm_out, copy], again)
    shutil.rmtree(copy)
    shutil.rmtree(again)
    return calls / texts, cp_calls / files


def run_case(args, program, case):
    """One run of the program on a fresh working folder; prints its table and
    returns its summary line and wall and CPU times."""
    work = os.path.join(args.work, case["folder"])
    shutil.rmtree(work, ignore_errors=True)
    os.makedirs(work)
    txt_in = os.path.join(work, "txt_in")
    detail = make_corpus(txt_in, *case["corpus"])
    in_bytes, in_files = tree_size(txt_in)
    shutil.copy(program, work)
    os.sync()  # the corpus's write-back stays out of the timed run
    load = os.getloadavg()[0]
    run = measured(["./" + os.path.basename(program)], work, ANSWERS)
    htm_out = os.path.join(work, "htm_out")
    if run.status != 0 or not os.path.isdir(htm_out):
        print("\n".join(run.tail), file=sys.stderr)
        raise SystemExit(f"{case['label']}: the run ended with status {run.status}"
                         + ("" if os.path.isdir(htm_out) else ", no htm_out"))
    out_bytes, out_files = tree_size(htm_out)
    dd = dd_median(args.work, out_bytes, case["folder"] + "_dd.bin")
    floor = fwrite_seconds(args.fwrite_floor, args.work, file_sizes(htm_out))
    cp = (cp_seconds(htm_out, os.path.join(args.work, case["folder"] + "_cp"))
          if case["cp"] else None)
    calls = (system_calls_per_text(program, work, txt_in, in_files)
             if case["cp"] and shutil.which("strace") else None)

    print(f"== {case['label']}: {in_files} texts, {in_bytes / MB:.2f} MB in txt_in"
          f"{', ' + detail if detail else ''}  (load {load:.2f})")
    names = ["start"] + [name for name, _ in run.marks] + ["exit"]
    times = [0.0] + [at for _, at in run.marks] + [run.wall]
    for (a, b), (t_a, t_b) in zip(zip(names, names[1:]), zip(times, times[1:])):
        print(f"   {a + ' -> ' + b:34s} {t_b - t_a:6.2f} s")
    rows = [
        ("wall / user / sys", f"{run.wall:.2f} / {run.user:.2f} / {run.sys:.2f} s"),
        ("CPU / wall", f"{(run.user + run.sys) / run.wall:.2f}"),
        ("input throughput", f"{in_bytes / MB / run.wall:.2f} MB/s"),
        ("peak RSS", peak_text(run)),
        ("written (wchar)", f"{run.wchar:,} B"),
        ("htm_out", f"{out_bytes:,} B in {out_files:,} files"),
        ("wchar / htm_out", f"{run.wchar / out_bytes:.2f}"),
        ("dd of htm_out's bytes (median of 3)", f"{dd:.3f} s"),
        ("fwrite floor of htm_out's files", f"{floor:.3f} s"),
        ("wall / dd", f"{run.wall / dd:.2f}"),
        ("wall / fwrite floor", f"{run.wall / floor:.2f}"),
        ("wall per htm_out byte", f"{run.wall / out_bytes * 1e9:.2f} ns"),
    ]
    if cp is not None:
        rows += [("cp -r htm_out", f"{cp:.3f} s"), ("wall / cp", f"{run.wall / cp:.1f}")]
    if calls is not None:
        rows += [("system calls / text", f"{calls[0]:.1f}"),
                 ("cp -r system calls / file", f"{calls[1]:.1f}")]
    for name, value in rows:
        print(f"   {name:34s} {value}")

    summary = (f"{case['label']}: in {in_bytes / MB:.2f} MB/{in_files} texts | "
               f"wall {run.wall:.2f} s user {run.user:.2f} s sys {run.sys:.2f} s | "
               f"CPU/wall {(run.user + run.sys) / run.wall:.2f} | "
               f"RSS {peak_text(run).split(' (')[0]} | wchar {run.wchar / MB:.1f} MB | "
               f"htm_out {out_bytes / MB:.1f} MB/{out_files} files | dd {dd:.3f} s | "
               f"fwrite {floor:.3f} s | wall/dd {run.wall / dd:.2f} | "
               f"wall/fwrite {run.wall / floor:.2f} | wchar/htm_out {run.wchar / out_bytes:.2f} | "
               f"load {load:.2f}")
    if cp is not None:
        summary += f" | cp {cp:.3f} s | wall/cp {run.wall / cp:.1f}"
    if calls is not None:
        summary += f" | calls/text {calls[0]:.1f} (cp -r {calls[1]:.1f}/file)"
    if not args.keep:
        shutil.rmtree(work)
    return summary, run.wall, run.user + run.sys, run.wall / out_bytes


def numbers(text, kind):
    return [kind(item) for item in text.split(",") if item.strip()]


def main():
    parser = argparse.ArgumentParser(description=__doc__,
                                     formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("program", help="path of the built program")
    parser.add_argument("--cases", default="sized,vocabulary,small,long-line",
                        help="cases to run, of sized, vocabulary, small, long-line (default all)")
    parser.add_argument("--sizes", default="10,40", help="sized corpora in MB (default 10,40)")
    parser.add_argument("--vocabulary", type=int, default=200_000,
                        help="distinct words of the vocabulary case (default 200000)")
    parser.add_argument("--vocabulary-mb", type=float, default=1.8,
                        help="about this many MB of text in the vocabulary case (default 1.8)")
    parser.add_argument("--small-texts", default="8000",
                        help="numbers of one-line texts (default 8000; e.g. 2000 or 2000,8000)")
    parser.add_argument("--long-mb", type=float, default=20,
                        help="MB of the long-line text (default 20)")
    parser.add_argument("--fwrite-floor",
                        help="the fwrite_floor program (default: bench/fwrite_floor beside "
                             "the program's build)")
    parser.add_argument("--work", default="/tmp/docbase_whole_run",
                        help="folder for the working folders (default /tmp/docbase_whole_run)")
    parser.add_argument("--keep", action="store_true", help="keep the working folders")
    args = parser.parse_args()
    program = os.path.abspath(args.program)
    if not os.access(program, os.X_OK):
        raise SystemExit(f"{program} is not an executable program")
    if args.fwrite_floor is None:
        args.fwrite_floor = os.path.join(os.path.dirname(program), "bench", "fwrite_floor")
    args.fwrite_floor = os.path.abspath(args.fwrite_floor)
    if not os.access(args.fwrite_floor, os.X_OK):
        raise SystemExit(f"{args.fwrite_floor} is not an executable program "
                         "(cmake --build --preset bench --target fwrite_floor)")
    chosen = numbers(args.cases, str)
    unknown = set(chosen) - {"sized", "vocabulary", "small", "long-line"}
    if unknown:
        raise SystemExit(f"unknown cases: {', '.join(sorted(unknown))}")

    cases = []
    if "sized" in chosen:
        for megabytes in numbers(args.sizes, float):
            files = max(2, round(10 * megabytes))
            cases.append({"label": f"sized {megabytes:g} MB", "folder": f"sized_{megabytes:g}mb",
                          "size": megabytes, "cp": False,
                          "corpus": ("--megabytes", megabytes, "--files", files)})
    if "vocabulary" in chosen:
        words, megabytes = args.vocabulary, args.vocabulary_mb
        cases.append({"label": f"vocabulary {words}", "folder": f"vocabulary_{words}",
                      "cp": False,
                      "corpus": ("--vocabulary", words, "--megabytes", megabytes,
                                 "--files", max(1, round(10 * megabytes)))})
    if "small" in chosen:
        for count in numbers(args.small_texts, int):
            cases.append({"label": f"small texts {count}", "folder": f"small_{count}",
                          "cp": True, "corpus": ("--small-texts", count)})

    if "long-line" in chosen:
        for per_line, label in ((0, "one line"), (12, "lines of 12")):
            cases.append({"label": f"long text {args.long_mb:g} MB, {label}",
                          "folder": f"long_{per_line}", "cp": False, "long": per_line,
                          "corpus": ("--long-text", "--megabytes", args.long_mb,
                                     "--words-per-line", per_line)})

    created = not os.path.exists(args.work)
    os.makedirs(args.work, exist_ok=True)
    check_wchar(args.work)
    print(f"program {program}, {os.cpu_count()} cores, load {os.getloadavg()[0]:.2f}, "
          f"work {args.work}")
    summaries = []
    sized = []
    per_byte = {}
    for case in cases:
        summary, wall, cpu, wall_per_byte = run_case(args, program, case)
        summaries.append(summary)
        if "size" in case:
            sized.append((case["size"], wall, cpu))
        if "long" in case:
            per_byte[case["long"]] = wall_per_byte
        sys.stdout.flush()
    print("== summary")
    for line in summaries:
        print(line)
    sized.sort()
    if len(sized) >= 2 and sized[-1][0] > sized[-2][0]:
        (small, wall_small, cpu_small), (large, wall_large, cpu_large) = sized[-2], sized[-1]
        print(f"sized {large:g} MB / {small:g} MB: wall {wall_large / wall_small:.2f}, "
              f"user+sys {cpu_large / cpu_small:.2f} (size ratio {large / small:.2f})")
    if len(per_byte) == 2:
        print(f"long text: wall per htm_out byte, one line / lines of 12: "
              f"{per_byte[0] / per_byte[12]:.2f}")
    if created and not args.keep:
        os.rmdir(args.work)


if __name__ == "__main__":
    main()
