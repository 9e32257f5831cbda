#!/usr/bin/env python3
"""Builds the program's legacy Greek and Hebrew fonts and the font module's copy of
their display tables from the authored tables in tools/fonts/tables/.

  make_legacy_fonts.py <source root>          writes into the source tree
  make_legacy_fonts.py <source root> <outdir> writes into outdir (for comparing)
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import legacy_tables  # noqa: E402


def main():
    root = sys.argv[1]
    out = sys.argv[2] if len(sys.argv) > 2 else None
    inc = os.path.join(out or os.path.join(root, 'src/platform/fonts'), 'LegacyTablesData.inc')
    legacy_tables.write_cpp_tables(inc)


if __name__ == '__main__':
    main()
