"""Builds one legacy-layout TrueType font from a display table and a source font.

Every code 32-255 of the table gets a glyph at its Western character (the five
codes Western text leaves unused at U+F700 + code): a base code the source glyph of
its letter (a sequence: the letter with its marks over it), a mark code a glyph
without advance drawn over the glyph to its left, a code without identity a visible
placeholder box. The font holds no layout tables, so what Qt draws is exactly the
glyph of each code in its order.
"""
from fontTools.fontBuilder import FontBuilder
from fontTools.pens.recordingPen import DecomposingRecordingPen
from fontTools.pens.transformPen import TransformPen
from fontTools.pens.ttGlyphPen import TTGlyphPen
from fontTools.pens.boundsPen import BoundsPen
from fontTools.ttLib import TTFont

UNUSED_WESTERN = (0x81, 0x8D, 0x8F, 0x90, 0x9D)
# Letters whose advance sets where marks go: wide letters, narrow letters, lamed.
HEBREW_WIDE = [0x05D1, 0x05D3, 0x05DB, 0x05DE, 0x05E1, 0x05E8, 0x05EA]
HEBREW_NARROW = [0x05D2, 0x05D5, 0x05D6, 0x05D9, 0x05E0]
HEBREW_LAMED = [0x05DC]
HOLAM = 0x05B9
FIXED_TIME = 0x7C259DC0  # a fixed date in the head table, so that builds are identical


def cp1252_unicode(code):
    if code in UNUSED_WESTERN:
        return 0xF700 + code
    return ord(bytes([code]).decode('cp1252'))


class Source:
    def __init__(self, path):
        self.font = TTFont(path)
        self.glyphs = self.font.getGlyphSet()
        self.cmap = self.font.getBestCmap()
        self.hmtx = self.font['hmtx']

    def glyph_of(self, u):
        return self.cmap.get(u)

    def advance(self, u):
        return self.hmtx[self.cmap[u]][0]

    def record(self, u, dx=0):
        """The decomposed outline of the glyph of u, moved by dx."""
        name = self.cmap[u]
        rec = DecomposingRecordingPen(self.glyphs)
        self.glyphs[name].draw(rec)
        return rec, dx

    def bounds(self, u):
        pen = BoundsPen(self.glyphs)
        self.glyphs[self.cmap[u]].draw(pen)
        return pen.bounds


def mean_advance(src, letters):
    found = [src.advance(u) for u in letters if u in src.cmap]
    return sum(found) / len(found) if found else src.font['head'].unitsPerEm / 2


def draw_parts(parts):
    pen = TTGlyphPen(None)
    for rec, dx in parts:
        rec.replay(TransformPen(pen, (1, 0, 0, 1, round(dx), 0)))
    return pen.glyph()


def box_glyph(x0, y0, x1, y1, stroke):
    """A hollow rectangle: the placeholder of a code without identity."""
    pen = TTGlyphPen(None)
    pen.moveTo((x0, y0)); pen.lineTo((x0, y1)); pen.lineTo((x1, y1)); pen.lineTo((x1, y0)); pen.closePath()
    pen.moveTo((x0 + stroke, y0 + stroke)); pen.lineTo((x1 - stroke, y0 + stroke))
    pen.lineTo((x1 - stroke, y1 - stroke)); pen.lineTo((x0 + stroke, y1 - stroke)); pen.closePath()
    return pen.glyph()


def mark_offset(src, u, variant, hebrew):
    """Where a mark glyph goes: its outline moved so that it sits over the glyph
    to its left (the origin is that glyph's right edge)."""
    bounds = src.bounds(u)
    centre = 0 if bounds is None else (bounds[0] + bounds[2]) / 2
    if hebrew:
        width = {'narrow': mean_advance(src, HEBREW_NARROW),
                 'lamed': mean_advance(src, HEBREW_LAMED)}.get(variant, mean_advance(src, HEBREW_WIDE))
        target = -width / 2
        if u == HOLAM:
            # holam stands at the upper left of its letter
            target = -width * 0.92 if variant != 'lamed' else -width * 0.55
    else:
        target = -mean_advance(src, [0x03B1, 0x03BF, 0x03B5]) / 2
    return target - centre


