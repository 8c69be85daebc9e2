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


class CheckIncludes(unittest.TestCase):
    def test_files_that_include_each_other_through_a_source_file_fail_by_name(self):
        code, out = check({
            "ui/window.h": '#include "ui/faces.h"\n',
            "ui/faces.h": "",
            "ui/faces.cpp": '#include "ui/window.h"\n',
        })
        self.assertEqual(code, 1, out)
        self.assertIn("ui/faces, ui/window", out)
        self.assertIn('ui/faces.cpp: #include "ui/window.h"', out)

    def test_libraries_that_use_each_other_fail_though_no_two_files_do(self):
        code, out = check({
            "game/rules.cpp": '#include "toolkit/label.h"\n',
            "app/toolkit/label.h": "",
            "app/toolkit/control.cpp": '#include "game/state.h"\n',
            "game/state.h": "",
        })
        self.assertEqual(code, 1, out)
        self.assertIn("libraries use each other in a circle: game, toolkit", out)

    def test_a_tree_whose_layers_point_one_way_passes(self):
        code, out = check({
            "ui/window.h": '#include "access/view.h"\n#include "toolkit/control.h"\n',
            "ui/access/view.h": '#include "toolkit/control.h"\n',
            "app/toolkit/control.h": '#include "exact/presses.h"\n',
            "app/exact/presses.h": "#include <QObject>\n",
        })
        self.assertEqual(code, 0, out)
        self.assertIn("no circle", out)


if __name__ == "__main__":
    unittest.main()
