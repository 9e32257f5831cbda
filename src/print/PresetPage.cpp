#include "print/PresetPage.h"

#include "core/settings/OptTable.h"
#include "core/text/LocText.h"
#include "core/window/ErrorReport.h"
#include "platform/Dialogs.h"
#include "platform/FsPath.h"
#include "platform/KeyDown.h"
#include "print/PrcFile.h"
#include "print/PrintUi.h"
#include "render/presets/PresetLists.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <algorithm>
#include <stdexcept>

namespace {
const QString kStdMark = QString(QChar(160)) + QStringLiteral("(Standard)");
}

PresetPage::PresetPage(QWidget* page, const UserRec& user, OptTable& userOpts, int16_t kind, const Texts& texts,
                       int width, int listHeight, bool buttonsBelow)
    : QObject(page), user_(user), userOpts_(userOpts), kind_(kind) {
    const QString tag = kind == 1 ? QStringLiteral("Prc") : QStringLiteral("Prl");
    auto name = [&tag](const char* head) { return (QString::fromLatin1(head) + tag).toLatin1(); };
    // The load buttons stand beside the list, or below it when the page has the room.
    // As wide as the longest caption needs ("Standard festlegen").
    const int buttonW = std::max(110, QPushButton(LocText(QStringLiteral("Standard festlegen"))).sizeHint().width());
    const int listW = buttonsBelow ? width - 16 : width - 16 - buttonW - 8;
    QLabel* available = MakeLabel(page, "lblAvailable", texts.Available, 8, 6, width - 16);
    List = new QListWidget(page);
    List->setObjectName(QStringLiteral("lst") + tag);
    List->setGeometry(8, 28, listW, listHeight);
    available->setBuddy(List);
    const int half = (width - 24) / 2;
    const int loadX = buttonsBelow ? 8 : width - 8 - buttonW, setX = buttonsBelow ? 16 + half : loadX;
    const int loadY = buttonsBelow ? 28 + listHeight + 6 : 28, setY = buttonsBelow ? loadY : 60;
    const int loadW = buttonsBelow ? half : buttonW;
    CmdLoad = MakeButton(page, name("cmdLoad").constData(), texts.Load, loadX, loadY, loadW);
    CmdStandardSet =
        MakeButton(page, "cmdStandardSet", LocText(QStringLiteral("Standard festlegen")), setX, setY, loadW);
    CmdStandardSet->setToolTip(
        LocText(QStringLiteral("Legt die zuletzt angeklickte Datei als Standardeinstellung fest")));
    CmdStandardSet->hide();
    int y = (buttonsBelow ? loadY + 26 : 28 + listHeight) + 8;
    QLabel* saveTitle = MakeLabel(page, name("lbl").append("File").constData(), texts.SaveTitle, 8, y, width - 16, 34);
    saveTitle->setWordWrap(true);
    saveTitle->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
    y += 36;
    QLabel* nameTitle =
        MakeLabel(page, name("lbl").append("FileName").constData(),
                  LocText(QStringLiteral("&Name und Beschreibung der Einstellungen:")), 8, y, width - 16);
    y += 22;
    TxtName = MakeBox(page, name("txt").append("File").constData(), QString(), 8, y, width - 16 - buttonW - 8);
    nameTitle->setBuddy(TxtName);
    CmdSave = MakeButton(page, name("cmdSave").constData(), LocText(QStringLiteral("S&peichern")), width - 8 - buttonW,
                         y - 2, buttonW);
    y += 28;
    TxtDescription = MakeBox(page, "txtFileDescription", QString(), 8, y, width - 16);
    TxtDescription->setToolTip(
        LocText(QStringLiteral("Geben Sie hier eine kurze Zusammenfassung der aktuellen Einstellungen ein")));
    SelectAllOnFocus(TxtName);

    connect(CmdLoad, &QPushButton::clicked, this, [this] {
        if (Load) Load(TxtName->text());
    });
    connect(CmdStandardSet, &QPushButton::clicked, this, [this] { StandardSetClick(); });
    connect(CmdSave, &QPushButton::clicked, this, [this] { SaveClick(); });
    connect(List, &QListWidget::itemClicked, this, [this] { ListClick(); });
    connect(List, &QListWidget::itemDoubleClicked, this, [this] {
        ListClick();
        if (Load) Load(TxtName->text());
    });
    OnKeyDown(List, [this](int16_t& code, int16_t shift) {
        if (code != vbKeyDelete || shift != 0 || !List->currentItem()) return;
        const QString base = PresetBaseName(List->currentItem()->text(), Ext());
        TxtName->setText(base);
        FileListKillElement(user_, userOpts_, kind_, base, List, CmdStandardSet);
        code = 0;
    });
    // A double quote would end the description in the file: it becomes an apostrophe.
    connect(TxtDescription, &QLineEdit::textEdited, this, [this](const QString& t) {
        if (!t.contains('"')) return;
        const int pos = TxtDescription->cursorPosition();
        TxtDescription->setText(QString(t).replace('"', '\''));
        TxtDescription->setCursorPosition(pos);
    });
    // Characters that cannot stand in a file name are refused as they are typed.
    connect(TxtName, &QLineEdit::textEdited, this, [this](const QString& t) {
        QString clean = t;
        for (QChar c : QStringLiteral("\"?\\/:*<>|")) clean.remove(c);
        if (clean == t) return;
        const int pos = TxtName->cursorPosition() - int(t.size() - clean.size());
        TxtName->setText(clean);
        TxtName->setCursorPosition(std::max(0, pos));
    });
}

