#pragma once
// The rich-text box: a QTextEdit that offers the properties of the program's
// rich-text control. It holds codes as the box shows them (each run's bytes in the
// code page of its font and character set, RtfDocument.h) and keeps, per run, the
// font name as it was set and the character set beside the drawn font, so that
// everything set reads back the same: colours exactly (the program hides style
// numbers and mark codes in their low bits), font names, sizes and attributes.
// Text, SelText and SelStart count a paragraph break as CR LF. Copy and paste
// between boxes of the program go through RTF, so nothing of a run is lost.
#include <QTextCharFormat>
#include <QTextEdit>
#include <cstdint>
#include <optional>

struct RtfDocument;

class RichTextBox : public QTextEdit {
    Q_OBJECT
public:
    explicit RichTextBox(QWidget* parent = nullptr);

    QString TextRTF() const;
    void setTextRTF(const QString& rtf);
    QString SelRTF() const;
    void setSelRTF(const QString& rtf);

    // The codes of the whole box; setting replaces everything, in the format at
    // the start of the box.
    QString Text() const;
    void setText(const QString& codes);

    int32_t SelStart() const;
    void setSelStart(int32_t start);
    int32_t SelLength() const;
    void setSelLength(int32_t length);
    QString SelText() const;
    void setSelText(const QString& codes);

    // The selection's attributes; empty (Null) when the selection mixes values.
    // Without a selection they are those at the caret, used for the next typing.
    std::optional<int32_t> SelColor() const;
    void setSelColor(int32_t colour);
    std::optional<QString> SelFontName() const;
    void setSelFontName(const QString& name);
    std::optional<int16_t> SelCharset() const;
    void setSelCharset(int16_t charset);
    std::optional<float> SelFontSize() const;
    void setSelFontSize(float points);
    std::optional<bool> SelBold() const;
    void setSelBold(bool on);
    std::optional<bool> SelItalic() const;
    void setSelItalic(bool on);
    std::optional<bool> SelUnderline() const;
    void setSelUnderline(bool on);
    std::optional<bool> SelStrikeThru() const;
    void setSelStrikeThru(bool on);
    // Raised (positive) or lowered text, in twips.
    std::optional<int32_t> SelCharOffset() const;
    void setSelCharOffset(int32_t twips);
    // 0 left, 1 right, 2 centred.
    std::optional<int16_t> SelAlignment() const;
    void setSelAlignment(int16_t alignment);
    std::optional<bool> SelBullet() const;
    void setSelBullet(bool on);

    // Loads an RTF file (fileType 0; a file that is no RTF is read as text) or a
    // text file (1), Windows-1252. False when the file cannot be read.
    bool LoadFile(const QString& path, int fileType = 0);
    // Saves TextRTF (0) or Text (1) in a new file that replaces the old one.
    bool SaveFile(const QString& path, int fileType = 0);

    // Puts Unicode text (paragraphs parted by line breaks) in place of the
    // selection as pasted text: the codes of the font at the caret, characters
    // without a code left out and named.
    void PasteUnicode(const QString& text);

signals:
    // A typed character as its code in the face at the caret (or 8, 9, 13, 27 for
    // Backspace, Tab, Enter, Escape). A handler may change it, or set it to 0 to
    // consume the key.
    void KeyPress(int16_t& KeyAscii);

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void inputMethodEvent(QInputMethodEvent* e) override;
    QMimeData* createMimeDataFromSelection() const override;
    bool canInsertFromMimeData(const QMimeData* source) const override;
    void insertFromMimeData(const QMimeData* source) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void dragEnterEvent(QDragEnterEvent* e) override;
    void dragMoveEvent(QDragMoveEvent* e) override;
    void dropEvent(QDropEvent* e) override;

private:
    RtfDocument DocumentOf(int from, int to) const;
    void InsertDocument(QTextCursor& c, const RtfDocument& doc);
    int ToDocPos(int32_t boxPos) const;
    int32_t ToBoxPos(int docPos) const;
    void MergeSel(const QTextCharFormat& f);
    QString CodesOf(int from, int to) const;
    void InsertCodes(const QString& codes);
    // Removes the selection, else the code before (or after) the caret.
    void RemoveBesideCaret(bool after);
    bool InSelection(const QPoint& viewportPos) const;
    // Marks typed onto a letter that the font shows only with a further mark; the
    // next key that is no mark refuses them.
    QString pendingMarks_;
    void RefusePendingMarks();

    std::optional<QPoint> dragFrom_;             // a press into the selection that may start a drag
    bool dropping_ = false;                      // another program's text is being dropped
    std::optional<QTextCharFormat> dropFormat_;  // the typing format of an empty box a drop goes into
};
