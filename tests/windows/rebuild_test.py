# SPDX-License-Identifier: GPL-3.0-or-later
"""The Windows program and its zip, built again by scripts/windows from a copy of this tree in another
folder, later (faketime), in another time zone and locale and with another umask, against the same
Qt for Windows, must be the same bytes as this build's program and a zip made from it here: a user
who builds a commit to check a download gets what was published.

    rebuild_test.py SOURCE_DIR PROGRAM WORK_DIR

PROGRAM is this build's tavix.exe. SOURCE_DATE_EPOCH is the time scripts/windows gives the build (the
commit's, unless the environment names one). What differs is shown by diffoscope, and its whole
report is kept in WORK_DIR."""

import os
import shutil
import subprocess
import sys


def run(command, **options):
    print('$', ' '.join(command), flush=True)
    return subprocess.run(command, check=True, stdout=subprocess.PIPE, text=True, **options).stdout


def copy_tracked_files(source, destination):
    """The files git tracks, as they are in the work tree (as scripts/package copies them)."""
    listed = subprocess.run(['git', '-C', source, 'ls-files', '-z', '--cached'], check=True,
                            stdout=subprocess.PIPE).stdout.split(b'\0')
    present = b'\0'.join(f for f in listed if f and os.path.lexists(os.path.join(source.encode(), f)))
    os.makedirs(destination)
    pack = subprocess.Popen(['tar', '--null', '--files-from=-', '-cf', '-'], cwd=source,
                            stdin=subprocess.PIPE, stdout=subprocess.PIPE)
    unpack = subprocess.Popen(['tar', '-xf', '-'], cwd=destination, stdin=pack.stdout)
    pack.stdout.close()
    pack.stdin.write(present)
    pack.stdin.close()
    if pack.wait() != 0 or unpack.wait() != 0:
        sys.exit(f'could not copy the tracked files of {source} to {destination}')


def show_difference(name, first, second, work):
    """diffoscope's report on two files that should be the same, its start here and all of it in WORK."""
    report = os.path.join(work, f'diffoscope-{name}.txt')
    if shutil.which('diffoscope') is None:
        print(f'{name}: {first} and {second} differ (diffoscope is not installed to show how)')
        return
    subprocess.run(['diffoscope', '--text', report, '--max-report-size', '4000000', first, second],
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    with open(report, encoding='utf-8', errors='replace') as text:
        lines = text.readlines()
    print(f'{name}: {first} and {second} differ; diffoscope ({len(lines)} lines in {report}):')
    print(''.join(lines[:150]), end='')


def same_bytes(first, second):
    with open(first, 'rb') as a, open(second, 'rb') as b:
        return a.read() == b.read()


def main():
    source, program, work = (os.path.abspath(a) for a in sys.argv[1:4])
    epoch = os.environ.get('SOURCE_DATE_EPOCH') or run(['git', '-C', source, 'log', '-1', '--format=%ct']).strip()
    shutil.rmtree(work, ignore_errors=True)
    os.makedirs(work)

    # The zip from this build's program, made here and now.
    here = os.path.join(work, 'zip-here')
    environment = dict(os.environ, SOURCE_DATE_EPOCH=epoch)
    run([os.path.join(source, 'scripts', 'windows-zip'), program, here], env=environment)

    # Another checkout: another folder at another depth, built 400 days on, 14 hours east of UTC,
    # in French, with files only their owner can read.
    elsewhere = os.path.join(work, 'another', 'place', 'for', 'tavix')
    copy_tracked_files(source, elsewhere)
    varied = dict(environment, TZ='Pacific/Kiritimati', LANG='fr_FR.UTF-8')
    printed = run(['faketime', '-f', '+400d', os.path.join(elsewhere, 'scripts', 'windows')],
                  env=varied, cwd=work, umask=0o077)
    zip_elsewhere = printed.strip().splitlines()[-1]
    there = os.path.dirname(zip_elsewhere)

    pairs = [('tavix.exe', program, os.path.join(elsewhere, 'build', 'windows', 'tavix.exe')),
             ('zip', os.path.join(here, os.path.basename(zip_elsewhere)), zip_elsewhere),
             ('SHA256SUMS', os.path.join(here, 'SHA256SUMS'), os.path.join(there, 'SHA256SUMS'))]
    differing = [pair for pair in pairs if not same_bytes(pair[1], pair[2])]
    for name, first, second in differing:
        show_difference(name, first, second, work)
    if differing:
        print(f'(This build\'s resources keep the time rcc gave them when they were last made: none but their files\' '
              f'times outside scripts/windows, or another commit\'s. Held against SOURCE_DATE_EPOCH={epoch}.)')
        sys.exit(1)
    with open(os.path.join(here, 'SHA256SUMS'), encoding='utf-8') as sums:
        print('the same bytes from both builds:\n' + sums.read(), end='')
    shutil.rmtree(os.path.join(work, 'another'))


if __name__ == '__main__':
    main()
