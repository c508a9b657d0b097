#pragma once

#include <QString>
#include <exception>

// What the login windows tell and ask the user before anybody is logged in
// to a branch: through the user interaction of the process context, so
// tests and unattended starts answer them.
void HlaseniInfo(const QString& text);
void HlaseniVarovani(const QString& text);
// The exception's full text as an error box.
void HlaseniChyby(const std::exception& e);
// Yes/No; true on Yes.
bool DotazAnoNe(const QString& text);
