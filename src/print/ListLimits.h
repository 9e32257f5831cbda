#pragma once
// The limits of the list print settings' boxes on the printer's page: the one set
// that the window applies when a box is left and that a setting read from a file
// is kept in, so that whatever the window lets the learner save loads back and
// prints. Borders stay between the printer's margins and 2 cm short of the
// opposite border; the distances follow the room the columns leave.
#include "print/ListPrintSettings.h"
#include "print/PrintPage.h"

struct CmRange {
    double Lo = 0, Hi = 0;  // cm
};

struct ListLimits {
    CmRange BrdLeft, BrdRight, BrdUp, BrdDown;
    CmRange Distance, Between;
    CmRange RowDist{-5, 5};
};

// The limits of every length box for the settings s on the page. A border's own
// limits keep the printer's margins on both sides and 2 cm between them; once it
// is set, the opposite border is kept within what it leaves (OppositeBorder).
ListLimits ListBoxLimits(const ListPrintSettings& s, const PageMetrics& page);
// The range of the border opposite to border (cm text) on a page side of
// pageTwips: its own range, its top lowered to leave 2 cm.
CmRange OppositeBorder(const CmRange& own, const QString& border, int32_t pageTwips);

// The largest column distance and element distance in tenths of a cm, as the
// window's scroll bars reach.
int ColumnDistanceTenths(const ListPrintSettings& s, const PageMetrics& page);
int ElementDistanceTenths(const ListPrintSettings& s, const PageMetrics& page);

// Rewrites every length box of s whose value lies outside its limits as the
// window does when the box is left (left before right, top before bottom, the
// column distance before the element distance). True when one changed.
bool KeepListInLimits(ListPrintSettings& s, const PageMetrics& page);
