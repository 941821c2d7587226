#!/usr/bin/env python3
"""Fails when a text the user reads has no English or the English file keeps
a text the program no longer has: lupdate refreshes a copy of the .ts file
from the sources, and every entry must come out finished and current.

Usage: translations-check.py LUPDATE TS_FILE INCLUDE_FOLDER SOURCE...
"""
import os
import re
import shutil
import subprocess
import sys
import tempfile


def main():
    lupdate, ts_file, include, sources = sys.argv[1], sys.argv[2], sys.argv[3], sys.argv[4:]
    with tempfile.TemporaryDirectory() as folder:
        copy = os.path.join(folder, os.path.basename(ts_file))
        shutil.copyfile(ts_file, copy)
        listed = os.path.join(folder, 'sources.lst')
        with open(listed, 'w', encoding='utf-8') as out:
            out.write('\n'.join(sources) + '\n')
        subprocess.run([lupdate, '-locations', 'none', '-I', include,
                        '-tr-function-alias', 'QT_TRANSLATE_NOOP+=TONARIK_TEXT',
                        '@' + listed, '-ts', copy],
                       check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        with open(copy, encoding='utf-8') as refreshed:
            text = refreshed.read()
    faults = []
    for message in re.findall(r'<message[^>]*>.*?</message>', text, re.S):
        kind = re.search(r'<translation type="(\w+)"', message)
        if kind:
            source = re.search(r'<source>(.*?)</source>', message, re.S).group(1)
            what = 'no English' if kind.group(1) == 'unfinished' else 'no longer in the program'
            faults.append('%s: %s' % (what, source[:100]))
    for fault in faults:
        print(fault)
    print('%d texts, %d without their English or gone' %
          (text.count('<message'), len(faults)))
    return 1 if faults else 0


if __name__ == '__main__':
    sys.exit(main())
