#include "platform/fonts/ShowText.h"

#include "platform/Win1252.h"
#include "platform/fonts/DisplayString.h"
#include "platform/fonts/FontResolver.h"
#include "platform/fonts/LegacyTables.h"
#include "platform/fonts/LetterJoin.h"
#include "platform/fonts/TypedCodes.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidgetItem>
#include <QPlainTextEdit>
#include <QTableWidgetItem>
#include <QTextCursor>
#include <QTextEdit>
#include <QVariant>

#include <memory>

namespace {

constexpr const char* kShownFontProperty = "glossaShowFont";

constexpr const char* kGuardProperty = "glossaTypedCodes";

constexpr const char* kCircleProperty = "glossaMarksOnCircle";
constexpr QChar kCircle(0x25CC);

bool MarksOnCircle(const QWidget* widget) { return widget->property(kCircleProperty).toBool(); }

// How a character of display text in a face stands: a letter, a mark drawn on the
// letter before it, or a mark drawn on the letter after it (Greek marks before a
// capital in a glyph font), or neither.
enum class Stand { Other, Letter, MarkOnPrev, MarkOnNext };

Stand StandOf(const ResolvedFace& face, QChar c) {
    if (face.kind == FaceKind::Legacy) {
        const LegacyEntry e = LegacyTableEntry(face.legacyName, DisplayCharToCode(face, c));
        if (e.cls == LegacyClass::Base) return Stand::Letter;
        if (e.cls != LegacyClass::Mark) return Stand::Other;
        return e.attach == LegacyAttach::Next ? Stand::MarkOnNext : Stand::MarkOnPrev;
    }
    if (c.isMark()) return Stand::MarkOnPrev;
    return c.isLetter() ? Stand::Letter : Stand::Other;
}

// Display text with a dotted circle beside each mark that has no letter to stand
// on; cursor (a position in text without circles) becomes its place in the result.
QString WithCircles(const FontSpec& font, const QString& text, int* cursor) {
    const ResolvedFace face = ResolveFace(font.Name, font.Charset);
    QString out;
    out.reserve(text.size() * 2);
    const int at = cursor != nullptr ? *cursor : -1;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (i == at) *cursor = int(out.size());
        const Stand stand = StandOf(face, text[i]);
        const bool letterBefore = i > 0 && StandOf(face, text[i - 1]) == Stand::Letter;
        const bool letterAfter = i + 1 < text.size() && StandOf(face, text[i + 1]) == Stand::Letter;
        if (stand == Stand::MarkOnPrev && !letterBefore) out += kCircle;
        out += text[i];
        if (stand == Stand::MarkOnNext && !letterAfter) out += kCircle;
    }
    if (cursor != nullptr && at >= text.size()) *cursor = int(out.size());
    return out;
}

// The text without its circles; cursor (a position in text) moves with it.
QString WithoutCircles(const QString& text, int* cursor) {
    QString out = text;
    for (qsizetype i = out.size() - 1; i >= 0; --i) {
        if (out[i] != kCircle) continue;
        out.remove(i, 1);
        if (cursor != nullptr && i < *cursor) --*cursor;
    }
    return out;
}

// Where the letter at the end of display text begins, with the marks drawn on it
// (in a glyph font in drawn order: the marks standing before a capital, the letter,
// the marks after it); -1 when the text does not end in a letter.
qsizetype LetterAtEnd(const ResolvedFace& face, const QString& display) {
    qsizetype k = display.size();
    while (k > 0 && StandOf(face, display[k - 1]) == Stand::MarkOnPrev) --k;
    if (k == 0 || StandOf(face, display[k - 1]) != Stand::Letter) return -1;
    --k;
    while (k > 0 && StandOf(face, display[k - 1]) == Stand::MarkOnNext) --k;
    return k;
}

// Puts marks typed or pasted after the letter at the end of out onto that letter,
// through the one conversion from Unicode. False when out ends in no letter or the
// font shows no such letter (out is then unchanged).
bool JoinOntoLetter(const FontSpec& font, const ResolvedFace& face, QString& out, const QString& marks,
                    QString* refused) {
    const qsizetype k = LetterAtEnd(face, out);
    if (k < 0) return false;
    QString codes;
    if (face.kind == FaceKind::Legacy) {
        codes = JoinMarksOnLetter(font, DisplayToCodes(face, out.mid(k)), marks).codes;
    } else {
        // A code page keeps the letter without the marks it lacks.
        const UnicodeCodes u = CodesForText(font, out.mid(k) + marks, CodeOrder::Drawn);
        codes = u.codes;
        *refused += u.unencodable;
    }
    if (codes.isEmpty()) return false;
    out = out.left(k) + CodesToDisplay(face, codes);
    return true;
}

