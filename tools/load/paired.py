#!/usr/bin/env python3
"""Plays the same load against two or three brontel-server programs, taking turns in one sitting, and prints a table.

    tools/load/paired.py SERVER SERVER [SERVER] [--rounds 3] [--clients 64 256] [--load build/release/brontel-load]
                         [--folder FOLDER] [--kind KIND ...]

In each round every server in turn meets each count of clients, with a connection for each request and then with
connections kept alive, each run on a new data folder (`SERVER --data NEW --listen 127.0.0.1:0 --quiet`, then
`brontel-load --url URL --clients N --matches 2 [--keep-alive] --server-pid PID`). Taking turns spreads the machine's
changing load over all the servers alike. The table gives, for each server, count of clients and kind of connection,
the requests a second (median and range of the rounds), the median of the rounds' p50 and p99, and the server's
processor time for each request, with the load average before and after and the machine's cores. Each `--kind`, as
`brontel-load --by-kind` names it ("GET /probe", "POST documents:commit"), adds a row of its own p50 and p99.
"""
import argparse
import os
import re
import shutil
import statistics
import subprocess
import sys
import tempfile
from pathlib import Path

RESULT = re.compile(r"(?P<rate>[0-9.]+) requests a second; p50 (?P<p50>[0-9.]+) ms, p99 (?P<p99>[0-9.]+) ms")
ANSWERED = re.compile(r"(?P<answered>[0-9]+) requests answered and (?P<failed>[0-9]+) failed")
PROCESSOR = re.compile(r"(?P<us>[0-9.]+) us a request")
KIND = re.compile(r"^  (?P<kind>.+): [0-9]+ answered, p50 (?P<p50>[0-9.]+) ms, p99 (?P<p99>[0-9.]+) ms$", re.MULTILINE)


def load_average():
    return os.getloadavg()[0]


def run(server, load, clients, keep_alive, root, kinds):
    data = Path(tempfile.mkdtemp(prefix="paired-", dir=root))
    process = subprocess.Popen([server, "--data", str(data / "data"), "--listen", "127.0.0.1:0", "--quiet"],
                               stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
    try:
        url = None
        for line in process.stdout:
            if line.startswith("listening on "):
                url = line.removeprefix("listening on ").strip()
                break
        if not url:
            raise RuntimeError(f"{server} did not say where it listens")
        command = [load, "--url", url, "--clients", str(clients), "--matches", "2", "--server-pid", str(process.pid)]
        if keep_alive:
            command.append("--keep-alive")
        if kinds:
            command.append("--by-kind")
        output = subprocess.run(command, capture_output=True, text=True, check=False).stdout
    finally:
        process.terminate()
        process.wait()
        shutil.rmtree(data, ignore_errors=True)
    figures = {}
    for pattern in (RESULT, ANSWERED, PROCESSOR):
        found = pattern.search(output)
        if not found:
            raise RuntimeError(f"brontel-load said:\n{output}")
        figures.update({key: float(value) for key, value in found.groupdict().items()})
    for found in KIND.finditer(output):
        if found["kind"] in kinds:
            figures[found["kind"]] = (float(found["p50"]), float(found["p99"]))
    missing = [kind for kind in kinds if kind not in figures]
    if missing:
        raise RuntimeError(f"brontel-load gave no times of {missing}:\n{output}")
    return figures


def main():
    options = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    options.add_argument("servers", nargs="+", help="two or three brontel-server programs")
    options.add_argument("--rounds", type=int, default=3)
    options.add_argument("--clients", type=int, nargs="+", default=[64, 256])
    options.add_argument("--load", default="build/release/brontel-load")
    options.add_argument("--folder", default=tempfile.gettempdir(), help="where the data folders are made")
    options.add_argument("--kind", nargs="+", default=[], help="kinds of request to give the times of, too")
    arguments = options.parse_args()
    if not 2 <= len(arguments.servers) <= 3:
        options.error("give two or three servers")
    if arguments.rounds < 1:
        options.error("give one round or more")

    kinds = [(clients, keep_alive) for clients in arguments.clients for keep_alive in (False, True)]
    runs = {(server, kind): [] for server in arguments.servers for kind in kinds}
    loads = [load_average()]
    for round_ in range(1, arguments.rounds + 1):
        for kind in kinds:
            for server in arguments.servers:
                figures = run(server, arguments.load, *kind, arguments.folder, arguments.kind)
                runs[(server, kind)].append(figures)
                print(f"round {round_}: {server}, {kind[0]} clients{', kept alive' if kind[1] else ''}: "
                      f"{figures['rate']:.0f} requests a second, {figures['failed']:.0f} failed", file=sys.stderr)
        loads.append(load_average())

    print(f"{arguments.rounds} rounds on {os.cpu_count()} cores, load average {min(loads):.1f} to {max(loads):.1f}"
          f" (1 minute, between rounds)")
    print("| server | clients | connections | requests a second: median (range) | p50 ms | p99 ms |"
          " processor us a request | failed |")
    print("|---|---|---|---|---|---|---|---|")
    for kind in kinds:
        for server in arguments.servers:
            figures = runs[(server, kind)]
            rates = [run_["rate"] for run_ in figures]
            print(f"| {server} | {kind[0]} | {'kept alive' if kind[1] else 'one a request'} "
                  f"| {statistics.median(rates):.0f} ({min(rates):.0f} to {max(rates):.0f}) "
                  f"| {statistics.median(run_['p50'] for run_ in figures):.2f} "
                  f"| {statistics.median(run_['p99'] for run_ in figures):.2f} "
                  f"| {statistics.median(run_['us'] for run_ in figures):.0f} "
                  f"| {sum(run_['failed'] for run_ in figures):.0f} |")
    if arguments.kind:
        print()
        print("| server | clients | connections | request | p50 ms | p99 ms |")
        print("|---|---|---|---|---|---|")
        for kind in kinds:
            for server in arguments.servers:
                for request in arguments.kind:
                    times = [run_[request] for run_ in runs[(server, kind)]]
                    print(f"| {server} | {kind[0]} | {'kept alive' if kind[1] else 'one a request'} | {request} "
                          f"| {statistics.median(time[0] for time in times):.2f} "
                          f"| {statistics.median(time[1] for time in times):.2f} |")


if __name__ == "__main__":
    main()
