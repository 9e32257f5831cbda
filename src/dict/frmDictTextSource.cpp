// The dictionary window's search row and text source: the rich-text search field
// that takes a term in the folder's own font, the caret memory of the plain search
// field, the special-character palette (mouse and Ctrl(+Shift)+F1..F12), the look-up
// of a word by double click in the entry boxes and the text source, and the text
// source's commands (paste with or without format, clear).
#include "dict/frmDict.h"

#include "core/settings/ConfigTables.h"
#include "core/settings/ProgramData.h"
#include "core/settings/OptStore.h"
#include "core/settings/UserRec.h"
#include "core/text/LocText.h"
#include "core/text/ValueHelpers.h"
#include "dict/DictOptions.h"
#include "dict/PastedText.h"
#include "dict/SearchTermKey.h"
#include "platform/FormProps.h"
#include "platform/PictureBox.h"
#include "platform/fonts/FontResolver.h"
#include "platform/fonts/LineRoom.h"
#include "platform/fonts/ShownKeys.h"
#include "platform/fonts/TypedCodes.h"
#include "platform/Win1252.h"
#include "platform/richtext/BoxClipboard.h"
#include "platform/richtext/MirroredAlignment.h"
#include "platform/richtext/RichTextBox.h"
#include "render/AnswerCanon.h"
#include "render/RtfBuffer.h"
#include "render/RtfInput.h"
#include "render/RtfToMarkup.h"
#include "render/RtfWriter.h"
#include "training/query/FinalSigmaBox.h"
#include "render/SpecCharBar.h"
#include "render/styles/Styles.h"
#include "training/query/SpecialPalette.h"
#include "vocdb/KeyText.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QMouseEvent>
#include <QPushButton>
#include <QTextDocument>
#include <QTimer>

#include <algorithm>
#include <cmath>

