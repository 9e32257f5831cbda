#pragma once
// The values of the option store: one array per type, slot 0 unused, slots 1 to
// the type's total over all groups (see OptStore.h for how a key finds its slot).
// Each owner holds the groups that are its own: the session the user's, the open
// file the file's, the lesson the lesson's; a second file read without opening it
// gets a table of its own.
#include <QString>
#include <cstdint>
#include <initializer_list>
#include <vector>

struct OptTable {
    // Sized from the count table, every value False, 0, 0, 0 or ""; it holds every
    // group.
    OptTable();
    // The same, holding only the given groups (1 to 10): a key of another group
    // belongs to another owner, and using it here is reported (SetForeignKeyHandler).
    explicit OptTable(std::initializer_list<int> groups);

    // The table holds the group of the key.
    bool Holds(int32_t key) const;
    // Reports a group of 1 to 10 that the table does not hold, as its key
    // group * 10000; the group operations call it before they read or write one.
    void CheckGroup(int group) const;
    // Every value back to False, 0, 0, 0 or ""; the table keeps its groups.
    void Clear();

    // Called with the key when a table is asked for a key of a group it does not
    // hold; the value is read or written all the same. The program sets none; the
    // tests set one that fails the test, so that a key read from the wrong owner
    // shows at once.
    using ForeignKeyHandler = void (*)(int32_t key);
    // Sets the handler and returns the one set before.
    static ForeignKeyHandler SetForeignKeyHandler(ForeignKeyHandler handler);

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

private:
    void CheckOwner(int32_t key) const;
    uint32_t groups_;  // bit g set: the table holds group g
};
