#pragma once
// The objects of the program that the main window works on, handed to it when it
// is made: the session with the signed-in user, the open file, the selection, the
// lesson, the main window's own step and status state, the Tutorium course, the
// chart of the learning system, the program's styles, the chapter directory, the
// learning system being edited and the print run. The window keeps the
// references and hands each object on to the code that reads it; the objects
// themselves live as long as the program.
struct ChapterDirectory;
struct Lesson;
struct MainState;
struct OpenVocFile;
struct PrintRunState;
struct Selection;
struct Session;
struct StyleTable;
struct SysChartState;
struct SysEditState;
struct TutCourse;

struct ProgramState {
    Session& session;
    OpenVocFile& file;
    Selection& selection;
    ::Lesson& lesson;
    MainState& main;
    TutCourse& course;
    SysChartState& sysChart;
    StyleTable& styles;
    ChapterDirectory& chapters;
    SysEditState& sysEdit;
    PrintRunState& printRun;

    // The program's objects from their accessors: the one place that fetches them,
    // for the start, which loads them, and the main window, which works on them.
    static ProgramState Make();
};
