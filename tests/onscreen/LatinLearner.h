#pragma once
// The learner of the on-screen tests: "anna", signed in at user level 3 without
// short information, with the shipped Latin basic vocabulary copied into her own
// vocabulary folder, so that the tests change no shipped file.
#include "core/settings/ProgramData.h"
#include "core/settings/OptStore.h"
#include "core/settings/Session.h"
#include "core/settings/UserRec.h"
#include "core/window/ShortInfo.h"
#include "render/styles/StyleFiles.h"
#include "render/styles/Styles.h"
#include "support/ProgramOptions.h"
#include "support/TempProgramFolder.h"

#include <QDir>
#include <QFile>
#include <QString>
#include <gtest/gtest.h>

// Signs the learner in and gives back the folder the Latin file lies in.
inline void SignInWithLatinFile(QString& folder) {
    LoadStylesDat(false, ProgramStyles());
    CurrentSession().User.ShortName = QStringLiteral("anna");
    CurrentSession().User.FullName = QStringLiteral("Anna Muster");
    SetUserFolders(CurrentSession().User);
    folder = Program().Paths.Voc + QStringLiteral("Latein/");
    QDir().mkpath(folder);
    ASSERT_TRUE(QFile::copy(ShippedDataDir() + QStringLiteral("Vokabeln/Latein/Grundwortschatz.vt2"),
                            folder + QStringLiteral("Grundwortschatz.vt2")));
    QFile(folder + QStringLiteral("Grundwortschatz.vt2")).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    ClearProgramOptions();
    CurrentSession().Opts.SetInt(Opt_UserLevel, 3);
    CurrentSession().Opts.SetBool(kOptHintOff, true);
}
