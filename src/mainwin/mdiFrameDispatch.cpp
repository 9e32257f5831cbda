// The command dispatch of the command bar and the keys Enter and Escape.
#include "core/hooks/MainGlobals.h"
#include "core/text/LocText.h"
#include "mainwin/BarPictures.h"
#include "core/window/ControlHelpers.h"
#include "core/window/ErrorReport.h"
#include "core/window/FormRegistry.h"
#include "mainwin/CmdBarLayout.h"
#include "mainwin/DispatchTable.h"
#include "mainwin/mdiFrame.h"
#include "platform/Dialogs.h"
#include "platform/ImageControl.h"
#include "platform/RunTimeError.h"

void mdiFrame::imgGen_MouseDown(int Index) {
    if (Index >= 1 && Index <= 10) imgGen[Index]->SetPicture(BarPictures::Get().imgGenDown[Index]);
}

void mdiFrame::imgGen_MouseUp(int Index) {
    if (Index >= 1 && Index <= 10) imgGen[Index]->SetPicture(BarPictures::Get().imgGenUp[Index]);
}

void mdiFrame::imgGen_Click(int Index) {
    try {
        CurrentCommand.clear();
        if (Index >= 1 && Index <= 10) CurrentCommand = " " + kCmdWords[Index];
        const QString key = GetActiveFormName().mid(3) + CurrentCommand;
        MainSpy("Dispatch " + key);
        RunDispatchKey(key);
    } catch (const RunTimeError& e) {
        // A failure inside the dispatched command ends the click; the learner is told.
        ReportError(0, e.number(), QStringLiteral("mdiFrame.imgGen_Click"), e.detail());
    }
}

void mdiFrame::RunDispatchKey(const QString& key) {
    const DispatchRow* row = FindDispatchRow(key);
    if (!row) return;
    if (key == "Title Back" || key == " Back") {
        if (state_.main.MenuStep == 2) SetMenuStep(false, 1);
        return;
    }
    QWidget* form = ActiveForm();
    if (!form || form->objectName() != row->form) return;
    if (key == "Crossword Next") {
        if (IsControlVisible(form, "f3dCreate"))
            CallFormMember(form, IsControlVisible(form, "f3dCalculating") ? "cmdStart_Click" : "cmdCalcIt_Click");
        return;
    }
    if (key == "Crossword Tipps") {
        if (IsControlVisible(form, "f3dCrossword")) CallFormMember(form, "cmdSolveWord_Click");
        if (IsControlVisible(form, "f3dSearchPuzzle")) {
            if (IsControlVisible(form, "cmdAutoFind")) CallFormMember(form, "cmdAutoFind_Click");
            else
                MsgBox(LocText(QStringLiteral(
                           "Bitte klicken Sie zuerst einen Eintrag in der Liste der gesuchten Wörter an!§xm5331§")),
                       vbOKOnly);
        }
        return;
    }
    if (key == "Crossword Print") {
        if (IsControlVisible(form, "f3dCrossword")) CallFormMember(form, "cmdPrint2_Click");
        if (IsControlVisible(form, "f3dSearchPuzzle")) CallFormMember(form, "cmdPrint_Click");
        return;
    }
    if (!row->ifVisible.isEmpty() && !IsControlVisible(form, row->ifVisible)) {
        if (!row->elseMember.isEmpty()) CallFormMember(form, row->elseMember.toLatin1().constData());
        return;
    }
    const QByteArray member = row->member.toLatin1();
    if (row->boolArg >= 0) CallFormMember(form, member.constData(), row->boolArg == 1);
    else CallFormMember(form, member.constData());
}

void mdiFrame::GenKey(int& iKey, bool blnOnlyEsc) {
    if (iKey == 13) {
        if (blnOnlyEsc) return;
        for (int k : {1, 2, 6}) {
            if (!imgGen[k]->isHidden()) {
                iKey = 0;
                imgGen_Click(k);
                return;
            }
        }
    } else if (iKey == 27) {
        if (!imgGen[10]->isHidden()) {
            iKey = 0;
            imgGen_Click(10);
        }
    }
}
