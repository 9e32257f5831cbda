#pragma once
// One variable of the program's state as a test found it, put back when the test
// ends, so that a flag or counter one test sets never reaches the next. As a
// fixture's member it keeps the value from before SetUp to after TearDown; the
// test reads and writes the variable through it.
#include <utility>

template <typename T>
class KeptValue {
public:
    explicit KeptValue(T& value) : value_(value), kept_(value) {}
    // Keeps the value and starts the test with `start` in its place.
    KeptValue(T& value, T start) : KeptValue(value) { value_ = std::move(start); }
    ~KeptValue() { value_ = kept_; }
    KeptValue(const KeptValue&) = delete;
    KeptValue& operator=(const KeptValue&) = delete;

    T& operator*() const { return value_; }
    T* operator->() const { return &value_; }

private:
    T& value_;
    T kept_;
};
