# SPDX-License-Identifier: GPL-3.0-or-later
"""The browser build's zip, built again by scripts/web from a copy of this tree in another folder,
later (faketime), in another time zone and locale and with another umask, against the same Qt for
WebAssembly, must be the same bytes as this build's zip: a user who builds a commit to check a
download gets what was published.

    rebuild_test.py SOURCE_DIR ZIP_DIR WORK_DIR

ZIP_DIR is where scripts/web-zip put this build's zip and SHA256SUMS. SOURCE_DATE_EPOCH is the time
both builds carry (the commit's, unless the environment names one). What differs is shown by
diffoscope, and its whole report is kept in WORK_DIR."""

import glob
import os
import shutil
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), os.pardir, 'windows'))

from rebuild_test import copy_tracked_files, run, same_bytes, show_difference  # noqa: E402


def main():
    source, zips, work = (os.path.abspath(a) for a in sys.argv[1:4])
    epoch = os.environ.get('SOURCE_DATE_EPOCH') or run(['git', '-C', source, 'log', '-1', '--format=%ct']).strip()
    here = glob.glob(os.path.join(zips, 'tavix-*-web.zip'))
    if len(here) != 1:
        sys.exit(f'{zips} holds {len(here)} zips of the browser build, not one: scripts/web-zip makes it')
    shutil.rmtree(work, ignore_errors=True)
    os.makedirs(work)

    # Another checkout: another folder at another depth, built 400 days on, 14 hours east of UTC,
    # in French, with files only their owner can read.
    elsewhere = os.path.join(work, 'another', 'place', 'for', 'tavix')
    copy_tracked_files(source, elsewhere)
    varied = dict(os.environ, SOURCE_DATE_EPOCH=epoch, TZ='Pacific/Kiritimati', LANG='fr_FR.UTF-8')
    printed = run(['faketime', '-f', '+400d', os.path.join(elsewhere, 'scripts', 'web'), '--here'],
                  env=varied, cwd=work, umask=0o077)
    zip_elsewhere = printed.strip().splitlines()[-1]
    there = os.path.dirname(zip_elsewhere)

    pairs = [('zip', here[0], zip_elsewhere),
             ('SHA256SUMS', os.path.join(zips, 'SHA256SUMS'), os.path.join(there, 'SHA256SUMS'))]
    if os.path.basename(here[0]) != os.path.basename(zip_elsewhere):
        sys.exit(f'the zips are named differently: {here[0]} and {zip_elsewhere}')
    differing = [pair for pair in pairs if not same_bytes(pair[1], pair[2])]
    for name, first, second in differing:
        show_difference(name, first, second, work)
    if differing:
        sys.exit(f'the browser build made again elsewhere differs (both held against SOURCE_DATE_EPOCH={epoch})')
    with open(os.path.join(zips, 'SHA256SUMS'), encoding='utf-8') as sums:
        print('the same bytes from both builds:\n' + sums.read(), end='')
    shutil.rmtree(os.path.join(work, 'another'))


if __name__ == '__main__':
    main()
