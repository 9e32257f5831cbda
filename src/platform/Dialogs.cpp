#include "platform/Dialogs.h"
#include "platform/Notice.h"

#include "platform/FocusReturn.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QHash>
#include <QPointer>
#include <QPushButton>
#include <deque>
#include <memory>
#include <variant>

namespace {

struct SeamState {
    bool testMode = false;
    std::deque<std::variant<int, QString>> answers;
    QList<ShownDialog> shown;
    std::function<void(const ShownDialog&)> unexpected;
    QString defaultTitle;
    QHash<QString, QPointer<QMessageBox>> notices;  // open notices by id
    QHash<QString, qsizetype> testNotices;          // test mode: index in shown by id
};

SeamState& State() {
    static SeamState s;
    return s;
}

// The buttons of a style, in their order on the box.
QList<int> ButtonsOf(int set) {
    switch (set) {
        case vbOKCancel: return {vbOK, vbCancel};
        case vbAbortRetryIgnore: return {vbAbort, vbRetry, vbIgnore};
        case vbYesNoCancel: return {vbYes, vbNo, vbCancel};
        case vbYesNo: return {vbYes, vbNo};
        case vbRetryCancel: return {vbRetry, vbCancel};
        default: return {vbOK};
    }
}

int DefaultIndex(int style) {
    if (style & vbDefaultButton3) return 3;
    if (style & vbDefaultButton2) return 2;
    return 1;
}

// The answer of the queue in test mode; nullopt-like "missing" when empty.
bool TakeAnswer(const ShownDialog& d, std::variant<int, QString>& answer) {
    auto& s = State();
    s.shown.append(d);
    if (s.answers.empty()) {
        if (s.unexpected) s.unexpected(d);
        return false;
    }
    answer = s.answers.front();
    s.answers.pop_front();
    return true;
}

QString TitleOr(const QString& title) { return title.isEmpty() ? DialogSeam::DefaultTitle() : title; }

QString QtFilter(const QString& filter) {
    // "Name|*.a;*.b|Other|*.*" becomes "Name (*.a *.b);;Other (*.*)".
    const QStringList parts = filter.split('|');
    QStringList out;
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        QString pattern = parts[i + 1];
        pattern.replace(';', ' ');
        QString name = parts[i];
        out << (name.contains('(') ? name.section('(', 0, 0).trimmed() : name) + " (" + pattern + ")";
    }
    return out.join(";;");
}

QString FileDialog(const FileDialogArgs& a, bool save) {
    ShownDialog d;
    d.kind = save ? ShownDialog::SaveFile : ShownDialog::OpenFile;
    d.title = a.title;
    d.defaultText = a.fileName;
    d.filter = a.filter;
    d.initDir = a.initDir;
    d.defaultExt = a.defaultExt;
    if (State().testMode) {
        std::variant<int, QString> answer;
        if (!TakeAnswer(d, answer)) return QString();
        return std::holds_alternative<QString>(answer) ? std::get<QString>(answer) : QString();
    }
    QWidget* owner = ModalOwner();
    const FocusReturn back(owner);
    // Made for this answer; ExecAnswered keeps it for the keys typed right after.
    auto& dlg = *new QFileDialog(owner, a.title, a.initDir, QtFilter(a.filter));
    dlg.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dlg.setFileMode(save ? QFileDialog::AnyFile : (a.fileMustExist ? QFileDialog::ExistingFile : QFileDialog::AnyFile));
    if (!a.overwritePrompt) dlg.setOption(QFileDialog::DontConfirmOverwrite);
    if (!a.defaultExt.isEmpty())
        dlg.setDefaultSuffix(a.defaultExt.startsWith('.') ? a.defaultExt.mid(1) : a.defaultExt);
    const QStringList filters = dlg.nameFilters();
    if (a.filterIndex >= 1 && a.filterIndex <= filters.size()) dlg.selectNameFilter(filters[a.filterIndex - 1]);
    if (!a.fileName.isEmpty()) dlg.selectFile(a.fileName);
    if (ExecAnswered(dlg, back) != QDialog::Accepted || dlg.selectedFiles().isEmpty()) return QString();
    return dlg.selectedFiles().first();
}

}  // namespace

int MsgBox(const QString& prompt, int style, const QString& title) {
    ShownDialog d;
    d.kind = ShownDialog::Message;
    d.title = TitleOr(title);
    d.text = prompt;
    d.buttons = style & 7;
    d.icon = style & 112;
    d.defaultButton = DefaultIndex(style);
    const QList<int> buttons = ButtonsOf(d.buttons);
    const int defaultResult = buttons.value(d.defaultButton - 1, buttons.first());

    if (State().testMode) {
        std::variant<int, QString> answer;
        if (!TakeAnswer(d, answer)) return defaultResult;
        return std::holds_alternative<int>(answer) ? std::get<int>(answer) : defaultResult;
    }

    QWidget* owner = ModalOwner();
    const FocusReturn back(owner);
    // Made for this answer; ExecAnswered keeps it for the keys typed right after.
    auto& box = *new QMessageBox(owner);
    box.setWindowTitle(d.title);
    box.setText(prompt);
    switch (d.icon) {
        case vbCritical: box.setIcon(QMessageBox::Critical); break;
        case vbQuestion: box.setIcon(QMessageBox::Question); break;
        case vbExclamation: box.setIcon(QMessageBox::Warning); break;
        case vbInformation: box.setIcon(QMessageBox::Information); break;
        default: box.setIcon(QMessageBox::NoIcon); break;
    }
    // Answers carry the letters a desktop's own boxes give them, so that J or N (with
    // or without Alt) answers a question; Cancel and OK answer by Escape and Return.
    QList<QPushButton*> pushButtons;
    for (int b : buttons) {
        QString text;
        QMessageBox::ButtonRole role = QMessageBox::AcceptRole;
        switch (b) {
            case vbOK: text = "OK"; break;
            case vbCancel:
                text = "Abbrechen";
                role = QMessageBox::RejectRole;
                break;
            case vbAbort:
                text = "&Abbrechen";
                role = QMessageBox::RejectRole;
                break;
            case vbRetry: text = "&Wiederholen"; break;
            case vbIgnore: text = "&Ignorieren"; break;
            case vbYes:
                text = "&Ja";
                role = QMessageBox::YesRole;
                break;
            case vbNo:
                text = "&Nein";
                role = QMessageBox::NoRole;
                break;
        }
        pushButtons << box.addButton(text, role);
    }
    box.setDefaultButton(pushButtons.value(d.defaultButton - 1, pushButtons.first()));
    if (buttons.contains(vbCancel)) box.setEscapeButton(pushButtons[buttons.indexOf(vbCancel)]);
    else if (buttons.size() == 1) box.setEscapeButton(pushButtons.first());
    ExecAnswered(box, back);
    const int index = pushButtons.indexOf(static_cast<QPushButton*>(box.clickedButton()));
    return index >= 0 ? buttons[index] : (buttons.contains(vbCancel) ? vbCancel : defaultResult);
}