namespace {

// What the text source takes from the clipboard at most; a larger text is refused
// with a message, nothing is pasted.
constexpr qsizetype kClipMaxBytes = 2 * 1024 * 1024;

const char* const kBackLanguages =
    "/althebräisch/alt-hebräisch/bibelhebräisch/bibel-hebräisch/ancient hebrew/old hebrew/biblical hebrew/arabisch/"
    "arabic/hebräisch/modernhebräisch/modern-hebräisch/ivrit/ivrith/hebrew/modern hebrew/ebraico/hebreo/hébraïque/"
    "hébreu/";

// The height of the search field for the font its whole text is selected in: the
// room a line of that font needs (the ink of its letters included, which a glyph
// font draws beyond what it declares) with the box's margins, and never lower than
// the plain field beside it.
int SearchFieldHeight(const RichTextBox& box, int plainHeight) {
    FontSpec font;
    font.Name = box.SelFontName().value_or(QString());
    font.Size = box.SelFontSize().value_or(float(box.font().pointSizeF()));
    font.Bold = box.SelBold().value_or(false);
    font.Italic = box.SelItalic().value_or(false);
    font.Charset = box.SelCharset().value_or(0);
    if (font.Name.isEmpty()) return plainHeight;
    const LineRoom room = FontLineRoom(font);
    const int line = int(std::ceil(room.ascent)) + int(std::ceil(room.descent));
    const int margins = 2 * int(std::ceil(box.document()->documentMargin())) + 2 * box.frameWidth();
    return std::max(plainHeight, line + margins);
}

// A key pressed in a search field makes it the field searched; a modifier alone
// or the Tab that leaves the field does not.
bool ChoosesField(int key) {
    return key != Qt::Key_Shift && key != Qt::Key_Control && key != Qt::Key_Alt && key != Qt::Key_Meta &&
           key != Qt::Key_AltGr && key != Qt::Key_Tab && key != Qt::Key_Backtab;
}

// Routes the events of the search row, the palette and the text boxes to the window.
class DictEvents : public QObject {
public:
    explicit DictEvents(frmDict& w) : QObject(&w), w_(w) {}

protected:
    bool eventFilter(QObject* watched, QEvent* e) override {
        if (watched == w_.picSpecialChar && e->type() == QEvent::MouseButtonPress) {
            auto* me = static_cast<QMouseEvent*>(e);
            const double x =
                me->position().x() * w_.picSpecialChar->ScaleWidth() / std::max(1, w_.picSpecialChar->width());
            w_.picSpecialChar_MouseDown(1, (me->modifiers() & Qt::ShiftModifier) ? 1 : 0, x, 0);
            return true;
        }
        // The line edit's focus goes to the combo box, which hands keys and focus
        // changes on to the line edit directly: a user's keys are seen at the combo
        // box, a mouse click at the line edit.
        if (watched == w_.cboSearch->lineEdit() || watched == w_.cboSearch) return SearchLineEvent(e);
        if (watched == w_.rtfSearch || watched == w_.rtfSearch->viewport()) return RtfSearchEvent(e);
        for (int i = 1; i <= 3; ++i)
            if (w_.rtfText[i] && watched == w_.rtfText[i]->viewport()) TextBoxEvent(i, e);
        return false;
    }

private:
    bool SearchLineEvent(QEvent* e) {
        switch (e->type()) {
            case QEvent::KeyPress: {
                auto* ke = static_cast<QKeyEvent*>(e);
                w_.SearchSelSave();
                if (w_.SpecialCharKey(ke->key(), ke->modifiers())) return true;
                // Any key in the field makes it the field searched; a typed character
                // starts a term of its own, so the other field is emptied.
                if (ChoosesField(ke->key())) w_.SearchInRtf = false;
                if (!ke->text().isEmpty() && ke->text().at(0).isPrint()) w_.rtfSearch->setText(QStringLiteral(" "));
                return false;
            }
            case QEvent::KeyRelease:
            case QEvent::MouseButtonRelease:
                // The field has set its selection by now; a later look could come after a
                // focus change has cleared it.
                w_.SearchSelSave();
                return false;
            case QEvent::MouseButtonDblClick:
                QTimer::singleShot(0, &w_, [w = &w_] { w->SearchSelSave(); });
                return false;
            case QEvent::FocusIn:
                w_.RtfSearchActive = false;
                if (!w_.FocusBySelf && static_cast<QFocusEvent*>(e)->reason() != Qt::MouseFocusReason)
                    w_.cboSearch->lineEdit()->selectAll();
                w_.SearchSelSave();
                return false;
            default: return false;
        }
    }

    bool RtfSearchEvent(QEvent* e) {
        switch (e->type()) {
            case QEvent::MouseButtonPress: w_.RtfSearchActive = true; return false;
            case QEvent::FocusIn:
                w_.RtfSearchActive = true;
                if (!w_.FocusBySelf) w_.rtfSearch->selectAll();
                return false;
            case QEvent::KeyPress: {
                auto* ke = static_cast<QKeyEvent*>(e);
                if (w_.RtfSearchKeyBusy) return false;
                if (ChoosesField(ke->key())) w_.SearchInRtf = true;
                return w_.SpecialCharKey(ke->key(), ke->modifiers()) || w_.RtfSearchEditKey(ke);
            }
            default: return false;
        }
    }

    void TextBoxEvent(int index, QEvent* e) {
        switch (e->type()) {
            case QEvent::MouseButtonPress: w_.TextDblClick = false; break;
            case QEvent::MouseButtonDblClick: w_.TextDblClick = true; break;
            case QEvent::MouseButtonRelease:
                // After the box has made its selection.
                QTimer::singleShot(0, &w_, [w = &w_, index] { w->rtfText_MouseUp(index); });
                break;
            default: break;
        }
    }

    frmDict& w_;
};

QPushButton* SmallButton(QWidget* parent, const char* name, const QString& text) {
    auto* b = new QPushButton(LocText(text), parent);
    b->setObjectName(name);
    return b;
}

}  // namespace

