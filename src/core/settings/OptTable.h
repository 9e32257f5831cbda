#pragma once
// The values of the option store: one array per type, slot 0 unused, slots 1 to
// the type's total over all groups (see OptStore.h for how a key finds its slot).
// The session owns the one the program works with; a second file read without
// opening it gets a table of its own.
#include <QString>
#include <cstdint>
#include <vector>

struct OptTable {
    // Sized from the count table, every value False, 0, 0, 0 or "".
    OptTable();

    // The value of a key. Invalid keys are harmless: a getter gives False, 0, 0, 0
    // or "", a setter does nothing.
    bool Bool(int32_t key) const;
    int16_t Int(int32_t key) const;
    int32_t Long(int32_t key) const;
    float Sng(int32_t key) const;
    QString Str(int32_t key) const;

    void SetBool(int32_t key, bool value);
    void SetInt(int32_t key, int16_t value);
    void SetLong(int32_t key, int32_t value);
    void SetSng(int32_t key, float value);
    void SetStr(int32_t key, const QString& value);

    std::vector<bool> Bools;
    std::vector<int16_t> Ints;
    std::vector<int32_t> Longs;
    std::vector<float> Sngs;
    std::vector<QString> Strs;
};
