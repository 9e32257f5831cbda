#pragma once
// A vocabulary file open for writing as the program's open file, with the
// language columns L1 and L2, for the editor's tests.
#include "../vocdb/VocFileFixture.h"

#include "core/settings/OptKeys.h"
#include "core/settings/OptStore.h"
#include "core/settings/Session.h"
#include "core/window/ShortInfo.h"
#include "editor/model/EditOptKeys.h"
#include "platform/db/DbRecordset.h"
#include "vocdb/OpenVocFile.h"
#include "vocdb/SelectionGlobals.h"
#include "vocdb/VocSchema.h"

class EditorFileFixture : public VocFileFixture {
protected:
    void SetUp() override {
        VocFileFixture::SetUp();
        DialogSeam::SetTestMode(true);
        DialogSeam::Clear();
        const QString path = MakeFile(QStringLiteral("Test.vt2"), QStringLiteral("L1"), QStringLiteral("L2"));
        ASSERT_EQ(OpenVocDB(CurrentVocFile(), path, true, CurrentSelection()), kOpenOk);
        CurrentVocFile().File.Folder = folder_;
        CurrentVocFile().File.Name = QStringLiteral("Test");
        CurrentVocFile().Mode = 2;
        CurrentVocFile().Opts().SetStr(Opt_LangName1, QStringLiteral("L1"));
        CurrentVocFile().Opts().SetStr(Opt_LangName2, QStringLiteral("L2"));
        // No short information pops up over the windows under test.
        CurrentSession().Opts.SetBool(kOptHintOff, true);
        // The editor loads its settings from the store: the shipped starting values,
        // the panels of both parts with their additional information.
        CurrentSession().Opts.SetInt(Opt_EdLayoutVok, 1);
        CurrentSession().Opts.SetSng(Opt_EdExpMin, 8);
        CurrentSession().Opts.SetSng(Opt_EdExpMax, 18);
        for (int i = 0; i < 4; ++i) CurrentVocFile().Opts().SetBool(Opt_FiEdVok1 + i, true);
        CurrentVocFile().Opts().SetInt(Opt_FiEdVokLines, 5);
        CurrentVocFile().Opts().SetInt(Opt_FiEdAddLines, 7);
        CurrentVocFile().Opts().SetInt(Opt_FiEdTabLines, 3);
        CurrentVocFile().Opts().SetSng(Opt_FiEdFontFactor, 1.0f);
        CurrentVocFile().Opts().SetSng(Opt_FiEdLineFactor, 1.0f);
    }
    // Adds an entry with the two texts (Sort and Edited left Null); its number.
    static int32_t Add(const QString& a, const QString& b) {
        DbRecordset rs = CurrentVocFile().Db.OpenTable(kVocTable);
        rs.AddNew();
        const int32_t n = int32_t(rs.Value(QStringLiteral("Nr")).asDouble());
        rs.SetValue(QStringLiteral("L1"), DbValue(a));
        rs.SetValue(QStringLiteral("L2"), DbValue(b));
        rs.Update();
        rs.Close();
        return n;
    }
    static DbValue Cell(int32_t nr, const QString& column) {
        DbRecordset rs =
            CurrentVocFile().Db.OpenRecordset("SELECT \"" + column + "\" FROM \"Voc\" WHERE \"Nr\" = ?", {DbValue(nr)});
        return rs.Eof() ? DbValue() : rs.Value(0);
    }
    static int64_t Count(const QString& sql) {
        DbRecordset rs = CurrentVocFile().Db.OpenRecordset(sql);
        return rs.Value(0).asInteger();
    }
};
