#!/usr/bin/env python3
"""Measures how big a document base and its largest pages get, and how long
headless Chromium takes to open them, for corpora of several sizes.

For each size in --sizes (MB, 10^6 bytes) a corpus of bench/make_corpus.py
(Zipf-distributed words, 10 texts per MB, so every text is about 100 KB) is
written into a fresh working folder, the program runs on it answered through
standard input, and the script prints one row: the corpus's MB and texts, the
program's wall time, htm_out's MB and files, the largest annotated page
(page_*.htm), i_1.htm, s_1.htm and index.htm in MB, and the seconds bench/open_page.mjs
measures until Chromium's load event for the pages named by --open (i_1.htm
by default), or "over N s" past --timeout.

  bench/page_sizes.py build/default/www.example.org.exe --sizes 1,5,20
"""
import argparse
import os
import re
import shutil
import subprocess
import sys
import time

from whole_run import tree_size as folder_bytes

HERE = os.path.dirname(os.path.abspath(__file__))
MB = 1_000_000


def open_times(pages, timeout):
    """Seconds to the load event per page, as open_page.mjs prints them."""
    if not pages:
        return {}
    result = subprocess.run(["node", os.path.join(HERE, "open_page.mjs"), "--timeout",
                             str(timeout), *pages], capture_output=True, text=True, check=True)
    times = {}
    for line in result.stdout.splitlines():
        match = re.match(r"(\S+) [0-9.]+ MB: .*load (over )?([0-9.]+) s$", line)
        if match:
            times[match.group(1)] = ("over " if match.group(2) else "") + match.group(3) + " s"
    return times


def measure(program, megabytes, work, opened, timeout):
    folder = os.path.join(work, f"corpus_{megabytes:g}")
    shutil.rmtree(folder, ignore_errors=True)
    os.makedirs(folder)
    texts = max(1, int(megabytes * 10 + 0.5))
    subprocess.run([sys.executable, os.path.join(HERE, "make_corpus.py"), "--megabytes",
                    str(megabytes), "--files", str(texts), os.path.join(folder, "txt_in")],
                   check=True)
    corpus, _ = folder_bytes(os.path.join(folder, "txt_in"))
    local = os.path.join(folder, os.path.basename(program))
    shutil.copy(program, local)
    start = time.monotonic()
    run = subprocess.run(["./" + os.path.basename(program)], cwd=folder, input=b"1111\n\n",
                         stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    wall = time.monotonic() - start
    if run.returncode != 0:
        raise SystemExit(f"the program ended with status {run.returncode} on {megabytes} MB")
    out = os.path.join(folder, "htm_out")
    total, files = folder_bytes(out)
    pages = [name for name in os.listdir(out) if name.startswith("page_")]
    largest = max(pages, key=lambda name: os.path.getsize(os.path.join(out, name)))
    size = lambda name: os.path.getsize(os.path.join(out, name)) / MB
    times = open_times([os.path.join(out, name) for name in opened], timeout)
    row = [f"{corpus / MB:.1f}", str(texts), f"{wall:.1f}", f"{total / MB:.0f}", str(files),
           f"{size(largest):.1f}", f"{size('i_1.htm'):.0f}", f"{size('s_1.htm'):.0f}",
           f"{size('index.htm'):.0f}"]
    row += [times.get(name, "?") for name in opened]
    return row


def main():
    parser = argparse.ArgumentParser(description=__doc__,
                                     formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("program")
    parser.add_argument("--sizes", default="1,5,20", help="corpus sizes in MB")
    parser.add_argument("--work", default="/tmp/docbase_page_sizes")
    parser.add_argument("--open", default="i_1.htm",
                        help="pages of htm_out to time in Chromium, comma-separated; none: ''")
    parser.add_argument("--timeout", type=int, default=300, help="seconds per page opened")
    parser.add_argument("--keep", action="store_true", help="keep the working folders")
    args = parser.parse_args()
    program = os.path.abspath(args.program)
    opened = [name for name in args.open.split(",") if name]
    header = ["corpus MB", "texts", "run s", "htm_out MB", "files", "largest page MB",
              "i_1.htm MB", "s_1.htm MB", "index.htm MB"] + [f"{name} opens in" for name in opened]
    print("| " + " | ".join(header) + " |")
    print("|" + "---|" * len(header))
    for megabytes in (float(size) for size in args.sizes.split(",")):
        print("| " + " | ".join(measure(program, megabytes, args.work, opened, args.timeout)) +
              " |", flush=True)
        if not args.keep:
            shutil.rmtree(os.path.join(args.work, f"corpus_{megabytes:g}"), ignore_errors=True)


if __name__ == "__main__":
    main()
