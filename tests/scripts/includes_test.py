#!/usr/bin/env python3
"""scripts/includes.py on small trees: a circle between game folders fails the check even when the
allowed list names every pair of it, through two folders or through three; so do three files in
one round of includes; a pair one way only passes when allowed and fails when not."""
import os
import subprocess
import sys
import tempfile

script = sys.argv[1]

# name, {file: [includes]}, allowed pairs, what the check must say (None: it passes)
cases = [
    ('a circle through three folders',
     {'battle/A.cpp': ['staging/B.h'], 'staging/B.cpp': ['effects/C.h'], 'effects/C.cpp': ['battle/A.h']},
     ['battle -> staging', 'staging -> effects', 'effects -> battle'],
     'include circle between game folders battle effects staging'),
    ('two folders including each other',
     {'battle/A.cpp': ['staging/B.h'], 'staging/B.cpp': ['battle/A.h']},
     ['battle -> staging', 'staging -> battle'],
     'include circle between game folders battle staging'),
    ('three files in one round within a folder',
     {'battle/A.cpp': ['battle/B.h'], 'battle/B.cpp': ['battle/C.h'], 'battle/C.cpp': ['battle/A.h']}, [],
     'files in one include circle: battle/A, battle/B, battle/C'),
    ('a pair one way, allowed', {'staging/B.cpp': ['battle/A.h']}, ['staging -> battle'], None),
    ('a pair one way, not allowed', {'staging/B.cpp': ['battle/A.h']}, [],
     'new include between game folders staging -> battle'),
]

failed = False
for name, files, allowed, fault in cases:
    with tempfile.TemporaryDirectory() as top:
        os.makedirs(os.path.join(top, 'scripts'))
        with open(os.path.join(top, 'scripts', 'includes-allowed.txt'), 'w', encoding='utf-8') as f:
            f.write('\n'.join(allowed) + '\n')
        headers = {inc for incs in files.values() for inc in incs} | {p[:-4] + '.h' for p in files}
        for path in sorted(headers | set(files)):
            os.makedirs(os.path.join(top, 'src', os.path.dirname(path)), exist_ok=True)
            with open(os.path.join(top, 'src', path), 'w', encoding='utf-8') as f:
                f.write('#pragma once\n' if path.endswith('.h') else '')
                f.write(''.join(f'#include "{inc}"\n' for inc in files.get(path, [])))
        run = subprocess.run([sys.executable, script, '--root', top], capture_output=True, text=True)
        said = run.stdout + run.stderr
        if fault is None and run.returncode != 0:
            print(f'{name}: should pass, failed with:\n{said}')
            failed = True
        elif fault is not None and (run.returncode == 0 or fault not in said):
            print(f'{name}: should fail saying "{fault}", exit {run.returncode} with:\n{said}')
            failed = True
sys.exit(1 if failed else 0)
