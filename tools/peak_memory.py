#!/usr/bin/env python3
"""Runs a command and reports the most memory that it and all that it starts held together.

    tools/peak_memory.py [--log FILE] [--every SECONDS] -- COMMAND [ARGUMENT...]

Once a second it adds up the resident sets of the command's whole tree of processes (those that leave their parent
stay in the tree, since this program adopts them), and at the end prints the highest sum, when it came and the
processes that held most then, the processes that held most at their own peaks, with the run's time and the load
average. A page shared by two processes counts twice,
so the sum is at most what the tree held. `--log` writes every sample: seconds in, the sum in MB, the load average over
a minute and the largest process. It exits as the command did.
"""
import argparse
import ctypes
import os
import subprocess
import sys
import time

PR_SET_CHILD_SUBREAPER = 36
PAGE = os.sysconf("SC_PAGE_SIZE")
LARGEST_SHOWN = 5
COMMAND_SHOWN = 160


def processes():
    """Each process's parent, resident bytes and command name."""
    found = {}
    for name in os.listdir("/proc"):
        if not name.isdigit():
            continue
        try:
            with open(f"/proc/{name}/stat") as stat:
                text = stat.read()
            with open(f"/proc/{name}/statm") as statm:
                resident = int(statm.read().split()[1]) * PAGE
        except (OSError, IndexError, ValueError):
            continue  # It ended while being read.
        command = text[text.index("(") + 1:text.rindex(")")]
        parent = int(text[text.rindex(")") + 2:].split()[1])
        found[int(name)] = (parent, resident, command)
    return found


def command_line(pid, name):
    try:
        with open(f"/proc/{pid}/cmdline", "rb") as text:
            return text.read().replace(b"\0", b" ").decode(errors="replace").strip()[:COMMAND_SHOWN] or name
    except OSError:
        return name


def tree(root, found):
    """The processes under root, root among them."""
    children = {}
    for pid, (parent, _, _) in found.items():
        children.setdefault(parent, []).append(pid)
    under, waiting = [], [root]
    while waiting:
        pid = waiting.pop()
        under.append(pid)
        waiting.extend(children.get(pid, []))
    return [pid for pid in under if pid in found]


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawTextHelpFormatter)
    parser.add_argument("--log", help="a file for every sample")
    parser.add_argument("--every", type=float, default=1, help="seconds between samples")
    parser.add_argument("command", nargs=argparse.REMAINDER)
    options = parser.parse_args()
    command = options.command[1:] if options.command[:1] == ["--"] else options.command
    if not command:
        parser.error("no command to run")
    ctypes.CDLL(None, use_errno=True).prctl(PR_SET_CHILD_SUBREAPER, 1, 0, 0, 0)
    log = open(options.log, "w") if options.log else None
    began = time.monotonic()
    child = subprocess.Popen(command)
    me = os.getpid()
    peak, peak_at, peak_largest, peak_load, most_load = 0, 0, [], 0, 0
    status = None
    own_peaks = {}  # pid: the most it held, and its command line
    while status is None:
        found = processes()
        held = [(found[pid][1], pid, found[pid][2]) for pid in tree(me, found) if pid != me]
        total = sum(resident for resident, _, _ in held)
        load = os.getloadavg()[0]
        most_load = max(most_load, load)
        now = time.monotonic() - began
        held.sort(reverse=True)
        for resident, pid, name in held[:LARGEST_SHOWN]:
            if resident > own_peaks.get(pid, (0, ""))[0]:
                own_peaks[pid] = (resident, own_peaks.get(pid, (0, ""))[1] or command_line(pid, name))
        if total > peak:
            peak, peak_at, peak_largest, peak_load = total, now, held[:LARGEST_SHOWN], load
        if log:
            largest = f"{held[0][2]} {held[0][0] / 1e6:.0f}" if held else ""
            print(f"{now:.0f} {total / 1e6:.0f} {load:.1f} {largest}", file=log, flush=True)
        deadline = time.monotonic() + options.every
        # Gathers the command and every adopted process that has ended, until the next sample.
        while status is None and time.monotonic() < deadline:
            try:
                pid, code = os.waitpid(-1, os.WNOHANG)
            except ChildProcessError:
                break
            if pid == 0:
                time.sleep(0.05)
            elif pid == child.pid:
                status = os.waitstatus_to_exitcode(code)
    elapsed = time.monotonic() - began
    largest = ", ".join(f"{command} {resident / 1e6:.0f} MB" for resident, _, command in peak_largest)
    print(f"peak: {peak / 1e9:.2f} GB held together, {peak_at / 60:.1f} min in (load average {peak_load:.1f}); "
          f"largest then: {largest}", file=sys.stderr)
    print("held most at their own peaks:", file=sys.stderr)
    for resident, command in sorted(own_peaks.values(), reverse=True)[:LARGEST_SHOWN]:
        print(f"  {resident / 1e6:.0f} MB {command}", file=sys.stderr)
    print(f"ran {elapsed / 60:.1f} min, load average up to {most_load:.1f} (over a minute), exit status {status}",
          file=sys.stderr)
    sys.exit(status if status >= 0 else 128 - status)


if __name__ == "__main__":
    main()