void frmDict::TextSourceSetup() {
    rtfSearch = new RichTextBox(this);
    rtfSearch->setObjectName("rtfSearch");
    rtfSearch->setLineWrapMode(QTextEdit::NoWrap);
    rtfSearch->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    rtfSearch->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    rtfSearch->hide();
    picSpecialChar = new PictureBox(this);
    picSpecialChar->setObjectName("picSpecialChar");
    picSpecialChar->hide();

    QWidget* pageOpt = chkCapitals->parentWidget();
    chkAbbrev = new QCheckBox(LocText(QStringLiteral("Ab&kürzungen")), pageOpt);
    chkAbbrev->setObjectName("chkAbbrev");
    chkTextSource = new QCheckBox(LocText(QStringLiteral("Text&quelle")), pageOpt);
    chkTextSource->setObjectName("chkTextSource");

    rtfAbbrev = new RichTextBox(this);
    rtfAbbrev->setObjectName("rtfAbbrev");
    rtfAbbrev->setReadOnly(true);
    rtfAbbrev->hide();
    lblTextSource = new QLabel(LocText(QStringLiteral("Te&xtquelle:")), this);
    lblTextSource->setObjectName("lblTextSource");
    cmdTextClear = SmallButton(this, "cmdTextClear", QStringLiteral("Löschen"));
    cmdClipText = SmallButton(this, "cmdClipText", QStringLiteral("Einfügen"));
    cmdClipRTF = SmallButton(this, "cmdClipRTF", QStringLiteral("mit Format"));
    rtfText[3] = new RichTextBox(this);
    rtfText[3]->setObjectName("rtfText3");
    // The text source only takes what is pasted through its buttons, so that mark
    // codes from outside never reach it.
    rtfText[3]->setReadOnly(true);
    rtfText[3]->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    lblTextSource->setBuddy(rtfText[3]);
    for (QWidget* wdg :
         {static_cast<QWidget*>(lblTextSource), static_cast<QWidget*>(cmdTextClear), static_cast<QWidget*>(cmdClipText),
          static_cast<QWidget*>(cmdClipRTF), static_cast<QWidget*>(rtfText[3])})
        wdg->hide();

    MediaSetup();
    auto* events = new DictEvents(*this);
    events->setObjectName(QStringLiteral("dictEvents"));
    picSpecialChar->installEventFilter(events);
    cboSearch->installEventFilter(events);
    cboSearch->lineEdit()->installEventFilter(events);
    rtfSearch->installEventFilter(events);
    rtfSearch->viewport()->installEventFilter(events);
    for (int i = 1; i <= 3; ++i) rtfText[i]->viewport()->installEventFilter(events);

    connect(cboSearch->lineEdit(), &QLineEdit::textEdited, this, [this] { SearchSelSave(); });
    connect(cboSearch, &QComboBox::activated, this, [this] {
        // A history item chosen: searched with the plain field's text.
        RtfSearchActive = false;
        SearchSelSave();
        SearchInRtf = false;
        cmdSearch_Click();
    });
    connect(rtfSearch, &RichTextBox::KeyPress, this, [this](int16_t& key) { rtfSearch_KeyPress(key); });
    connect(cmdTextClear, &QPushButton::clicked, this, [this] { cmdTextClear_Click(); });
    connect(cmdClipText, &QPushButton::clicked, this, [this] { cmdClipText_Click(); });
    connect(cmdClipRTF, &QPushButton::clicked, this, [this] { cmdClipRTF_Click(); });
    connect(chkAbbrev, &QCheckBox::toggled, this, [this] { UpdatePanels(); });
    connect(chkTextSource, &QCheckBox::toggled, this, [this](bool on) {
        if (on && !FolderLoading) TextSourceInit();
        UpdatePanels();
    });
    connect(chkRtfSearch, &QCheckBox::toggled, this, [this] {
        ShowSearchFields();
        SpecialCharsDraw();
        UpdatePanels();
    });
}

bool frmDict::RtfSearchOn() const { return chkRtfSearch && chkRtfSearch->isChecked(); }

void frmDict::SearchSelSave() {
    QLineEdit* e = cboSearch->lineEdit();
    if (e->hasSelectedText()) {
        SearchSelStart = int32_t(e->selectionStart());
        SearchSelLength = int32_t(e->selectedText().size());
    } else {
        SearchSelStart = int32_t(e->cursorPosition());
        SearchSelLength = 0;
    }
}

