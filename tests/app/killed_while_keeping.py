#!/usr/bin/env python3
"""Stops the keeping of a finished test by SIGKILL at every system call it
makes on its way to the disk, one run each (strace's fault injection), and
checks what each stop leaves: never an empty or partial results file, the
whole test or nothing under its name, the next keeping keeps it once, and
the clearing at start removes every temporary file once it is old.

Usage: killed_while_keeping.py STRACE KEEP_ONE_TEST
"""
import os
import subprocess
import sys
import tempfile
import time

CALLS = ['openat', 'write', 'fsync', 'close', 'rename', 'renameat2', 'link', 'linkat',
         'unlink', 'unlinkat']


def run(strace, helper, folder, inject=None):
    trace = os.path.join(folder, '..', 'trace')
    command = [strace, '-f', '-qq', '-o', trace, '-e', 'trace=' + ','.join(CALLS)]
    if inject:
        command += ['-e', 'inject=%s:signal=KILL:when=%d' % inject]
    subprocess.run(command + [helper, 'keep', folder], stdout=subprocess.DEVNULL,
                   stderr=subprocess.DEVNULL)
    with open(trace, encoding='utf-8', errors='replace') as lines:
        return [line for line in lines if not line.startswith('+++') and '(' in line]


def call_of(line):
    text = line.split(' ', 1)[1] if line[0].isdigit() else line  # "PID call(...)"
    return text.strip().split('(', 1)[0]


def results(folder):
    return sorted(name for name in os.listdir(folder) if name.endswith('.json'))


def main():
    strace, helper = sys.argv[1], sys.argv[2]
    # A machine that forbids tracing (a container's seccomp, ptrace_scope)
    # cannot run this check: skipped (77), never passed.
    if subprocess.run([strace, '-o', os.devnull, 'true'], stdout=subprocess.DEVNULL,
                      stderr=subprocess.DEVNULL).returncode != 0:
        print('strace cannot trace here: skipped')
        return 77
    faults = []
    with tempfile.TemporaryDirectory() as work:
        clean = os.path.join(work, 'clean', 'wyniki')
        os.makedirs(clean)
        lines = run(strace, helper, clean)
        [kept] = results(clean)
        with open(os.path.join(clean, kept), 'rb') as whole_file:
            whole = whole_file.read()
        # The calls of the keeping itself: from the first that names the folder.
        first = next(i for i, line in enumerate(lines) if clean in line)
        steps = []
        for call in CALLS:
            before = sum(1 for line in lines[:first] if call_of(line) == call)
            total = sum(1 for line in lines if call_of(line) == call)
            steps += [(call, n) for n in range(before + 1, total + 1)]
        if len(steps) < 5:
            faults.append('only %d calls seen while keeping' % len(steps))
        for number, (call, when) in enumerate(steps):
            folder = os.path.join(work, str(number), 'wyniki')
            os.makedirs(folder)
            run(strace, helper, folder, (call, when))
            what = '%s #%d' % (call, when)
            for name in results(folder):
                with open(os.path.join(folder, name), 'rb') as left:
                    if left.read() != whole:
                        faults.append('%s: %s is not the whole test' % (what, name))
            # Cleared once old enough, then kept once whatever was left.
            old = time.time() - 3600
            for name in os.listdir(folder):
                os.utime(os.path.join(folder, name), (old, old))
            subprocess.run([helper, 'clear', folder], check=True)
            subprocess.run([helper, 'keep', folder], check=True, stdout=subprocess.DEVNULL)
            left = sorted(os.listdir(folder))
            if left != [kept]:
                faults.append('%s: after clearing and keeping again: %s' % (what, left))
        # What an earlier version left (an empty name taken before writing)
        # goes once old; a fresh temporary file may be another program's.
        folder = os.path.join(work, 'earlier', 'wyniki')
        os.makedirs(folder)
        for name in ['tonarik-20261218-213005.json', 'tonarik-20261218-213005.json.123.tmp',
                     'tonarik-20261218-213006.json.456.tmp']:
            open(os.path.join(folder, name), 'wb').close()
        old = time.time() - 3600
        for name in ['tonarik-20261218-213005.json', 'tonarik-20261218-213005.json.123.tmp']:
            os.utime(os.path.join(folder, name), (old, old))
        subprocess.run([helper, 'clear', folder], check=True)
        if os.listdir(folder) != ['tonarik-20261218-213006.json.456.tmp']:
            faults.append('an earlier version\'s leftovers: %s' % sorted(os.listdir(folder)))
    for fault in faults:
        print(fault)
    print('%d stops while keeping, %d faults' % (len(steps), len(faults)))
    return 1 if faults else 0


if __name__ == '__main__':
    sys.exit(main())