QString PresetPage::Ext() const { return kind_ == 1 ? QStringLiteral(".prc") : QStringLiteral(".prl"); }

void PresetPage::Expose(QListWidget*& list, QPushButton*& load, QPushButton*& standardSet, QPushButton*& save,
                        QLineEdit*& name, QLineEdit*& description) const {
    list = List;
    load = CmdLoad;
    standardSet = CmdStandardSet;
    save = CmdSave;
    name = TxtName;
    description = TxtDescription;
}

void PresetPage::Fill() { FillPresetList(user_, userOpts_, kind_, List, CmdStandardSet); }

void PresetPage::ListClick() {
    QListWidgetItem* item = List->currentItem();
    CmdStandardSet->setVisible(item != nullptr);
    if (!item) return;
    const QString base = PresetBaseName(item->text(), Ext());
    TxtName->setText(base);
    const QString path = PresetReadPath(user_, kind_, base);
    TxtDescription->setText(path.isEmpty() ? QString() : ReadPresetDescription(ToFsPath(path)));
}

void PresetPage::StandardSetClick() {
    QListWidgetItem* item = List->currentItem();
    if (!item) {
        MsgBox(LocText(QStringLiteral(
                   "Bitte klicken Sie zuerst einen Eintrag in der Liste der verfügbaren Einstellungen an!")),
               vbExclamation);
        return;
    }
    // The standard entry clicked again stops being the standard.
    userOpts_.SetStr(kind_ == 1 ? 85042 : 85044,
                     item->text().endsWith(kStdMark) ? QString() : PresetBaseName(item->text(), Ext()));
    Fill();
}

void PresetPage::SaveClick() {
    const QString base = PresetSaveName(TxtName->text(), Ext());
    if (base.isEmpty()) {
        MsgBox(LocText(QStringLiteral("Bitte geben Sie einen Namen für die Einstellungen ein!")), vbExclamation);
        TxtName->setFocus();
        return;
    }
    const QString folder = PresetPersonalFolder(user_, kind_);
    const QString path = folder + base + Ext();
    if (QFile::exists(ToFsPath(path)) &&
        MsgBox(FormatMsg(LocText(QStringLiteral("Möchten Sie die Datei ~1 wirklich überschreiben?")), {base + Ext()}),
               vbYesNo | vbQuestion | vbDefaultButton2, LocText(QStringLiteral("Einstellungen speichern"))) != vbYes)
        return;
    try {
        QDir().mkpath(ToFsPath(folder));
        if (Write) Write(ToFsPath(path));
    } catch (const std::exception&) {
        ReportError(0, 75,
                    kind_ == 1 ? QStringLiteral("frmPrintCard.cmdSavePrc_Click")
                               : QStringLiteral("frmPrintList.cmdSavePrl_Click"),
                    path);
        return;
    }
    AddPresetToList(userOpts_, kind_, base, List);
}

bool PresetPage::LoadStandardFile(int32_t optKey) {
    const QString standard = userOpts_.Str(optKey);
    if (standard.isEmpty()) return true;
    if (Load && !Load(standard)) return false;
    userOpts_.SetStr(optKey, QString());
    return true;
}

bool PresetPage::ReportLoad(PresetLoad r, const QString& path, const QString& problem, const QString& routine,
                            bool oldFormatFails) {
    switch (r) {
        case PresetLoad::Loaded: return false;
        case PresetLoad::OldFormat:
            MsgBox(LocText(QStringLiteral("Diese Einstellungen wurden in einem alten Dateiformat gespeichert und "
                                          "können leider nicht geladen werden!")),
                   vbExclamation);
            return oldFormatFails;
        case PresetLoad::Refused:
            MsgBox(
                FormatMsg(
                    LocText(QStringLiteral(
                        "Die Einstellungen in der Datei ~1 enthalten ungültige Werte (~2) und wurden nicht geladen.")),
                    {path, problem}),
                vbExclamation);
            return true;
        case PresetLoad::Missing: return true;
        default: ReportError(0, 62, routine, path); return true;
    }
}

bool PresetPage::AskReset(const QString& question) {
    return MsgBox(question + "\n\n" +
                      LocText(QStringLiteral("(Tipp: Im Register 'Datei' können Sie eigene Einstellungen "
                                             "abspeichern und in späteren Sitzungen wieder laden.)")),
                  vbYesNoCancel | vbQuestion, LocText(QStringLiteral("Standardeinstellungen"))) == vbYes;
}
