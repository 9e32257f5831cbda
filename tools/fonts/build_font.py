"""Builds one legacy-layout TrueType font from a display table and a source font.

Every code 32-255 of the table gets a glyph at its Western character (the five
codes Western text leaves unused at U+F700 + code): a base code the source glyph of
its letter (a sequence: the source's own pointed letter where it has one, else the
letter with its marks placed on it), a mark code a glyph without advance drawn over
(or under) the glyph to its left, a Greek mark before a capital a glyph of its own
width that stands left of the capital, a code without identity a visible
placeholder box. The font holds no layout tables, so what Qt draws is exactly the
glyph of each code in its order.
"""
from fontTools.fontBuilder import FontBuilder
from fontTools.pens.recordingPen import DecomposingRecordingPen
from fontTools.pens.transformPen import TransformPen
from fontTools.pens.ttGlyphPen import TTGlyphPen
from fontTools.pens.boundsPen import BoundsPen
from fontTools.ttLib import TTFont
import unicodedata

UNUSED_WESTERN = (0x81, 0x8D, 0x8F, 0x90, 0x9D)
# Letters whose advance sets where marks go: wide letters, narrow letters, lamed.
HEBREW_WIDE = [0x05D1, 0x05D3, 0x05DB, 0x05DE, 0x05E1, 0x05E8, 0x05EA]
HEBREW_NARROW = [0x05D2, 0x05D5, 0x05D6, 0x05D9, 0x05E0]
HEBREW_LAMED = [0x05DC]
HOLAM = 0x05B9
# Small Greek vowels: their mean advance is the width a mark is centred over.
GREEK_VOWELS = [0x03B1, 0x03B5, 0x03B7, 0x03B9, 0x03BF, 0x03C5, 0x03C9]
# The spacing forms of the Greek marks and their combinations: their outlines put
# breathing and accent side by side as the source font draws them.
GREEK_SPACING = {
    (0x0313,): 0x1FBF, (0x0314,): 0x1FFE, (0x0301,): 0x1FFD, (0x0300,): 0x1FEF,
    (0x0342,): 0x1FC0, (0x0345,): 0x037A, (0x0308,): 0x00A8,
    (0x0313, 0x0301): 0x1FCE, (0x0313, 0x0300): 0x1FCD, (0x0313, 0x0342): 0x1FCF,
    (0x0314, 0x0301): 0x1FDE, (0x0314, 0x0300): 0x1FDD, (0x0314, 0x0342): 0x1FDF,
    (0x0308, 0x0301): 0x1FEE, (0x0308, 0x0300): 0x1FED, (0x0308, 0x0342): 0x1FC1,
}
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

    def record(self, u, dx=0, dy=0):
        """The decomposed outline of the glyph of u, moved by (dx, dy)."""
        name = self.cmap[u]
        rec = DecomposingRecordingPen(self.glyphs)
        self.glyphs[name].draw(rec)
        return rec, dx, dy

    def precomposed(self, chars):
        """The source's own glyph for a letter with its marks (Hebrew presentation
        forms such as bet with dagesh), or None."""
        key = (chars[0], frozenset(chars[1:]))
        if not hasattr(self, '_precomposed'):
            self._precomposed = {}
            for u in range(0xFB1D, 0xFB50):
                if u in self.cmap:
                    d = [ord(c) for c in unicodedata.normalize('NFD', chr(u))]
                    if len(d) > 1:
                        self._precomposed.setdefault((d[0], frozenset(d[1:])), u)
        return self._precomposed.get(key)

    def bounds(self, u):
        pen = BoundsPen(self.glyphs)
        self.glyphs[self.cmap[u]].draw(pen)
        return pen.bounds


def mean_advance(src, letters):
    found = [src.advance(u) for u in letters if u in src.cmap]
    return sum(found) / len(found) if found else src.font['head'].unitsPerEm / 2


def draw_parts(parts):
    pen = TTGlyphPen(None)
    for rec, dx, dy in parts:
        rec.replay(TransformPen(pen, (1, 0, 0, 1, round(dx), round(dy))))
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
        target = -mean_advance(src, GREEK_VOWELS) / 2
    return target - centre


