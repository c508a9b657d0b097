#pragma once

// The payroll's registration: the payroll module window, which opens only
// for a user the payroll start lets in. The program calls it after the
// viewers'.
void RegistrujMzdy();
