#pragma once
// The Tutorium course of one test: it starts from an empty course, and the course
// the test found is put back when the test ends, so that the record, position
// table and flags one test sets never reach the next. As a fixture's member it
// holds from before SetUp to after TearDown. The test hands *course to the code
// under test and to InstallTutoriumHooks; the windows, made by their Default(),
// take the same object from CurrentTutorium().
#include "tutorium/TutRecord.h"

#include <utility>

class TestTutorium {
public:
    TestTutorium() : kept_(std::exchange(CurrentTutorium(), TutCourse{})) {}
    ~TestTutorium() { CurrentTutorium() = std::move(kept_); }
    TestTutorium(const TestTutorium&) = delete;
    TestTutorium& operator=(const TestTutorium&) = delete;

    TutCourse& operator*() const { return CurrentTutorium(); }
    TutCourse* operator->() const { return &CurrentTutorium(); }

private:
    TutCourse kept_;
};