def base_parts(src, chars):
    """The outline parts and advance of a letter with its marks."""
    pre = src.precomposed(chars) if len(chars) > 1 else None
    if pre is not None:
        return [src.record(pre)], src.advance(pre)
    base = chars[0]
    adv = src.advance(base)
    base_box = src.bounds(base)
    parts = [src.record(base)]
    for m in chars[1:]:  # marks centred on the letter
        b = src.bounds(m)
        centre = 0 if b is None else (b[0] + b[2]) / 2
        dy = 0
        if b is not None and base_box is not None and base_box[1] < -adv / 4 and b[3] < 0:
            # a letter reaching below the line (final kaf) holds its vowel inside
            dy = base_box[3] * 0.45 - (b[1] + b[3]) / 2
        parts.append(src.record(m, adv / 2 - centre, dy))
    return parts, adv


def top_centre(src, u):
    """The middle of the topmost ink of u's glyph: for the iota subscript the middle
    of its stem, without the hook that runs out to the right below it."""
    rec = DecomposingRecordingPen(src.glyphs)
    src.glyphs[src.cmap[u]].draw(rec)
    points = [p for _, args in rec.value for p in args]
    top = max(y for _, y in points)
    xs = [x for x, y in points if y >= top - 1]
    return (min(xs) + max(xs)) / 2


# The small vowels that take an iota subscript and the source's own glyphs of
# each with it: they tell where the source puts the subscript under its letter.
IOTA_SUBSCRIPT = 0x037A
WITH_IOTA = {0x03B1: 0x1FB3, 0x03B7: 0x1FC3, 0x03C9: 0x1FF3}
# Room between the line and the top of the iota subscript, in ems. The source
# leaves about half of it, which closes at screen sizes: the subscript then joins
# the leg of eta above it and reads as part of the letter.
IOTA_GAP = 0.09
# How far a second copy of the subscript's outline stands to the right of the
# first, in ems: the two together draw its thin stem about a pixel wide at screen
# sizes, where alone it came out a faint grey smear (the font holds no hints).
IOTA_BOLD = 0.03


def iota_subscript_offset(src):
    """Where the iota subscript goes: (dx, dy) that move the spacing form so that
    it stands under the small vowel to its left (the origin is the vowel's right
    edge) as the source composes alpha, eta and omega with it, on average, and a
    clear gap below the line. None if the source composes none of them."""
    glyf = src.font['glyf']
    iota = src.cmap.get(IOTA_SUBSCRIPT)
    offsets = []
    for letter, composed in WITH_IOTA.items():
        if letter not in src.cmap or composed not in src.cmap:
            continue
        g = glyf[src.cmap[composed]]
        if not g.isComposite():
            continue
        at = {c.glyphName: c.x for c in g.components}
        if src.cmap[letter] in at and iota in at:
            offsets.append(at[iota] - at[src.cmap[letter]] - src.advance(letter))
    if not offsets:
        return None
    top = src.bounds(IOTA_SUBSCRIPT)[3]
    gap = src.font['head'].unitsPerEm * IOTA_GAP
    return sum(offsets) / len(offsets), -gap - top


def greek_mark_parts(src, chars, capital, below):
    """A Greek mark from the spacing form of the source: centred over the small
    letter to its left, or (before a capital) a glyph of its own width. The iota
    subscript stands under the letter where the source composes it, but lower:
    a blank row parts it from the letter at screen sizes, so that it never runs
    into a leg of eta and reads as a mark of its own."""
    spacing = GREEK_SPACING.get(tuple(chars))
    if spacing is None or spacing not in src.cmap:
        return None, 0
    if capital:
        return [src.record(spacing)], src.advance(spacing)
    if below and spacing == IOTA_SUBSCRIPT:
        offset = iota_subscript_offset(src)
        if offset is not None:
            bold = src.font['head'].unitsPerEm * IOTA_BOLD
            dx, dy = offset
            return [src.record(spacing, dx - bold / 2, dy), src.record(spacing, dx + bold / 2, dy)], 0
    b = src.bounds(spacing)
    centre = top_centre(src, spacing) if below else (b[0] + b[2]) / 2
    return [src.record(spacing, -mean_advance(src, GREEK_VOWELS) / 2 - centre)], 0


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
        greek_mark = None
        if row.cls == 'mark' and usable and not hebrew:
            greek_mark = greek_mark_parts(src, row.chars, row.attach == 'next', row.variant == 'below')
        if row.cls == 'base' and usable:
            parts, adv = base_parts(src, row.chars)
            glyphs[name] = draw_parts(parts)
            advances[name] = adv
        elif greek_mark is not None and greek_mark[0] is not None:
            glyphs[name] = draw_parts(greek_mark[0])
            advances[name] = greek_mark[1]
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