// A stretch of characters the face does not show (a word pasted or typed in
// Unicode) in the codes of the face, appended to out: the whole stretch goes
// through the one conversion, so that its marks join their letters (shin with its
// shin dot is one code, not shin and a refused dot), and marks at its start join
// the letter before it. Marks that join no letter take each its own code where
// the font has one (the points listed in a character box).
void ConvertStretch(const FontSpec& font, const ResolvedFace& face, const QString& stretch, QString& out,
                    QString* refused) {
    qsizetype lead = 0;
    while (lead < stretch.size() && stretch[lead].isMark()) ++lead;
    if (lead > 0 && !JoinOntoLetter(font, face, out, stretch.left(lead), refused)) {
        for (qsizetype i = 0; i < lead; ++i) {
            const QString codes = CodesForTypedChar(font, stretch[i]);
            if (codes.isEmpty()) *refused += stretch[i];
            else out += CodesToDisplay(face, codes);
        }
    }
    if (lead == stretch.size()) return;
    const UnicodeCodes u = CodesForText(font, stretch.mid(lead), CodeOrder::Drawn);
    out += CodesToDisplay(face, u.codes);
    *refused += u.unencodable;
}

// What an edited text shows once it went through the codes of the widget's face:
// the characters the face shows stay (the codes themselves in a glyph font), each
// stretch of others becomes codes as a whole (ConvertStretch). cursor (a position in
// shown) moves with the characters before it; refused gets what has no code.
QString ThroughCodes(const FontSpec& font, const QString& shown, int* cursor, QString* refused) {
    const ResolvedFace face = ResolveFace(font.Name, font.Charset);
    const auto own = [&face](QChar c) {
        return c == QLatin1Char('\n') || c == QChar::ParagraphSeparator || c == QChar::LineSeparator ||
               DisplayCharToCode(face, c) >= 0;
    };
    QString out;
    out.reserve(shown.size());
    const qsizetype at = cursor != nullptr ? *cursor : -1;
    qsizetype moved = -1;
    for (qsizetype i = 0; i < shown.size();) {
        if (i == at) moved = out.size();
        if (own(shown[i])) {
            out += shown[i++];
            continue;
        }
        qsizetype j = i;
        while (j < shown.size() && !own(shown[j])) ++j;
        ConvertStretch(font, face, shown.mid(i, j - i), out, refused);
        if (at > i && at <= j) moved = out.size();
        i = j;
    }
    if (cursor != nullptr) *cursor = int(moved < 0 ? out.size() : moved);
    return out;
}

// Every edit of an editable widget goes through ThroughCodes; what has no code is
// answered with the error signal and named.
template <class Edit>
void GuardLineEdit(Edit* e) {
    QObject::connect(e, &QLineEdit::textEdited, e, [e](const QString& text) {
        const FontSpec font = ShownFont(e);
        QString refused;
        int cursor = e->cursorPosition();
        const bool circles = MarksOnCircle(e);
        QString fixed = ThroughCodes(font, circles ? WithoutCircles(text, &cursor) : text, &cursor, &refused);
        if (circles) fixed = WithCircles(font, fixed, &cursor);
        if (fixed != text) {
            e->setText(fixed);
            e->setCursorPosition(cursor);
        }
        RefuseCharacters(refused);
    });
}

template <class Edit>
void GuardTextEdit(Edit* e, QWidget* owner) {
    auto busy = std::make_shared<bool>(false);
    QObject::connect(e, &Edit::textChanged, e, [e, owner, busy] {
        if (*busy) return;
        const QString text = e->toPlainText();
        QString refused;
        QTextCursor c = e->textCursor();
        int cursor = c.position();
        const QString fixed = ThroughCodes(ShownFont(owner), text, &cursor, &refused);
        if (fixed != text) {
            *busy = true;
            e->setPlainText(fixed);
            c = e->textCursor();
            c.setPosition(std::min<int>(cursor, int(fixed.size())));
            e->setTextCursor(c);
            *busy = false;
        }
        RefuseCharacters(refused);
    });
}

void GuardTyping(QWidget* widget) {
    if (widget->property(kGuardProperty).toBool()) return;
    widget->setProperty(kGuardProperty, true);
    if (auto* e = qobject_cast<QLineEdit*>(widget)) {
        GuardLineEdit(e);
    } else if (auto* t = qobject_cast<QTextEdit*>(widget)) {
        GuardTextEdit(t, widget);
    } else if (auto* p = qobject_cast<QPlainTextEdit*>(widget)) {
        GuardTextEdit(p, widget);
    } else if (auto* c = qobject_cast<QComboBox*>(widget)) {
        if (QLineEdit* line = c->lineEdit()) {
            // The edit line reads the font record of its combo box.
            line->setProperty(kShownFontProperty, c->property(kShownFontProperty));
            GuardLineEdit(line);
        }
    }
}

