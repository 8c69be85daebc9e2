# SPDX-License-Identifier: GPL-3.0-or-later
"""scripts/check-includes on small trees: a circle of files, a circle of libraries that no two
files close alone, and a tree with neither."""
import pathlib
import subprocess
import sys
import tempfile
import unittest

SCRIPT = pathlib.Path(__file__).resolve().parents[2] / "scripts" / "check-includes"


def check(files):
    """Runs the check on a tree of the given files (path: text); returns its code and output."""
    with tempfile.TemporaryDirectory() as root:
        for path, text in files.items():
            (pathlib.Path(root) / path).parent.mkdir(parents=True, exist_ok=True)
            (pathlib.Path(root) / path).write_text(text)
        run = subprocess.run([sys.executable, str(SCRIPT), "--root", root],
                             capture_output=True, text=True, check=False)
        return run.returncode, run.stdout


# Each tree with the code the check ends with and what it must say.
CASES = {
    "files that include each other through a source file fail by name": (
        {
            "ui/window.h": '#include "ui/faces.h"\n',
            "ui/faces.h": "",
            "ui/faces.cpp": '#include "ui/window.h"\n',
        },
        1, ["ui/faces, ui/window", 'ui/faces.cpp: #include "ui/window.h"']),
    "libraries that use each other fail though no two files do": (
        {
            "game/rules.cpp": '#include "toolkit/label.h"\n',
            "app/toolkit/label.h": "",
            "app/toolkit/control.cpp": '#include "game/state.h"\n',
            "game/state.h": "",
        },
        1, ["libraries use each other in a circle: game, toolkit"]),
    "a tree whose layers point one way passes": (
        {
            "ui/window.h": '#include "access/view.h"\n#include "toolkit/control.h"\n',
            "ui/access/view.h": '#include "toolkit/control.h"\n',
            "app/toolkit/control.h": '#include "exact/presses.h"\n',
            "app/exact/presses.h": "#include <QObject>\n",
        },
        0, ["no circle"]),
}


class CheckIncludes(unittest.TestCase):
    def test_trees(self):
        for name, (files, expected_code, said) in CASES.items():
            with self.subTest(name):
                code, out = check(files)
                self.assertEqual(code, expected_code, out)
                for words in said:
                    self.assertIn(words, out)


if __name__ == "__main__":
    unittest.main()
