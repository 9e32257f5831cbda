#pragma once
// Joining and leaving the seats of the memory game: the short names and shown
// names of registered users and guests, and who is booked at the end.
#include <QString>

struct MemoGame;

// Seats a player who signed in at seat i (1..3). shortName is the signed-in short
// name ("$" and the typed text for a guest, "" when nobody signed in), name the
// registered user's name. False when nobody is seated: no sign-in, or a
// registered user who already sits at a taken seat.
bool JoinSeat(MemoGame& g, int i, const QString& shortName, const QString& name);

// The player at seat i (1..3) leaves: the seat is freed and named "Spieler n".
// True when it was the current seat (the caller ends the turn).
bool LeaveSeat(MemoGame& g, int i);

// The seat's game is booked to its user: a registered user (not a guest, not a
// free seat) who found at least one pair.
bool SeatIsBooked(const MemoGame& g, int i);

// "Spieler" and the seat number plus one.
QString MemoSeatCaption(int i);