namespace {
QMessageBox::Icon IconOf(int style) {
    switch (style & 112) {
        case vbCritical: return QMessageBox::Critical;
        case vbQuestion: return QMessageBox::Question;
        case vbExclamation: return QMessageBox::Warning;
        case vbInformation: return QMessageBox::Information;
        default: return QMessageBox::NoIcon;
    }
}
}  // namespace

void ShowNotice(const QString& id, const QString& prompt, int style) {
    SeamState& s = State();
    if (s.testMode) {
        const auto open = s.testNotices.constFind(id);
        if (open != s.testNotices.constEnd() && *open < s.shown.size()) {
            s.shown[*open].text = prompt;
            return;
        }
        ShownDialog d;
        d.kind = ShownDialog::Message;
        d.title = TitleOr(QString());
        d.text = prompt;
        d.icon = style & 112;
        s.testNotices.insert(id, s.shown.size());
        s.shown.append(d);
        return;
    }
    if (QMessageBox* kept = s.notices.value(id)) {
        if (kept->isVisible()) {
            kept->setText(prompt);
            return;
        }
        // The closed notice was kept for the keys typed right after it.
        kept->deleteLater();
    }
    // The notice takes the keyboard as every modal box does, so that the learner's
    // next Return closes it and reaches nothing behind it (an answer box would hand
    // its answer in). It does not wait: the key or paste that caused it ends first.
    QWidget* owner = ModalOwner();
    auto* box = new QMessageBox(IconOf(style), TitleOr(QString()), prompt, QMessageBox::Ok, owner);
    box->setWindowModality(Qt::ApplicationModal);
    box->setDefaultButton(QMessageBox::Ok);
    box->setEscapeButton(QMessageBox::Ok);
    // Closed, it gives the keyboard back to the field it was typed in. It stays,
    // hidden, until the next notice of its id (or its owner) ends it: the letter the
    // learner types at once after closing it reaches it and goes on to that field.
    auto back = std::make_shared<std::unique_ptr<FocusReturn>>(std::make_unique<FocusReturn>(owner));
    QObject::connect(box, &QDialog::finished, box, [back, box] {
        QWidget* field = *back ? (*back)->field() : nullptr;
        back->reset();
        PassOnLateKeys(*box, field);
    });
    s.notices.insert(id, box);
    box->show();
    ActivateShown(box);
}

bool NoticeOpen(const QString& id) {
    const SeamState& s = State();
    if (s.testMode) return s.testNotices.contains(id);
    const QPointer<QMessageBox> box = s.notices.value(id);
    return box && box->isVisible();
}

QString InputBox(const QString& prompt, const QString& title, const QString& defaultText) {
    ShownDialog d;
    d.kind = ShownDialog::Input;
    d.title = TitleOr(title);
    d.text = prompt;
    d.defaultText = defaultText;
    if (State().testMode) {
        std::variant<int, QString> answer;
        if (!TakeAnswer(d, answer)) return defaultText;
        return std::holds_alternative<QString>(answer) ? std::get<QString>(answer) : QString();
    }
    QWidget* owner = ModalOwner();
    const FocusReturn back(owner);
    // Made for this answer; ExecAnswered keeps it for the keys typed right after.
    auto& box = *new QInputDialog(owner);
    box.setWindowTitle(d.title);
    box.setLabelText(prompt);
    box.setInputMode(QInputDialog::TextInput);
    box.setTextValue(defaultText);
    return ExecAnswered(box, back) == QDialog::Accepted ? box.textValue() : QString();
}

QString ShowOpenDialog(const FileDialogArgs& args) { return FileDialog(args, false); }
QString ShowSaveDialog(const FileDialogArgs& args) { return FileDialog(args, true); }

namespace DialogSeam {
void SetTestMode(bool on) { State().testMode = on; }
bool TestMode() { return State().testMode; }
void QueueButton(int button) { State().answers.emplace_back(button); }
void QueueText(const QString& text) { State().answers.emplace_back(text); }
const QList<ShownDialog>& Shown() { return State().shown; }
void Clear() {
    State().shown.clear();
    State().answers.clear();
    State().testNotices.clear();
}
int PendingAnswers() { return int(State().answers.size()); }
void SetUnexpectedHandler(std::function<void(const ShownDialog&)> handler) { State().unexpected = std::move(handler); }
void SetDefaultTitle(const QString& title) { State().defaultTitle = title; }
QString DefaultTitle() { return State().defaultTitle; }
}  // namespace DialogSeam
