#pragma once
// The table side of the main window's actions: each function is what a button does to the
// tables; the window asks its questions and opens its windows around them.

// What "Spara system" would write differs from what was last saved or loaded, or from the
// system the program started with: one rule over every table the file carries, whatever
// window changed it (sysfile/systemfile.h's SystemDigest against SavedSystemDigest). Closing
// and loading ask to save it first.
bool UnsavedSystemExists();

// "Rätta": the grading starts over (Graded := 0). True when there is a system to grade.
bool BeginGrading();

// "Varierande reducering", once the user agreed to give up built coupons, saved or not: the
// coupons are given up, and with them their counts and price on the main window ("x", no
// price); LReducgrad is hidden until the next construction. Single rows stay shown: they are
// still held.
void BeginVaryingReduction();

// "Se kuponger": the viewer starts at the first kept coupon, or at none without coupons.
void SelectFirstKeptCoupon();
