#pragma once
// The query queue of a lesson with a learning system: slot 1 holds the list row
// asked now or next, a slot holds a row or 0 (empty), the last slot within the
// queue's length is occupied. These steps work on any queue vector (index 0
// unused); the query window runs them on the lesson's queue and its length key.
#include <QString>
#include <cstdint>
#include <vector>

// Moves the queue down so that its first occupied slot becomes slot 1 and
// shortens the length by as much. False when no slot within the length is
// occupied (the length then becomes 0).
bool CompactQueue(std::vector<int32_t>& queue, int32_t& length);

// Never the same row twice in a row: when slot 1 holds lastPos and another slot
// is occupied, the first other occupied row moves to slot 1 and lastPos to slot 2;
// the length becomes 2 when that row was the last.
void AvoidRepeat(std::vector<int32_t>& queue, int32_t& length, int32_t lastPos);

// Takes the first row of the put-back list (" 12 / 7 /"): returns it, lowers the
// count and keeps the rest of the list ("" once the count is below 1).
int32_t TakePutBack(QString& list, int32_t& count);

// Puts row listPos back into the queue about delay slots ahead, spread at random
// (a third of the delay in Superlearning, a fifth otherwise); the nearest free
// slot from the target wins, forward before backward. Grows the queue to the slot
// plus 10 when needed and lengthens it to the slot. Returns the slot; a delay of 0
// or less inserts nothing and returns 0.
int32_t PlaceInQueue(std::vector<int32_t>& queue, int32_t& length, int32_t delay, int32_t listPos, bool superlearning);