void frmDict::Style1Set() {
    // The search box is drawn in style 1 of the program's table, set for the
    // dictionary's font while the box is written.
    StyleTable& styles = styles_;
    if (styles.Styles.size() < 2) styles.Grow(1);
    if (Style1Depth++ > 0) return;
    Style1Saved = styles.Styles[1];
    BackStyleSaved = styles.Back;
    StyleRec& s = styles.Styles[1];
    s.FontName = cboFontName->currentText();
    // Hebrew in a glyph font is set larger: its points are small.
    s.Size = GlyphFontScript(s.FontName) == GlyphScript::Hebrew ? 14 : 10;
    s.Color = 0;
    s.Bold = s.Italic = s.Underline = s.StrikeThrough = s.SuperScript = s.SubScript = s.Hidden = false;
    s.Backwards = QString::fromUtf8(kBackLanguages).contains("/" + cboFolder->currentText().toLower() + "/");
    styles.Back = styles.Back || s.Backwards;
}

void frmDict::Style1Restore() {
    if (Style1Depth == 0 || --Style1Depth > 0) return;
    StyleTable& styles = styles_;
    styles.Styles[1] = Style1Saved;
    styles.Back = BackStyleSaved;
}

bool frmDict::RtfSearchEditKey(QKeyEvent* e) {
    const int key = e->key();
    if (RtfSearchKeyBusy ||
        (key != Qt::Key_Home && key != Qt::Key_End && key != Qt::Key_Backspace && key != Qt::Key_Delete))
        return false;
    // The blank that gave a new term the search font is no part of the term: once a
    // letter stands beside it, it goes, so that Home and End reach the term's own ends.
    const QString text = rtfSearch->Text();
    if (text.size() > 1 && text[0] == QLatin1Char(' ')) {
        const int32_t start = rtfSearch->SelStart(), length = rtfSearch->SelLength();
        rtfSearch->setSelStart(0);
        rtfSearch->setSelLength(1);
        rtfSearch->setSelText(QString());
        const int32_t from = std::max(start - 1, 0);
        rtfSearch->setSelStart(from);
        rtfSearch->setSelLength(std::max(start + length - 1 - from, 0));
    }
    // The field's text is read right to left only while its style is lent to style 1.
    RtfSearchKeyBusy = true;
    Style1Set();
    QCoreApplication::sendEvent(rtfSearch, e);
    Style1Restore();
    RtfSearchKeyBusy = false;
    return true;
}

void frmDict::FolderLanguageSet() {
    FolderLangIndex = 0;
    const QString key = "/" + CurLangFolder.toLower() + "/";
    if (CurLangFolder.isEmpty()) return;
    for (int32_t i = 1; i <= Program().Tables.Langs.Count && size_t(i) < Program().Tables.Langs.Rows.size(); ++i)
        if (Program().Tables.Langs.Rows[size_t(i)].Names.contains(key)) {
            FolderLangIndex = i;
            return;
        }
}

void frmDict::SpecialCharsDraw() {
    FolderLanguageSet();
    SpecCharLang[1] = SpecCharLang[2] = 0;
    SpecCharWidth = 0;
    SetTag(picSpecialChar, QString());
    const LangInfoRec* lang = FolderLangIndex > 0 ? &Program().Tables.Langs.Rows[size_t(FolderLangIndex)] : nullptr;
    if (!lang || lang->SpecialChars.isEmpty()) {
        picSpecialChar->hide();
        return;
    }
    picSpecialChar->show();
    // The language's characters are codes of its code page: drawn in Arial with
    // the language's character set (style 0 stands for Arial).
    int32_t width = 0;
    DrawSpecChars(*picSpecialChar, lang->SpecialChars, QString(), 0, 0, lang->Charset, 0, width, styles_);
    SpecCharWidth = width;
    SpecCharLang[1] = FolderLangIndex;
    picSpecialChar->setVisible(width > 0);
}

