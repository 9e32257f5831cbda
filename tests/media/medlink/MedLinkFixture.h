#pragma once
// An open vocabulary file whose media folders the media dialog works in, a folder
// "outside" beside it that nothing may touch, and helpers to make files.
#include "media/medlink/MedLink.h"
#include "platform/Dialogs.h"
#include "vocdb/VocLoadFixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

class MedLinkFixture : public VocLoadFixture {
protected:
    void SetUp() override {
        VocLoadFixture::SetUp();
        SignIn();
        MakeOpenFile(0);
        DialogSeam::Clear();
        outside_ = prg_.file("outside/");
        QDir().mkpath(outside_);
        for (int k = 0; k < 4; ++k) QDir().mkpath(MedKindFolder(CurrentVocFile(), CurrentSession().User.MediaPath, k));
        ForgetTrustedMedPaths();
    }
    static void Write(const QString& path, const QByteArray& bytes) {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    static QByteArray Read(const QString& path) {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // Every file below the outside folder with its bytes and time.
    QStringList OutsideState() const {
        QStringList out;
        for (const QFileInfo& fi : QDir(outside_).entryInfoList(QDir::Files | QDir::Hidden | QDir::System))
            out << fi.fileName() + ":" + QString::number(fi.size()) + ":" +
                       QString::number(fi.lastModified().toMSecsSinceEpoch()) + ":" + Read(fi.filePath());
        out.sort();
        return out;
    }
    QString outside_;
    // The linking that OK of the dialog would take over, as the dialog holds it.
    MedLinkState link_;
};
