#!/usr/bin/python3
"""Builds the program's legacy Greek and Hebrew fonts, their licence file and the
font module's copy of their display tables from the authored tables in
tools/fonts/tables/ and the SIL fonts that the setup script installs.

  make_legacy_fonts.py <source root>          writes into the source tree
  make_legacy_fonts.py <source root> <outdir> writes everything into outdir (to compare)
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import build_font  # noqa: E402
import legacy_tables  # noqa: E402
from fontTools.ttLib import TTFont  # noqa: E402

HEBREW_SOURCE = '/usr/share/fonts/truetype/ezra/SILEOT.ttf'
GREEK_SOURCE = '/usr/share/fonts/truetype/galatia/GalSILR.ttf'

# Neutral family and file names of our own for each legacy font.
FAMILIES = {
    'bwhebb': ('Glossa Hebrew A', 'GlossaHebrewA.ttf'),
    'shebrew': ('Glossa Hebrew B', 'GlossaHebrewB.ttf'),
    'shalom old style': ('Glossa Hebrew C', 'GlossaHebrewC.ttf'),
    'bwgrkl': ('Glossa Greek A', 'GlossaGreekA.ttf'),
    'sgreek': ('Glossa Greek B', 'GlossaGreekB.ttf'),
    'greek': ('Glossa Greek C', 'GlossaGreekC.ttf'),
}


def licence_text():
    parts = ['The fonts in this folder (%s) are derived from the fonts "Ezra SIL"'
             % ', '.join(f for f, _ in FAMILIES.values()),
             'and "Galatia SIL" by SIL International and carry their licence, the SIL Open',
             'Font License 1.1, below. They are Modified Versions under new names and do not',
             'use the Reserved Font Names. Only glyph outlines were taken; no layout tables.',
             '']
    for path in (HEBREW_SOURCE, GREEK_SOURCE):
        names = TTFont(path)['name']
        parts.append('Source: %s' % names.getDebugName(4))
        parts.append((names.getDebugName(0) or '').strip())
        parts.append('')
    parts.append((TTFont(HEBREW_SOURCE)['name'].getDebugName(13) or '').replace('\r\n', '\n').strip())
    return '\n'.join(parts) + '\n'


def main():
    root = sys.argv[1]
    out = sys.argv[2] if len(sys.argv) > 2 else None
    inc_dir = out or os.path.join(root, 'src/platform/fonts')
    font_dir = out or os.path.join(root, 'data/Data/Fonts')
    os.makedirs(font_dir, exist_ok=True)
    legacy_tables.write_cpp_tables(os.path.join(inc_dir, 'LegacyTablesData.inc'))
    for name, (family, filename) in FAMILIES.items():
        hebrew = legacy_tables.FONTS[name][0] == 'hebrew'
        rows = legacy_tables.read_table(name)
        build_font.build(rows, HEBREW_SOURCE if hebrew else GREEK_SOURCE, family,
                         os.path.join(font_dir, filename), hebrew)
    with open(os.path.join(font_dir, 'LICENSE-OFL.txt'), 'w', encoding='utf-8') as f:
        f.write(licence_text())


if __name__ == '__main__':
    main()