void frmDict::ShowSearchFields() {
    // The field in the folder's font stands left of the plain field, the two
    // sharing the row.
    const bool on = RtfSearchOn();
    if (on && rtfSearch->isHidden()) RtfSearchSetStyle();
    rtfSearch->setVisible(on);
    if (on && FolderLangIndex > 0)
        lblSearch->setText(FormatMsg(LocText(QStringLiteral("S&uchbegriff ~1 / ~2:")),
                                     {cboFolder->currentText(), QStringLiteral("Deutsch")}));
    else lblSearch->setText(LocText(QStringLiteral("S&uchbegriff:")));
}

void frmDict::RtfSearchSetStyle() {
    // The box keeps a formatted character, so what is typed takes the search font.
    if (rtfSearch->Text().isEmpty()) rtfSearch->setText(QStringLiteral(" "));
    const int32_t start = rtfSearch->SelStart(), length = rtfSearch->SelLength();
    rtfSearch->setSelStart(0);
    rtfSearch->setSelLength(int32_t(rtfSearch->Text().size()));
    Style1Set();
    SetMirroredAlignment(rtfSearch, styles_.Styles[1].Backwards);  // right-to-left terms stand at the right
    int16_t code = 0;
    SetRtfSelStyle(*rtfSearch, 1, code, 1, 0, styles_);
    // A larger font (Hebrew is set at 14 points) needs a taller field than the plain one.
    rtfSearch->setFixedHeight(SearchFieldHeight(*rtfSearch, cboSearch->sizeHint().height()));
    Style1Restore();
    rtfSearch->setSelStart(start);
    rtfSearch->setSelLength(length);
}

void frmDict::rtfSearch_KeyPress(int16_t& keyAscii) {
    cboSearch->setEditText(QString());
    SearchInRtf = true;
    if (keyAscii == 13) {
        keyAscii = 0;
        cmdSearch_Click();
        return;
    }
    if (keyAscii >= 32) RtfSearchFinalSigmas(Chr(keyAscii & 255));
    const QString old = rtfSearch->Text();
    if (keyAscii >= 32 && (old.trimmed().isEmpty() || rtfSearch->SelLength() >= int32_t(old.size()))) {
        // Typing over the whole field: a new term, typed behind a blank in the
        // search font so that it takes that font.
        rtfSearch->setText(QString());
        RtfSearchSetStyle();
        rtfSearch->setSelStart(1);
        rtfSearch->setSelLength(0);
    }
    Style1Set();
    bool refuse = false;
    int32_t style = 1;
    TypeRtfChar(*rtfSearch, keyAscii, refuse, style, 1, 0, nullptr, 0, styles_, file_.Opts());
    Style1Restore();
}

void frmDict::RtfSearchFinalSigmas(QChar key) {
    const int32_t caret = rtfSearch->SelStart();
    if (!key.isNull() && (rtfSearch->SelLength() != 0 || caret < 2)) return;
    // Every code of the field is in its one font.
    const QString font = cboFontName->currentText();
    const int16_t charset =
        FolderLangIndex > 0 ? Program().Tables.Langs.Rows[size_t(FolderLangIndex)].Charset : int16_t(0);
    QString text = rtfSearch->Text();
    if (!key.isNull()) text = text.left(caret) + key;
    std::vector<TypedCode> codes;
    codes.reserve(size_t(text.size()));
    for (const QChar c : text) codes.push_back({c, font, charset});
    for (const int32_t pos : WordEndSigmas(codes))
        if (key.isNull() || pos == caret - 1) WriteFinalSigma(*rtfSearch, codes[size_t(pos)], pos);
}

QString frmDict::SearchTermFromRtf(QString* shown) {
    Style1Set();
    RtfBuf typed;
    ReadRTF(typed, rtfSearch->TextRTF());
    const QString markup =
        "<ent>\r\n <wrd>\r\n  <lin>" + RtfBufToVocText(typed, styles_, false) + "</lin>\r\n </wrd>\r\n</ent>";
    int16_t charset = FolderLangIndex > 0 ? Program().Tables.Langs.Rows[size_t(FolderLangIndex)].Charset : 0,
            restart = 0;
    // The blank that keeps the field's format is no part of the term.
    const QString key = MakeKeyText(markup, 1, charset, restart).trimmed();
    // What the field shows, for the files whose keys are glyph-font codes.
    if (shown) *shown = ShownHalfText(styles_, markup, false, FontSpec{}).simplified();
    Style1Restore();
    return key;
}

