#pragma once
// A vocabulary file made by NewDatabase in a temporary program folder whose entries
// are given as the word lines of each half, for the index tests.
#include "core/files/StartPaths.h"
#include "core/settings/OptKeys.h"
#include "core/settings/OptStore.h"
#include "dict/IndexBuild.h"
#include "support/KeptValue.h"
#include "vocdb/FileOptions.h"
#include "vocdb/KeyText.h"
#include "vocdb/OpenVocFile.h"
#include "vocdb/VocFileFixture.h"

#include <QDir>
#include <QFile>

class DictIndexFixture : public VocFileFixture {
protected:
    // The stop request of an index build, set by a test as the user's Stop sets it.
    bool indexStop_ = false;

    // A half with the lines given (word lines of the word block) as stored: key text,
    // line break, markup.
    static QString Half(const QStringList& lines) {
        QString m = "<ent><wrd>";
        for (const QString& l : lines) m += "<lin>" + l + "</lin>";
        m += "</wrd></ent>";
        return MakeKeyText(m) + "\r\n" + m;
    }
    // Makes a file whose entry i has the word lines of halves1[i] in language 1 and
    // "x" in language 2, and leaves it open for writing as CurrentVocFile().Db.
    QString MakeDictFile(const std::vector<QStringList>& halves1, const QString& fileId = {},
                         const QString& name = QStringLiteral("Cicero.vt2")) {
        const QString path = MakeOpenFile(name);
        const QStringList cols = CurrentVocFile().Db.FieldNames(kVocTable);
        CurrentVocFile().Db.BeginTrans();
        DbRecordset rs = CurrentVocFile().Db.OpenTable(kVocTable);
        for (const QStringList& lines : halves1) {
            rs.AddNew();
            rs.SetValue(cols[0], DbValue(Half(lines)));
            rs.SetValue(cols[1], DbValue(Half({"x"})));
            rs.Update();
        }
        rs.Close();
        CurrentVocFile().Db.CommitTrans();
        if (!fileId.isNull()) CurrentVocFile().Opts().SetStr(Opt_FileId, fileId);
        CurrentVocFile().Opts().SetLong(Opt_ChangeDate, 39000);
        CurrentVocFile().Opts().SetLong(Opt_ChangeTime, 3600);
        SaveProp(CurrentVocFile());
        return path;
    }
    // Builds (or checks) the index of the open file.
    int32_t Index(bool rebuild = false, bool create = true) {
        return IndexCreate(CurrentVocFile().Db, Program().Paths.Idx, create, rebuild, nullptr, info_, &indexStop_);
    }
    QByteArray IndexBytes() const {
        QFile f(info_.IdxPath);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    IndexInfo info_;
};
