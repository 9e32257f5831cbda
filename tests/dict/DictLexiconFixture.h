#pragma once
// The dictionary window over the dictionaries the build makes: the vocabulary files
// a test names stand in the language folders of the temporary program folder, the
// language list knows the code pages of Hebrew, Greek and Latin, and the learner's
// own file is made as the new-file window makes it and opened as the main window
// opens a file of its list, so its styles and code pages come from the file.
#include "dict/DictIndexFixture.h"
#include "dict/DictCatalogue.h"
#include "dict/DictOptions.h"
#include "dict/frmDict.h"

#include "core/hooks/MainState.h"
#include "core/settings/ProgramData.h"
#include "core/settings/ConfigTables.h"
#include "core/settings/OptStore.h"
#include "core/settings/Session.h"
#include "core/text/TextHelpers.h"
#include "files/NewVocFile.h"
#include "mainwin/VocBrowser.h"
#include "platform/Dialogs.h"
#include "render/styles/StyleFiles.h"
#include "render/styles/Styles.h"
#include "tutorium/TutRecord.h"
#include "vocdb/LoadFile.h"
#include "BuildPaths.h"
#include "vocdb/OpenVocFile.h"
#include "vocdb/SelectionGlobals.h"

#include <QApplication>
#include <QDir>
#include <QFile>

#include <initializer_list>
#include <optional>

class DictLexiconFixture : public DictIndexFixture {
protected:
    void SetUp() override {
        DictIndexFixture::SetUp();
        DialogSeam::SetTestMode(true);
        DialogSeam::Clear();
        QDir().mkpath(Program().Paths.Cfg);
        WriteDictCatalogue(Program().Paths.Cfg + "DicNames.dat", {});
        langs_.emplace([](ProgramData& d) {
            LangInfoTable& l = d.Tables.Langs;
            l.Rows.assign(1, LangInfoRec{});
            for (const auto& [names, charset] :
                 {std::pair{"/hebräisch/althebräisch/", 177}, std::pair{"/griechisch/altgriechisch/", 161},
                  std::pair{"/latein/lateinisch/", 0}}) {
                LangInfoRec r;
                r.Names = QString::fromUtf8(names);
                r.Charset = int16_t(charset);
                l.Rows.push_back(r);
            }
            l.Count = int32_t(l.Rows.size()) - 1;
        });
        CurrentSession().Opts.SetBool(Opt_DictShowEnterToVoc, true);  // the take-over list shown
    }
    void TearDown() override {
        if (frmDict::Exists()) delete &frmDict::Default();
        CloseVocFile(CurrentVocFile(), CurrentSelection());
        langs_.reset();
        DictIndexFixture::TearDown();
    }

    // Copies vocabulary files the build made ("folder/name.vt2") into their
    // language folders.
    void CopyBuilt(std::initializer_list<const char*> names) {
        for (const char* name : names) {
            const QString file = QString::fromUtf8(name);
            QDir().mkpath(prg_.file("Vokabeln/" + file.section('/', 0, 0)));
            ASSERT_TRUE(QFile::copy(BuiltDir() + "../../Vokabeln/" + file, prg_.file("Vokabeln/" + file))) << name;
        }
    }
    // The catalogue of the dictionary files the build made (SGML and LFG).
    void UseBuiltCatalogue() {
        QFile::remove(Program().Paths.Cfg + "DicNames.dat");
        ASSERT_TRUE(QFile::copy(BuiltDir() + "../Cfg/DicNames.dat", Program().Paths.Cfg + "DicNames.dat"));
        builtDic_.emplace([](ProgramData& d) { d.Paths.Dic = BuiltDir(); });
    }
    std::optional<ProgramDataScope> builtDic_;  // the build's dictionaries as the program's
    // A browser without a main window, which opens files itself.
    VocBrowser browser_{CurrentSession(),  CurrentVocFile(),   CurrentMainState(),
                        CurrentTutorium(), CurrentSelection(), ProgramStyles()};

    // The learner's file "lang1-lang2.vt2" in the language folder (the root of the
    // vocabulary folders for ""), made as the new-file window makes it there: with
    // the styles of the folder's preset and the code page of the folder's language
    // for column 1. The program then starts from its own styles and options, and
    // the file is opened as a click on its row in the main window's list opens it.
    void OpenLearnersFile(const QString& langFolder, const QString& lang1, const QString& lang2) {
        CloseVocFile(CurrentVocFile(), CurrentSelection());
        NewFileRequest made;
        made.Folder = Program().Paths.Voc + (langFolder.isEmpty() ? QString() : langFolder + "/");
        made.FileName = lang1 + "-" + lang2 + kVocExt;
        made.LangFolder = langFolder;
        made.Lang1 = lang1;
        made.Lang2 = lang2;
        made.Recent = false;
        QFile::remove(made.Folder + made.FileName);  // an earlier case's file of that name
        const QString preset = BuiltDir() + "../Sty/" + langFolder + ".sty";
        if (!langFolder.isEmpty() && QFile::exists(preset)) LoadStyles(preset, false, ProgramStyles());
        int16_t charset = 0;
        for (int32_t i = 1; i <= Program().Tables.Langs.Count; ++i)
            if (!langFolder.isEmpty() &&
                Program().Tables.Langs.Rows[size_t(i)].Names.contains("/" + langFolder.toLower() + "/"))
                charset = Program().Tables.Langs.Rows[size_t(i)].Charset;
        ASSERT_TRUE(CreateVocFile(file_, CurrentSession(), CurrentSelection(), CurrentMainState(), ProgramStyles(),
                                  made, [charset] { CurrentVocFile().Opts().SetInt(Opt_CharSet0, charset); }));
        CloseVocFile(CurrentVocFile(), CurrentSelection());
        LoadStylesDat(false, ProgramStyles());
        GroupReset(CurrentVocFile().Opts(), 3);
        file_.File = OpenFileRec();

        OpenVFile(browser_, made.Folder, langFolder, StripSuffix(made.FileName, kVocExt), false);
        ASSERT_EQ(CurrentVocFile().File.Name, lang1 + "-" + lang2) << "the file did not open";
        ASSERT_EQ(CurrentVocFile().Mode, 1) << "opened read-only, as from the main window";
    }

    // The dictionary window, new, at 800 x 600 and active.
    static frmDict& ShowDict() {
        if (frmDict::Exists()) delete &frmDict::Default();
        frmDict& w = frmDict::Default();
        w.resize(800, 600);
        w.show();
        QApplication::setActiveWindow(&w);
        return w;
    }

    static QString BuiltDir() { return QStringLiteral(GLOSSA_BUILT_DIC_DIR); }

    std::optional<ProgramDataScope> langs_;  // Hebrew, Greek and Latin
};