void StoreSpec(QWidget* widget, const FontSpec& font) {
    const QVariantList shownFont{font.Name,   font.Charset,   font.Size,  font.Bold,
                                 font.Italic, font.Underline, font.Strike};
    widget->setProperty(kShownFontProperty, shownFont);
    if (auto* c = qobject_cast<QComboBox*>(widget))
        if (QLineEdit* line = c->lineEdit()) line->setProperty(kShownFontProperty, shownFont);
    GuardTyping(widget);
}

// The display text of codes shown in a widget: logical order, the platform's bidi.
QString Shown(const FontSpec& font, const QString& codes, ResolvedFace* faceOut) {
    const ResolvedFace face = ResolveFace(font.Name, font.Charset);
    const QString display = CodesToDisplay(face, codes);
    *faceOut = ResolveFaceForText(font.Name, font.Charset, display);
    return display;
}

}  // namespace

FontSpec ShownFont(const QWidget* widget) {
    FontSpec fontSpec;
    const QVariantList v = widget->property(kShownFontProperty).toList();
    if (v.size() == 7) {
        fontSpec.Name = v[0].toString();
        fontSpec.Charset = v[1].toInt();
        fontSpec.Size = v[2].toDouble();
        fontSpec.Bold = v[3].toBool();
        fontSpec.Italic = v[4].toBool();
        fontSpec.Underline = v[5].toBool();
        fontSpec.Strike = v[6].toBool();
    }
    return fontSpec;
}

void SetShowFont(QWidget* widget, const FontSpec& font) {
    if (widget == nullptr) return;
    const ResolvedFace face = ResolveFace(font.Name, font.Charset);
    widget->setFont(MakeQFont(font, face.family));
    StoreSpec(widget, font);
}

void ShowText(QWidget* widget, const FontSpec& font, const QString& codes) {
    if (widget == nullptr) return;
    ResolvedFace face;
    const QString display = Shown(font, codes, &face);
    widget->setFont(MakeQFont(font, face.family));
    StoreSpec(widget, font);
    if (auto* e = qobject_cast<QLineEdit*>(widget)) {
        e->setText(MarksOnCircle(e) ? WithCircles(font, display, nullptr) : display);
    } else if (auto* t = qobject_cast<QTextEdit*>(widget)) {
        t->setPlainText(display);
    } else if (auto* p = qobject_cast<QPlainTextEdit*>(widget)) {
        p->setPlainText(display);
    } else if (auto* l = qobject_cast<QLabel*>(widget)) {
        l->setText(display);
    } else if (auto* b = qobject_cast<QAbstractButton*>(widget)) {
        b->setText(display);
    } else if (auto* c = qobject_cast<QComboBox*>(widget)) {
        if (c->isEditable()) c->setEditText(display);
    }
}

void ShowText(QListWidgetItem* item, const FontSpec& font, const QString& codes) {
    if (item == nullptr) return;
    ResolvedFace face;
    item->setText(Shown(font, codes, &face));
    item->setFont(MakeQFont(font, face.family));
}

void ShowText(QTableWidgetItem* item, const FontSpec& font, const QString& codes) {
    if (item == nullptr) return;
    ResolvedFace face;
    item->setText(Shown(font, codes, &face));
    item->setFont(MakeQFont(font, face.family));
}

QString ShownCodes(const QWidget* widget) {
    if (widget == nullptr) return {};
    QString shown;
    if (auto* e = qobject_cast<const QLineEdit*>(widget)) {
        shown = e->text();
    } else if (auto* t = qobject_cast<const QTextEdit*>(widget)) {
        shown = t->toPlainText();
    } else if (auto* p = qobject_cast<const QPlainTextEdit*>(widget)) {
        shown = p->toPlainText();
    } else if (auto* l = qobject_cast<const QLabel*>(widget)) {
        shown = l->text();
    } else if (auto* b = qobject_cast<const QAbstractButton*>(widget)) {
        shown = b->text();
    } else if (auto* c = qobject_cast<const QComboBox*>(widget)) {
        shown = c->currentText();
    }
    if (MarksOnCircle(widget)) shown = WithoutCircles(shown, nullptr);
    const FontSpec font = ShownFont(widget);
    return DisplayToCodes(ResolveFace(font.Name, font.Charset), shown);
}

void ShowMarksOnCircle(QWidget* widget) {
    if (widget != nullptr) widget->setProperty(kCircleProperty, true);
}
