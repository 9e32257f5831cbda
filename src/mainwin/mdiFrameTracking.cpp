// Showing and hiding child windows through the trail of open windows, and the
// colours of the frame and of the title window.
#include "core/text/ValueHelpers.h"
#include "core/window/ColorProps.h"
#include "core/window/ColorScheme.h"
#include "core/window/FormTracking.h"
#include "core/window/SysColors.h"
#include "mainwin/frmTitle.h"
#include "mainwin/mdiFrame.h"

#include <QFrame>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>

void mdiFrame::ShowTracked(QWidget* form, bool modal) {
    if (modal) {
        // A dialog stands on its own above the main window and returns when it is hidden.
        ShowFormTracked(form, 1);
        return;
    }
    QMdiSubWindow* sub = ChildOf(form);
    ShowFormTracked(form, 0);
    sub->show();
    sub->raise();
    mdiClient_->setActiveSubWindow(sub);
}

void mdiFrame::HideTracked(QWidget* form) { HideFormTracked(form); }

void mdiFrame::ApplyFrameColors() {
    ApplyColors(this);
    const int32_t right = SchemeColors()[clrFrameRightStrip];
    for (QWidget* w : {static_cast<QWidget*>(lblShpYellow), picTopic, static_cast<QWidget*>(f3dVFile),
                       static_cast<QWidget*>(f3dVPath), static_cast<QWidget*>(f3dTopic),
                       static_cast<QWidget*>(lblVFileLoaded), static_cast<QWidget*>(lblVFile[0]),
                       static_cast<QWidget*>(lblVPath[0]), static_cast<QWidget*>(lblLang), picRight})
        SetColorProp(w, ColorProp::BackColor, right);
    SetColorProp(lblLang, ColorProp::ForeColor, SchemeColors()[clrPanelChosen]);
    SetColorProp(f3dTrain, ColorProp::BackColor, SchemeColors()[clrFrameLeftStrip]);
    SetColorProp(picLeft, ColorProp::BackColor, SchemeColors()[clrFrameLeftStrip]);
    // The headings and types of the training panel stand on the left strip; the
    // headings keep the colour of a type that is not chosen.
    for (QLabel* label : f3dTrain->findChildren<QLabel*>()) {
        if (label == lblShpTrain) continue;
        SetColorProp(label, ColorProp::BackColor, SchemeColors()[clrFrameLeftStrip]);
        if (label->objectName().startsWith("lblTrainMain"))
            SetColorProp(label, ColorProp::ForeColor, SchemeColors()[clrPanelNotChosen]);
    }
    for (QWidget* w : {lblLinLogoVert, lblLinLogoHor, lblShpLang, lblShpVFile, lblShpVPath, lblShpTrain})
        SetColorProp(w, ColorProp::BackColor, SchemeColors()[clrFrameLine]);
    const int32_t bottom = SchemeColors()[clrFrameBottomStrip];
    const int32_t face = GetRgbColor(MapSysColor(kSysButtonFace, false));
    SetColorProp(lblShpBottom[0], ColorProp::BackColor, bottom);
    // A gradient from the bottom strip towards the bar.
    const float weights[4] = {0, 0.25f, 0.5f, 0.75f};
    for (int i = 1; i <= 3; ++i)
        SetColorProp(lblShpBottom[i], ColorProp::BackColor, MixColor(GetRgbColor(bottom), face, weights[i]));
    SetColorProp(picBottom, ColorProp::BackColor, face);
    SetColorProp(lblStatus, ColorProp::BackColor, face);
}

void mdiFrame::ApplyTitleColors(QWidget& title) {
    ApplyColors(&title);
    auto& t = static_cast<frmTitle&>(title);
    SetColorProp(t.lblLinLogo, ColorProp::BackColor, SchemeColors()[clrFrameLine]);
    SetColorProp(t.lblTitle, ColorProp::ForeColor, SchemeColors()[clrTitleLettering]);
    SetColorProp(t.lblTitleShadow, ColorProp::ForeColor, SchemeColors()[clrTitleShadow]);
    // The title and its shadow stand transparent on the picture.
    for (QLabel* label : {t.lblTitle, t.lblTitleShadow}) {
        label->setAutoFillBackground(false);
        label->setAttribute(Qt::WA_TranslucentBackground);
    }
}