bool frmDict::SpecialCharKey(int key, Qt::KeyboardModifiers mods) {
    int16_t shift = 0;
    const int32_t cell = SpecCharKeyCell(key, mods, shift);
    if (cell == 0) return false;
    if (picSpecialChar->isHidden() || SpecCharWidth <= 0) return true;
    int32_t index = 0;
    const QString picked = SpecCharShown(*picSpecialChar, cell, &index);
    InsertSpecChar(picked, index, shift);
    return true;
}

void frmDict::picSpecialChar_MouseDown(int button, int shift, double x, double y) {
    Q_UNUSED(button);
    Q_UNUSED(y);
    if (picSpecialChar->isHidden() || SpecCharWidth <= 0) return;
    int32_t cell = 0;
    const QString picked = SpecCharAt(*picSpecialChar, x, &cell);
    InsertSpecChar(picked, cell, int16_t(shift));
}

void frmDict::InsertSpecChar(const QString& picked, int32_t cell, int16_t shift) {
    if (cell <= 0) return;  // nothing, or an arrow that turned the bar's page
    const int32_t count1 =
        SpecCharLang[1] > 0 ? int32_t(Program().Tables.Langs.Rows[size_t(SpecCharLang[1])].SpecialChars.size()) : 0;
    const int32_t lang = cell > count1 ? SpecCharLang[2] : SpecCharLang[1];
    const int16_t code = lang > 0 ? Program().Tables.Langs.Rows[size_t(lang)].Charset : 0;
    const QString ch = PaletteCharFor(picked, int16_t(shift), code);
    if (!isVisible()) return;
    if (rtfSearch->isEnabled() && rtfSearch->isVisible() && RtfSearchActive && RtfSearchOn()) {
        Style1Set();
        const StyleRec& style1 = styles_.Styles[1];
        QString mark = PaletteMarkup(style1.Shortcut, code, ch);
        const QString font = cboFontName->currentText();
        if (code != 0 && IsLegacyGlyphFont(font)) {
            // A field in a glyph font holds that font's codes: the palette's letter
            // (a code of the language's code page) goes in as the codes the font
            // shows it by.
            const QString letter = CodesToUnicode(ch, code);
            const QString glyph = letter.size() == 1 ? CodesForTypedChar(FontSpec{font, 0}, letter[0]) : QString();
            if (!glyph.isEmpty()) mark = PaletteMarkup(style1.Shortcut, 0, glyph);
        }
        QString sep;
        const int32_t at = rtfSearch->SelStart();
        rtfSearch->setSelRTF(MarkupToRtf(mark, 1, 0, false, 0, false, sep, styles_));
        // A right-to-left field is typed right to left: as after a typed key, the
        // caret stays in front of the new letter, so the next one goes before it.
        if (style1.Backwards) {
            rtfSearch->setSelStart(at);
            rtfSearch->setSelLength(0);
        }
        Style1Restore();
        FocusBySelf = true;
        rtfSearch->setFocus();
        QCoreApplication::processEvents();
        FocusBySelf = false;
        SearchInRtf = true;
        return;
    }
    if (!cboSearch->isVisible() || !cboSearch->isEnabled()) return;
    const QString text = cboSearch->currentText();
    const int32_t start = std::min<int32_t>(SearchSelStart, int32_t(text.size()));
    cboSearch->setEditText(text.left(start) + ch + text.mid(start + SearchSelLength));
    FocusBySelf = true;
    cboSearch->setFocus();
    QCoreApplication::processEvents();
    FocusBySelf = false;
    cboSearch->lineEdit()->setCursorPosition(start + int(ch.size()));
    SearchSelSave();
}

