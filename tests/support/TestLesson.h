#pragma once
// The lesson of one test: it starts from an empty lesson (every table holding only
// its empty row 0), and the lesson the test found is put back when the test ends,
// so that the tables one test fills never reach the next. As a fixture's member it
// holds from before SetUp to after TearDown. The test builds its lesson through it
// (lesson->UnitList, *lesson handed to a helper); the code under test that is not
// handed the lesson reads the same object through CurrentLesson().
#include "training/services/Lesson.h"

#include <utility>

class TestLesson {
public:
    TestLesson() : kept_(std::exchange(CurrentLesson(), Lesson{})) {}
    ~TestLesson() { CurrentLesson() = std::move(kept_); }
    TestLesson(const TestLesson&) = delete;
    TestLesson& operator=(const TestLesson&) = delete;

    Lesson& operator*() const { return CurrentLesson(); }
    Lesson* operator->() const { return &CurrentLesson(); }

private:
    Lesson kept_;
};
