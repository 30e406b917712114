#!/usr/bin/env python3
"""The layer check over small planted trees: each fault it must find, and what it must let pass."""

import tempfile
import unittest
from pathlib import Path

import check_layers

# (case, files as path -> text, table rows, the faults expected: each a piece of one fault's text)
CASES = [
    ("a lower folder may include its own and lower ones",
     {"ui/A.h": '#include "ui/B.h"\n#include "data/C.h"\n#include "engine/D.h"\n', "ui/B.h": "",
      "data/C.h": "", "engine/D.h": ""}, [], []),
    ("an upward include without a row names file and line",
     {"data/A.cpp": '// x\n#include "ui/B.h"\n', "ui/B.h": ""}, [],
     ['data/A.cpp:2: data includes the higher folder ui/ ("ui/B.h") without a row']),
    ("a row lets its upward include pass",
     {"progress/A.cpp": '#include "lobby/B.h"\n', "lobby/B.h": ""},
     ["progress/A.cpp | lobby/B.h | the player state tells the lobby"], []),
    ("a row that no longer matches an include fails",
     {"progress/A.cpp": "", "lobby/B.h": ""},
     ["progress/A.cpp | lobby/B.h | gone"], ["progress/A.cpp no longer includes lobby/B.h"]),
    ("a row for an include that is not upward fails",
     {"ui/A.cpp": '#include "data/B.h"\n', "data/B.h": ""},
     ["ui/A.cpp | data/B.h | not upward"], ["ui/A.cpp no longer includes data/B.h"]),
    ("kitchen, lobby and client include each other freely",
     {"kitchen/A.h": '#include "lobby/B.h"\n#include "client/C.h"\n', "lobby/B.h": '#include "kitchen/A.h"\n',
      "client/C.h": ""}, [], []),
    ("json includes only itself",
     {"data/json/A.h": '#include "engine/B.h"\n#include "data/json/C.h"\n', "engine/B.h": "", "data/json/C.h": ""},
     [], ['data/json/A.h:1: data/json includes only itself ("engine/B.h")']),
    ("engine includes no game folder, row or not",
     {"engine/A.cpp": '#include "framework/B.h"\n', "framework/B.h": ""},
     ["engine/A.cpp | framework/B.h | no excuse"],
     ["engine/A.cpp:1: engine includes the game folder framework/", "engine/A.cpp no longer includes framework/B.h"]),
    ("only app, tools and tests include app and tools",
     {"ui/A.cpp": '#include "app/B.h"\n', "bench/C.cpp": '#include "tools/D.h"\n', "tests/E.cpp": '#include "app/B.h"\n',
      "tools/F.cpp": '#include "app/B.h"\n', "app/B.h": "", "tools/D.h": ""},
     ["ui/A.cpp | app/B.h | no excuse"],
     ['ui/A.cpp:1: only app/, tools/ and tests include app/', 'bench/C.cpp:1: only app/, tools/ and tests include tools/',
      "ui/A.cpp no longer includes app/B.h"]),
    ("an include beside the includer resolves to its own folder",
     {"ui/A.cpp": '#include "B.h"\n', "ui/B.h": ""}, [], []),
    ("two paths equal but for case fail",
     {"framework/Callback.h": "", "framework/CallBack.h": ""}, [], ["paths equal but for case"]),
]


class CheckLayersTest(unittest.TestCase):
    def test_cases(self):
        for name, files, rows, expected in CASES:
            with self.subTest(name), tempfile.TemporaryDirectory() as tmp:
                root = Path(tmp)
                for path, text in files.items():
                    (root / path).parent.mkdir(parents=True, exist_ok=True)
                    (root / path).write_text(text, encoding="utf-8")
                table = root / "table.txt"
                table.write_text("# rows\n" + "".join(row + "\n" for row in rows), encoding="utf-8")
                faults = check_layers.check(root, table)
                self.assertEqual(len(faults), len(expected), faults)
                for piece in expected:
                    self.assertTrue(any(piece in fault for fault in faults), (piece, faults))


if __name__ == "__main__":
    unittest.main()