void frmDict::SetRtfSearchWord(const QString& word, int16_t charset) {
    if (charset == 0) {
        rtfSearch->setText(word);
        return;
    }
    // Letters of a code page stand in the field as a run of that character set, so
    // the field shows them as they stood in the box they came from.
    rtfSearch->clear();
    rtfSearch->setSelFontName(QStringLiteral("Arial"));
    rtfSearch->setSelCharset(charset);
    rtfSearch->setSelText(word);
}

bool frmDict::LookUpWordFrom(int index, const QString& word, int16_t charset) {
    user_.DictLookups = CapCount(user_.DictLookups + 1);
    // The plain field holds letters: a word of a code page goes in as its letters.
    const QString letters = CodesToUnicode(word, charset);
    if (rtfSearch->isHidden() || !RtfSearchOn()) {
        SetSearchField(letters);
        // Already a blank after the first word of a run: nothing to redo.
        if (rtfSearch->toPlainText() != QLatin1String(" ")) rtfSearch->setText(QStringLiteral(" "));
        SearchInRtf = false;
    } else if (rtfText[2]->isHidden() || index == 3) {
        // Both fields hold the word, so both halves of a file are searched. A word of
        // the text source may be of either language, also while a two-sided entry
        // is shown; it is searched as it stands, by the plain field, since the
        // folder's font would read a word of another script as other letters.
        SetRtfSearchWord(word, charset);
        SetSearchField(letters);
        if (index == 3) SearchInRtf = false;
    } else if (index == 1) {
        SetRtfSearchWord(word, charset);
        SetSearchField(QString());
        SearchInRtf = true;
    } else {
        SetSearchField(letters);
        rtfSearch->setText(QStringLiteral(" "));
        SearchInRtf = false;
    }
    cmdSearch_Click();
    return CurrentResultRow() >= 0;
}

void frmDict::rtfText_MouseUp(int index) {
    RichTextBox* box = rtfText[index];
    if (!box) return;
    LookupWord = box->SelText();
    LookupWord.replace(QLatin1String("\r\n"), QLatin1String(" "));
    LookupWord = LookupWord.trimmed();
    if (!LookupWord.isEmpty() && TextDblClick) {
        const int32_t selStart = rtfText[3]->SelStart(), selLength = rtfText[3]->SelLength();
        // The character set of the word's run: a Greek or Hebrew word of a pasted
        // text holds codes of its own code page.
        const int16_t charset = box->SelCharset().value_or(0);
        if (LookUpWordFrom(index, LookupWord, charset) && index == 3) {
            rtfText[3]->setSelStart(selStart);
            rtfText[3]->setSelLength(selLength);
            rtfText[3]->setSelColor(FoundColor);
        }
    } else if ((index == 1 || index == 2) && box->SelLength() == 0 && cboMedPlay->currentIndex() >= 0 &&
               cboMedPlay->currentIndex() <= 2) {
        // A plain click in an entry box plays the media mark under the caret.
        const int item = MediaItemAtCaret(index);
        if (item > 0) PlayVocSound(index, item);
    }
    TextDblClick = false;
}

bool frmDict::CharIsSep(QChar c) const {
    static const QString kSigns = QString::fromUtf8(":;<=>?@[\\]^_`{|}~·");
    if (c == QLatin1Char('-')) return false;
    if (!HasCode1252(c)) return false;
    const int code = Asc(c);
    if (code < 48) return true;
    if (kSigns.contains(c)) return true;
    if (code >= 128 && code <= 191) {
        const bool western = FolderLangIndex <= 0 || Program().Tables.Langs.Rows[size_t(FolderLangIndex)].Charset == 0;
        return !RtfSearchOn() || western;
    }
    return false;
}

QStringList frmDict::TextSourceWords() const {
    QStringList words;
    QString word;
    for (const QChar c : rtfText[3]->Text()) {
        if (CharIsSep(c)) {
            if (!word.isEmpty()) words << word;
            word.clear();
        } else {
            word += c;
        }
    }
    if (!word.isEmpty()) words << word;
    return words;
}

