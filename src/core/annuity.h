#pragma once
// Annuity functions: pv, payments and fv linked by one identity,
//
//   pv*(1+r)^n + pmt*(1+r*type)*((1+r)^n - 1)/r + fv = 0     (r != 0)
//   pv + pmt*n + fv = 0                                        (r == 0)
//
// r is the rate per period, n the number of periods; type 0 pays at the end of
// each period (arrear), 1 at its start (advance); any other type counts as 1.
// Money paid out is negative, money received positive. Each function solves the
// identity for one unknown and throws CalcError when there is no value (no
// solution, no convergence, division by zero, overflow). Rates near zero keep
// their precision: (1+r)^n - 1 is never formed as a difference.

#include <string_view>

namespace quorvex {

// NPER's word for a payment that never reduces the balance of a loan.
inline constexpr std::string_view kNeverPaidOffText = "The loan is never paid off.";

double FV(double rate, double nper, double pmt, double pv, int type);
double PV(double rate, double nper, double pmt, double fv, int type);
double PMT(double rate, double nper, double pv, double fv, int type);
// Not rounded: a fractional number of periods is returned as it is.
double NPER(double rate, double pmt, double pv, double fv, int type);
// Iterated from guess; finds a solution near the guess wherever one exists. Where
// two rates satisfy the identity (the flows change sign twice) the one nearer the
// guess is returned; flows of nothing give the guess back. Needs nper > 0 and
// guess > -1; the rate returned is always above -1 and satisfies the identity
// (to within rounding): where none does, it throws "The rate did not converge."
double RATE(double nper, double pmt, double pv, double fv, int type, double guess = 0.1);

}  // namespace quorvex
