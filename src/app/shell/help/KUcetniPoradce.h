#pragma once

#include <QString>

// The outside accounting adviser: a program of its own that the
// workstation's installation names (value "UcetniPoradce" of the product's
// key); empty when it is not installed.
QString DejProgramUcetnihoPoradce();

// Starts the adviser with the text (an account or its first characters) as
// its one argument; no shell reads it. Raises "Účetní poradce není
// nainstalován." when no program is set or it cannot be started.
void SpustUcetnihoPoradce(const QString& text, const QString& program = DejProgramUcetnihoPoradce());
