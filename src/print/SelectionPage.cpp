#include "print/SelectionPage.h"

#include "core/hooks/ChildWindows.h"
#include "core/hooks/MainWindow.h"
#include "core/text/LocText.h"
#include "core/window/FormRegistry.h"
#include "print/PrintUi.h"
#include "selection/frmSort.h"
#include "vocdb/FileOptions.h"
#include "vocdb/OpenVocFile.h"
#include "vocdb/VocDb.h"
#include "vocdb/SelectionGlobals.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace {
constexpr int32_t kOptFiSort = 15008, kOptSort = 35033, kOptFieldTemplate1 = 35041, kOptFiLastSelCount = 13015;
}

SelectionPage::SelectionPage(QWidget* page, OpenVocFile& file, Selection& selection, const QString& callerTag,
                             const QString& lastCaption, const QString& allCaption, int width)
    : QObject(page), file_(file), selection_(selection), caller_(callerTag) {
    Selected = MakeLabel(page, "lblSelected", LocText(QStringLiteral("Vokabelauswahl:")), 8, 8, width - 16);
    ApplyFilter = MakeOption(page, "optApplyFilter", lastCaption, 16, 32, width - 24);
    AllVocs = MakeOption(page, "optAllVocs", allCaption, 16, 54, width - 24);
    ApplyFilter->setChecked(true);
    Filter = MakeButton(page, "cmdFilter", LocText(QStringLiteral("Vokabeln &neu auswählen")), 16, 80, 210);
    MakeLabel(page, "lblSortTitle", LocText(QStringLiteral("Sortiert nach:")), 8, 118, width - 16);
    SortCapt = MakeLabel(page, "lblSortCapt", QString(), 16, 140, width - 24, 60);
    SortCapt->setWordWrap(true);
    SortCapt->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    Sort = MakeButton(page, "cmdSort", LocText(QStringLiteral("Sortierung ändern")), 16, 204, 210);

    auto changed = [this] {
        if (Changed) Changed();
    };
    connect(AllVocs, &QRadioButton::clicked, this, [this, changed] {
        ShowCount();
        changed();
    });
    // The last selection is taken when there is one from this session; else it is made now.
    connect(ApplyFilter, &QRadioButton::clicked, this, [this, changed] {
        if (file_.Opts().Long(kOptFiLastSelCount) != 0 && selection_.made) {
            ShowCount();
            changed();
        } else {
            Filter->click();
        }
    });
    connect(Filter, &QPushButton::clicked, this, [this] {
        if (CloseWindow) CloseWindow();
        if (QWidget* filter = FormByName(QStringLiteral("frmFilter"))) {
            CallFormMember(filter, "SetCall", caller_, caller_);
            MainShowWithCmdGen(filter, QStringLiteral("frmFilter"));
        }
    });
    connect(Sort, &QPushButton::clicked, this, [this, changed] {
        SortChangeOp(file_.Opts().Str(kOptFiSort), file_.Opts().Str(kOptSort), file_.Opts().Str(kOptFieldTemplate1),
                     file_.Opts(), kOptFiSort, SortCapt, true, file_);
        changed();
    });
}

void SelectionPage::Expose(QLabel*& selected, QLabel*& sortCapt, QRadioButton*& applyFilter, QRadioButton*& allVocs,
                           QPushButton*& filter, QPushButton*& sort) const {
    selected = Selected;
    sortCapt = SortCapt;
    applyFilter = ApplyFilter;
    allVocs = AllVocs;
    filter = Filter;
    sort = Sort;
}

void SelectionPage::ShowCount() { ShowSelCount(selection_, file_, ApplyFilter, Selected); }

void SelectionPage::ShowSortOrder() { ShowSortCapt(file_.Opts().Str(kOptFiSort), SortCapt, true, file_); }
