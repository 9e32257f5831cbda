#pragma once
// The page "D&atei" that the card and the list print windows share: the list of
// the saved settings of one kind (1 cards ".prc", 2 lists ".prl") with loading,
// deleting and choosing the standard, and the name and description boxes with
// saving. The window supplies how a named setting is loaded and how its current
// settings are written.
#include "print/PresetFiles.h"

#include <QObject>
#include <QString>
#include <cstdint>
#include <functional>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QWidget;
struct OptTable;
struct UserRec;

class PresetPage : public QObject {
public:
    struct Texts {
        QString Available;  // the list's caption
        QString Load;       // the load button
        QString SaveTitle;  // the caption above the name box
    };
    // Makes the controls on page, which is width pixels wide; the list is
    // listHeight pixels high, its buttons beside it or below it. The personal
    // settings are the user's; the user's options name the standard one.
    PresetPage(QWidget* page, const UserRec& user, OptTable& userOpts, int16_t kind, const Texts& texts, int width,
               int listHeight, bool buttonsBelow);

    QListWidget* List = nullptr;
    QPushButton *CmdLoad = nullptr, *CmdStandardSet = nullptr, *CmdSave = nullptr;
    QLineEdit *TxtName = nullptr, *TxtDescription = nullptr;

    // Loads a named setting; true when it was not loaded.
    std::function<bool(const QString& name)> Load;
    // Writes the window's settings to a file path; throws on failure.
    std::function<void(const QString& fsPath)> Write;

    // Hands the controls to the window's own names for them.
    void Expose(QListWidget*& list, QPushButton*& load, QPushButton*& standardSet, QPushButton*& save, QLineEdit*& name,
                QLineEdit*& description) const;
    // Refills the list of saved settings.
    void Fill();
    void ListClick();
    void StandardSetClick();
    void SaveClick();
    // Loads the standard setting of the option key (of the user's options): false
    // when it was loaded; when it could not be, the option is emptied and the result
    // is true.
    bool LoadStandardFile(int32_t optKey);
    // The message for a reading outcome; true when the setting was not taken.
    // An old format counts as not taken only when oldFormatFails is set.
    static bool ReportLoad(PresetLoad r, const QString& path, const QString& problem, const QString& routine,
                           bool oldFormatFails);

    // Asks whether the settings go back to the standard values (the question, then
    // the tip on saving own settings); true for Yes.
    static bool AskReset(const QString& question);

private:
    QString Ext() const;
    const UserRec& user_;
    OptTable& userOpts_;
    int16_t kind_;
};
