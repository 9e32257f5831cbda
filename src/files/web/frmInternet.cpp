#include "files/web/frmInternet.h"

#include "core/text/LocText.h"
#include "core/window/ColorScheme.h"
#include "core/window/DefaultWindows.h"
#include "core/window/FormTracking.h"
#include "core/window/HelpTopics.h"
#include "core/window/ShortInfo.h"
#include "core/window/WindowPlacement.h"
#include "files/web/WebConfig.h"

#include <QDesktopServices>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QUrl>

namespace {
constexpr int kWidth = 399, kHeight = 214;  // 5985 twips wide; high enough for the texts and the buttons

QLabel* WrappedLabel(QWidget* parent, const char* name, int y, int h) {
    auto* l = new QLabel(parent);
    l->setObjectName(QString::fromLatin1(name));
    l->setGeometry(12, y, kWidth - 56, h);
    l->setWordWrap(true);
    QFont f = l->font();
    f.setPointSizeF(9.75);
    l->setFont(f);
    return l;
}
}  // namespace

frmInternet& frmInternet::Default() {
    return DefaultWindow<frmInternet>([] { return new frmInternet(); });
}

bool frmInternet::Exists() { return WindowExists<frmInternet>(); }

frmInternet::~frmInternet() {
    ForgetWindow(this);
}

frmInternet::frmInternet() {
    setObjectName("frmInternet");
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
    setFixedSize(kWidth, kHeight);
    lblInfo = WrappedLabel(this, "lblInfo", 8, 56);
    txtURL = new QLineEdit(this);
    txtURL->setObjectName("txtURL");
    txtURL->setReadOnly(true);
    txtURL->setAlignment(Qt::AlignCenter);
    txtURL->setGeometry(12, 68, kWidth - 24, 24);
    QFont f = txtURL->font();
    f.setPointSizeF(9.75);
    txtURL->setFont(f);
    lblImportWeb = WrappedLabel(this, "lblImportWeb", 100, 72);
    cmdOpen = new QPushButton(QStringLiteral("&Webseite öffnen§in0003§"), this);
    cmdOpen->setObjectName("cmdOpen");
    cmdOpen->setGeometry(kWidth - 12 - 96 - 8 - 150, kHeight - 34, 150, 26);
    cmdCancel = new QPushButton(QStringLiteral("&OK§in0002§"), this);
    cmdCancel->setObjectName("cmdCancel");
    cmdCancel->setDefault(true);
    cmdCancel->setGeometry(kWidth - 12 - 96, kHeight - 34, 96, 26);
    imgHint = new QLabel(this);
    imgHint->setObjectName("imgHint");
    WatchHintImage();
    connect(cmdCancel, &QPushButton::clicked, this, &frmInternet::cmdCancel_Click);
    connect(cmdOpen, &QPushButton::clicked, this, &frmInternet::cmdOpen_Click);
}

void frmInternet::Form_Load() {
    LocForm(this);
    CenterOnMain(this);
    ApplyColors(this);
    PlaceHintImg(this, imgHint);
    const QString title = GetPrgTitle(false, 0);
    setWindowTitle(FormatMsg(LocText(QStringLiteral("~1 im Internet§in1003§")), {title}));
    lblInfo->setText(
        FormatMsg(LocText(QStringLiteral("Neuigkeiten, Hilfe, Updates und Downloads zum ~1 finden Sie unter der "
                                         "Internetadresse§in1004§")),
                  {title}));
    lblImportWeb->setText(LocText(QStringLiteral(
        "Um weitere Vokabeldateien aus dem Internet zu importieren, können Sie auch die Funktion 'Vokabeldatei / "
        "Importieren / Vokabeldateien aus dem Internet' verwenden.§in1002§")));
}

void frmInternet::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (!loaded_) {
        loaded_ = true;
        Form_Load();
    }
    Form_Activate();
}

void frmInternet::Form_Activate() {
    if (gSkipActivate) return;  // back from its short information
    CenterOnMain(this);
    txtURL->setText(WebPageAddress());
    SetDlgHelpTopic(this);
}

// The desktop opens the page in the user's browser.
void frmInternet::cmdOpen_Click() { QDesktopServices::openUrl(QUrl(txtURL->text(), QUrl::StrictMode)); }

void frmInternet::cmdOK_Click() { cmdCancel_Click(); }

void frmInternet::cmdCancel_Click() { HideFormTracked(this); }