void frmDict::TextSourceInit() {
    RichTextBox* box = rtfText[3];
    box->clear();
    box->setSelStart(0);
    TextSourceFontSet();
    box->setSelCharset(0);
    const QStringList parts = {
        LocText(QStringLiteral("In dieses Textfeld können Sie einen fremdsprachigen oder deutschen Text einfügen,")),
        LocText(QStringLiteral("den Sie vorher z.B. aus einem Textdokument oder aus dem Internet in die Zwischenablage "
                               "kopiert haben (Menü 'Bearbeiten / Kopieren').")),
        LocText(QStringLiteral("Anschließend können Sie per Doppelklick Wörter dieses Textes aus dem Wörterbuch "
                               "heraussuchen, um unbekannte Vokabeln nachzuschlagen oder in Ihre Vokabeldatei zu "
                               "übernehmen.")),
        LocText(QStringLiteral("Verwenden Sie die Option 'Textquelle' im Register 'Optionen', um das Feld ein- und "
                               "auszublenden."))};
    box->setSelText(parts.join(QLatin1Char(' ')));
    box->setSelStart(0);
}

void frmDict::TextSourceFontSet() {
    RichTextBox* box = rtfText[3];
    box->setSelFontName(QStringLiteral("Times New Roman"));
    box->setSelFontSize(float(std::max(cboRTFFontSize->currentText().toInt(), 6)));
    box->setSelBold(false);
    box->setSelItalic(false);
    box->setSelUnderline(false);
    box->setSelStrikeThru(false);
    box->setSelBullet(false);
    // Plain black: text pasted behind a word found green would come in green, every
    // word of it looking found already.
    box->setSelColor(0);
}

void frmDict::cmdTextClear_Click() {
    rtfText[3]->clear();
    TextSourceFontSet();
    rtfText[3]->setFocus();
}

void frmDict::cmdClipText_Click() {
    // Plain text in any character set, else the text of RTF or HTML.
    const QString text = OfferedUnicode(QGuiApplication::clipboard()->mimeData());
    if (text.size() > kClipMaxBytes) {
        lblMsg->setText(LocText(QStringLiteral("Der Text in der Zwischenablage ist zu groß für die Textquelle.")));
        return;
    }
    TextSourceFontSet();
    // The box holds codes: Greek, Hebrew and other letters Western lacks go in as
    // codes of their own code page, each stretch in its character set.
    const int16_t folderCharset =
        FolderLangIndex > 0 ? Program().Tables.Langs.Rows[size_t(FolderLangIndex)].Charset : 0;
    RichTextBox* box = rtfText[3];
    QString leftOut;
    for (const PastedRun& run : PastedTextRuns(text, folderCharset, &leftOut)) {
        box->setSelCharset(run.Charset);
        box->setSelText(run.Codes);
    }
    // What no code page holds (a breathing, an accent of the old Greek script) is named.
    RefuseCharacters(leftOut);
}

void frmDict::cmdClipRTF_Click() {
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    // The program's own RTF first (a copy from one of its boxes), then another's.
    QString rtf = ClipboardRtf(data);
    if (rtf.isEmpty() && data && data->hasFormat(QStringLiteral("text/richtext")))
        rtf = DecodeCp1252(data->data(QStringLiteral("text/richtext")));
    if (rtf.isEmpty()) {
        // No formatted text on the clipboard: the plain text serves.
        cmdClipText_Click();
        return;
    }
    if (rtf.size() > kClipMaxBytes) {
        lblMsg->setText(LocText(QStringLiteral("Der Text in der Zwischenablage ist zu groß für die Textquelle.")));
        return;
    }
    RichTextBox* box = rtfText[3];
    TextSourceFontSet();
    const int32_t start = box->SelStart();
    const int32_t before = int32_t(box->Text().size()) - box->SelLength();
    box->setSelRTF(rtf);
    // Colours of a pasted text could carry the program's style numbers and mark
    // codes in their low bits: the pasted part is set to plain black.
    const int32_t inserted = int32_t(box->Text().size()) - before;
    if (inserted > 0) {
        box->setSelStart(start);
        box->setSelLength(inserted);
        box->setSelColor(0);
        box->setSelStart(start + inserted);
    }
}
