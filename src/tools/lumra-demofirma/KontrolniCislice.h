#pragma once

#include <cstdint>
#include <string>

// Check digits of Czech identifiers, so that invented ones pass the checks
// a user's program makes.

// The company number (IČO): seven digits and the check digit of the
// weights 8..2 modulo 11.
std::string IcoSKontrolou(std::uint32_t sedmMist);

// A bank account number of up to ten digits whose weighted sum (weights
// 1, 2, 4, 8, 5, 10, 9, 7, 3, 6 from the right) is divisible by 11; the
// last digit is chosen for it, leading zeros dropped. Empty when no digit
// makes it or the number is all zeros (the caller takes other digits).
std::string UcetSKontrolou(std::uint64_t devetMist);
