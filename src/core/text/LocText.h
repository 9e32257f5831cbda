#pragma once
// Localised texts: every text the system shows carries a marker at its end
// ("Fehler§xm1020§"); LocText takes it off. The system carries no translations,
// so every text is shown in German. This module also fills the "~1" placeholders
// of messages, passes the texts of a window through LocText, gives the display
// form of built-in names and holds the names set once at start-up.
#include <QList>
#include <QString>
#include <QVariant>
#include <cstdint>

class QLabel;
class QWidget;

// The text without its marker; a text without a proper marker is returned unchanged.
QString LocText(const QString& text);

// Fills the placeholders "~1", "~2", ... with the items in turn (item 1 fills "~1");
// numbers are written in the German form of the user's locale, whole numbers without
// decimals. Each step works on the result of the one before, so a placeholder that
// an item brings in is filled by a later item. The first form replaces the text
// argument by the result as well; the second serves texts that are not variables.
QString FormatMsg(QString& text, const QList<QVariant>& items);
QString FormatMsg(const QString& text, const QList<QVariant>& items);

// Passes the caption of the window and the texts of all its controls and menu
// entries through LocText, chosen by the first three letters of each control's name.
void LocForm(QWidget* window);

// Kinds of built-in names that data files store in German.
enum BuiltinNameKind : int16_t {
    kBuiltinTutorLevel = 0,  // strictness levels of the tutor
    kBuiltinLearnSys = 1,    // built-in learning and tutor systems
    kBuiltinStyle = 3,       // built-in text styles
    kBuiltinLanguage = 4,    // names of languages
};
// The display form of a built-in name of the given kind; any other name unchanged.
QString LocBuiltinName(const QString& name, int16_t kind);

// Built-in names in their display form, fixed for the whole run.
extern const QString gSortNameRndVar;
extern const QString gSortNameRndFix;
extern const QString gSortNameEdited;
extern const QString gSortNameUserValue;
extern const QString gSortNameUserAge;
extern const QString gSortNameUserLastLearn;
extern const QString gSortNameUserBook;
extern const QString gUserDataTable;
extern const QString gUserDataValueCol;
extern const QString gUserDataAgeCol;
extern const QString gUserDataBookCol;
extern const QString gEditedColName;
extern const QString gStdMark;
extern const QString gPersonalVocName;

// A preset name without the standard mark gStdMark at its end, else unchanged.
QString StripStdMark(const QString& name);

// The program title; withLanguages adds the three subject languages, mode 2 gives
// the genitive form.
QString GetPrgTitle(bool withLanguages, int mode);

// The address of the program's home page.
QString GetPrgWebAddr();

// Tells the user that a date in the short date form could not be read back and
// how to change the date format of the desktop; returns the text shown.
QString ShowDateFormatError();

// Writes two byte counts as kilobytes ("1.953 KB") into two labels and repaints
// them at once (also while the caller's count is still running).
void ShowFolderSizes(int32_t size1, QLabel* label1, int32_t size2, QLabel* label2);
