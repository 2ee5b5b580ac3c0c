#!/usr/bin/env python3
"""--save FILE names a file the user chose: one that cannot be used as a save file is refused
before the run, with exit status 2 and one line naming --save and why, and is left as it was.
Usage: save_option_test.py FUSECLASH"""
import os
import random
import sqlite3
import subprocess
import sys
import tempfile

binary = sys.argv[1]
failures = []


def run(save, timeout=60):
    return subprocess.run([binary, "--headless", "--autoplay", "--seed", "1", "--save", save],
                          capture_output=True, text=True, timeout=timeout)


def refused(name, save, why, before=None):
    try:
        r = run(save)
    except subprocess.TimeoutExpired:
        failures.append(f"{name}: the run did not end")
        return
    lines = r.stderr.splitlines()
    if r.returncode != 2 or r.stdout or len(lines) != 1 or not lines[0].startswith(f"fuseclash: --save {save}: {why}"):
        failures.append(f"{name}: exit {r.returncode}, stdout {r.stdout[:80]!r}, stderr {r.stderr!r}")
    if before is not None and open(save, "rb").read() != before:
        failures.append(f"{name}: the file was changed")


with tempfile.TemporaryDirectory() as d:
    folder = os.path.join(d, "folder")
    os.mkdir(folder)
    refused("a folder", folder, "is a folder")

    text = os.path.join(d, "notes.txt")
    with open(text, "w") as f:
        f.write("my notes\n")
    refused("a text file", text, "is not a save file", b"my notes\n")

    noise = os.path.join(d, "noise.bin")
    data = random.Random(33).randbytes(4096)
    with open(noise, "wb") as f:
        f.write(data)
    refused("random bytes", noise, "is not a save file", data)

    journal_before = os.path.exists("/dev/null-journal")
    refused("/dev/null", "/dev/null", "is not a regular file")
    if not journal_before and os.path.exists("/dev/null-journal"):
        failures.append("/dev/null: a /dev/null-journal was made beside it")

    fifo = os.path.join(d, "pipe")
    os.mkfifo(fifo)
    refused("a named pipe", fifo, "is not a regular file")

    r = subprocess.run([binary, "--headless", "--autoplay", "--save", ""], capture_output=True, text=True, timeout=60)
    if r.returncode != 2 or r.stderr != 'fuseclash: --save "": expected a file name\n':
        failures.append(f'--save "": exit {r.returncode}, stderr {r.stderr!r}')

    locked = os.path.join(d, "locked.db")
    other = sqlite3.connect(locked, isolation_level=None)
    other.execute("CREATE TABLE kv (key TEXT PRIMARY KEY NOT NULL, value TEXT NOT NULL)")
    other.execute("BEGIN EXCLUSIVE")
    refused("a file locked by another program", locked, "is locked by another program")
    other.execute("ROLLBACK")
    other.close()

    unreadable = os.path.join(d, "unreadable.db")
    open(unreadable, "wb").close()
    os.chmod(unreadable, 0)
    if os.access(unreadable, os.R_OK):
        print("an unreadable file: not tried, this user reads every file")
    else:
        refused("an unreadable file", unreadable, "cannot be read and written")

    # and a new file in a folder that exists is a good save file
    good = os.path.join(d, "new.db")
    r = run(good)
    if r.returncode != 0 or "SaveState" not in sqlite3.connect(good).execute(
            "SELECT value FROM kv WHERE key = 'save'").fetchone()[0]:
        failures.append(f"a new file: exit {r.returncode}, stderr {r.stderr!r}")

for f in failures:
    print(f)
if failures:
    sys.exit(1)
print("--save: every unusable file refused before the run")
