#!/usr/bin/env python3
"""Checks the includes between the game's folders.

Fails on any circle between the game folders (two folders including each other, or a longer
round through three or more), allowed or not; on an include from one game folder into another
that is not a pair in scripts/includes-allowed.txt; on two files (a .h and its .cpp counted as
one) that include each other unless the allowed list names them, or three or more files in one
round of includes (the engine's own tree aside); on a header that reaches itself through its
includes; and on src/signals/ including anything but the engine. With --graph it
prints every folder pair with its count of includes (and the count back), which
docs/ARCHITECTURE.md draws. --root DIR checks the tree at DIR (its src/ and
scripts/includes-allowed.txt) instead of this one.
"""
import collections
import os
import re
import sys

GAME = ['app', 'battle', 'staging', 'specials', 'selection', 'collection', 'viewer', 'ads', 'ui', 'effects']
FLOOR = 'signals'   # the game's shared fields, below every game folder
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"')

top = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..')
if '--root' in sys.argv:
    top = sys.argv[sys.argv.index('--root') + 1]
src = os.path.join(top, 'src')


def read_includes():
    files = {}
    for folder, _, names in os.walk(src):
        for name in names:
            if name.endswith(('.h', '.cpp')):
                path = os.path.join(folder, name)
                with open(path, encoding='utf-8') as f:
                    files[os.path.relpath(path, src)] = [m.group(1) for line in f if (m := INCLUDE.match(line))]
    return files


def folder_of(path):
    return path.split('/')[0]


def unit_of(path):
    return path.rsplit('.', 1)[0]


def read_allowed():
    folders, files = set(), set()
    with open(os.path.join(top, 'scripts', 'includes-allowed.txt'), encoding='utf-8') as f:
        for line in f:
            line = line.split('#', 1)[0].strip()
            if '<->' in line:
                a, b = (x.strip() for x in line.split('<->'))
                files.add(tuple(sorted((a, b))))
            elif '->' in line:
                a, b = (x.strip() for x in line.split('->'))
                folders.add((a, b))
    return folders, files


def header_circles(files):
    """Headers that reach themselves through their includes (each circle once)."""
    graph = {f: [i for i in incs if i in files and i.endswith('.h')] for f, incs in files.items() if f.endswith('.h')}
    state, found, stack = {}, [], []

    def visit(v):
        state[v] = 1
        stack.append(v)
        for w in graph.get(v, ()):
            if state.get(w) == 1:
                found.append(stack[stack.index(w):] + [w])
            elif w not in state:
                visit(w)
        stack.pop()
        state[v] = 2

    for v in sorted(graph):
        if v not in state:
            visit(v)
    return found


def file_circles(units):
    """The sets of files (a .h and its .cpp as one) that reach each other through includes, more
    than one each, outside the engine: its world and the parts it keeps lists of are one tree."""
    index, low, stack, on, found = {}, {}, [], set(), []

    def visit(v):
        index[v] = low[v] = len(index)
        stack.append(v)
        on.add(v)
        for w in sorted(units.get(v, ())):
            if w not in index:
                visit(w)
                low[v] = min(low[v], low[w])
            elif w in on:
                low[v] = min(low[v], index[w])
        if low[v] == index[v]:
            circle = []
            while True:
                w = stack.pop()
                on.discard(w)
                circle.append(w)
                if w == v:
                    break
            if len(circle) > 1 and not all(folder_of(w) == 'platform' for w in circle):
                found.append(sorted(circle))

    for v in sorted(units):
        if v not in index:
            visit(v)
    return found


def folder_circles(pairs):
    """The sets of folders that reach each other through includes (more than one folder each), the
    folders of each in the order of GAME."""
    reach = {a: {b for x, b in pairs if x == a} for a in GAME}
    changed = True
    while changed:
        changed = False
        for a in GAME:
            more = set().union(*(reach[b] for b in reach[a])) - reach[a]
            if more:
                reach[a] |= more
                changed = True
    circles = []
    for a in GAME:
        circle = sorted(b for b in GAME if b in reach[a] and a in reach[b])
        if len(circle) > 1 and circle not in circles:
            circles.append(circle)
    return circles


def main():
    files = read_includes()
    pairs = collections.Counter()
    units = collections.defaultdict(set)
    faults = []
    for path, incs in files.items():
        here = folder_of(path)
        for inc in incs:
            there = folder_of(inc)
            if here == FLOOR and there not in (FLOOR, 'platform'):
                faults.append(f'{path} includes {inc}: src/{FLOOR}/ sits below the game and includes only the engine')
            if here in GAME and there in GAME and here != there:
                pairs[(here, there)] += 1
            if inc in files and unit_of(inc) != unit_of(path):
                units[unit_of(path)].add(unit_of(inc))
    if '--graph' in sys.argv:
        for (a, b), n in sorted(pairs.items()):
            back = pairs.get((b, a), 0)
            print(f'{a} -> {b} {n}' + (f' (back {back})' if back else ''))
        print(f'{len(pairs)} folder pairs, {sum(pairs.values())} includes, '
              f'{sum(1 for a, b in pairs if a < b and (b, a) in pairs)} pairs both ways')
        for circle in folder_circles(pairs):
            print('in one circle: ' + ' '.join(circle))
        return 0
    for circle in folder_circles(pairs):
        inside = sorted(f'{a} -> {b}' for a, b in pairs if a in circle and b in circle)
        faults.append(f'include circle between game folders {" ".join(circle)} ({", ".join(inside)}): '
                      'the lower folder reads the higher one\'s shared fields through src/signals/')
    allowed_folders, allowed_files = read_allowed()
    for (a, b), n in sorted(pairs.items()):
        if (a, b) not in allowed_folders:
            users = sorted(p for p, incs in files.items() if folder_of(p) == a and any(folder_of(i) == b for i in incs))
            faults.append(f'new include between game folders {a} -> {b} ({", ".join(users)}); '
                          'read shared fields through src/signals/, or add the pair to scripts/includes-allowed.txt')
    for a in sorted(units):
        for b in sorted(units[a]):
            if a < b and a in units.get(b, ()) and (a, b) not in allowed_files:
                faults.append(f'{a} and {b} include each other')
    for circle in file_circles(units):
        if len(circle) > 2:
            faults.append('files in one include circle: ' + ', '.join(circle))
    for circle in header_circles(files):
        faults.append('include circle: ' + ' -> '.join(circle))
    gone = sorted(p for p in allowed_folders if p not in pairs)
    for a, b in gone:
        print(f'includes.py: {a} -> {b} is allowed but no longer used; take it off scripts/includes-allowed.txt')
    for a, b in sorted(allowed_files):
        if not (b in units.get(a, ()) and a in units.get(b, ())):
            print(f'includes.py: {a} <-> {b} is allowed but they no longer include each other; '
                  'take it off scripts/includes-allowed.txt')
    for fault in faults:
        print('includes.py: ' + fault)
    return 1 if faults else 0


if __name__ == '__main__':
    sys.exit(main())
