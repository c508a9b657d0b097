#pragma once

// The accounting's registration. The program calls it after the viewers'
// and before the other agendas', whose documents use its combos and frames.
void RegistrujUcetnictvi();
