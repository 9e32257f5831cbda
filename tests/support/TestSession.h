#pragma once
// The session of one test: it starts with nobody signed in, and the session the
// test found (user, counters, flags, systems) is put back when the test ends, so
// that a user or a system one test signs in or loads never reaches the next. As a
// fixture's member it holds from before SetUp to after TearDown.
#include "core/settings/Session.h"

class TestSession {
public:
    TestSession() : kept_(CurrentSession()) { CurrentSession().User = gUserTemplate; }
    ~TestSession() { CurrentSession() = kept_; }
    TestSession(const TestSession&) = delete;
    TestSession& operator=(const TestSession&) = delete;

    Session& operator*() const { return CurrentSession(); }
    Session* operator->() const { return &CurrentSession(); }
    UserRec& User() const { return CurrentSession().User; }

private:
    Session kept_;
};