def build(rows, source_path, family, out_path, hebrew):
    src = Source(source_path)
    upm = src.font['head'].unitsPerEm
    ascent = src.font['hhea'].ascent
    descent = src.font['hhea'].descent
    order = ['.notdef', 'space']
    glyphs = {}
    advances = {}
    cmap = {}
    stroke = upm // 25
    glyphs['.notdef'] = box_glyph(upm // 20, 0, upm // 2, int(ascent * 0.7), stroke)
    advances['.notdef'] = upm * 11 // 20
    glyphs['space'] = TTGlyphPen(None).glyph()
    advances['space'] = src.advance(0x20)
    cmap[0x20] = 'space'
    # The bidi controls that wrap drawn-order text draw nothing.
    glyphs['ctrl'] = TTGlyphPen(None).glyph()
    advances['ctrl'] = 0
    order.append('ctrl')
    for u in (0x200E, 0x200F, 0x202A, 0x202B, 0x202C, 0x202D, 0x202E):
        cmap[u] = 'ctrl'
    for code in range(33, 256):
        row = rows[code]
        name = 'c%03d' % code
        order.append(name)
        cmap[cp1252_unicode(code)] = name
        usable = row.chars and all(c in src.cmap for c in row.chars)
        if row.cls == 'base' and usable:
            base = row.chars[0]
            parts = [src.record(base)]
            adv = src.advance(base)
            for m in row.chars[1:]:  # marks of a sequence, centred on the letter
                b = src.bounds(m)
                centre = 0 if b is None else (b[0] + b[2]) / 2
                parts.append(src.record(m, adv / 2 - centre))
            glyphs[name] = draw_parts(parts)
            advances[name] = adv
        elif row.cls == 'mark' and usable:
            parts = [src.record(c, mark_offset(src, c, row.variant, hebrew)) for c in row.chars]
            glyphs[name] = draw_parts(parts)
            advances[name] = 0
        elif row.cls == 'mark':
            # a mark without identity: a small box under the glyph to its left
            w = mean_advance(src, HEBREW_WIDE if hebrew else [0x03B1])
            glyphs[name] = box_glyph(int(-w * 0.7), -upm // 4, int(-w * 0.3), -upm // 12, stroke // 2)
            advances[name] = 0
        else:
            glyphs[name] = box_glyph(upm // 20, 0, upm // 2, int(ascent * 0.7), stroke)
            advances[name] = upm * 11 // 20

    fb = FontBuilder(upm, isTTF=True)
    fb.font.recalcTimestamp = False
    fb.setupGlyphOrder(order)
    fb.setupCharacterMap(cmap)
    fb.setupGlyf({n: glyphs[n] for n in order})
    metrics = {}
    glyf = fb.font['glyf']
    for n in order:
        g = glyf[n]
        g.recalcBounds(glyf)
        metrics[n] = (advances[n], getattr(g, 'xMin', 0))
    fb.setupHorizontalMetrics(metrics)
    fb.setupHorizontalHeader(ascent=ascent, descent=descent)
    src_names = src.font['name']
    copyright_text = src_names.getDebugName(0) or ''
    licence_text = 'This Font Software is licensed under the SIL Open Font License, Version 1.1.'
    fb.setupNameTable({
        'copyright': copyright_text.strip(),
        'familyName': family,
        'styleName': 'Regular',
        'uniqueFontIdentifier': family.replace(' ', '') + '-Regular-1.000',
        'fullName': family + ' Regular',
        'psName': family.replace(' ', '') + '-Regular',
        'version': 'Version 1.000',
        'licenseDescription': licence_text,
        'licenseInfoURL': 'https://openfontlicense.org',
    })
    fb.setupOS2(sTypoAscender=ascent, sTypoDescender=descent, sTypoLineGap=0,
                usWinAscent=ascent, usWinDescent=-descent, fsType=0,
                achVendID='GLSA', usWeightClass=400)
    fb.setupPost()
    fb.setupHead(unitsPerEm=upm, created=FIXED_TIME, modified=FIXED_TIME)
    fb.font['head'].created = FIXED_TIME
    fb.font['head'].modified = FIXED_TIME
    fb.save(out_path)
