#pragma once
// Check codes of the user file.
//
// The password check code is an Argon2id digest (salted, slow on purpose) of the
// lower-cased password; an empty digest means that the user has no password.
//
// The score check code guards the score totals in User.dat against hand edits:
// a total changed in the file no longer matches the code written beside it. Its
// constants are built into the program, so anyone who reads the program can
// forge it: it is a guard against casual edits, not against attackers.
#include <QString>

struct UserRec;

// The check code of a text in three stages (character codes to digits, digits
// to products of their blocks, products to pairs of the code alphabet). The
// empty text gives the empty code. Deterministic: the same text always gives the
// same code.
QString MakeDigest(const QString& text);
// MakeDigest of the nine score totals written one after the other: Sessions,
// the five statistics of category 0, LearnedCount, EnteredCount, EntryBonus.
QString MakeScoreDigest(const UserRec& rec);

// The stored form of a password: empty for an empty password, else an Argon2id
// digest of the lower-cased password with a fresh random salt.
QString MakePasswordDigest(const QString& password);
// True when the typed password (compared without regard to case) belongs to the
// stored digest. An empty digest (no password) accepts only the empty password;
// a digest that is not a valid Argon2id text accepts nothing.
bool PasswordMatches(const QString& storedDigest, const QString& typed);
