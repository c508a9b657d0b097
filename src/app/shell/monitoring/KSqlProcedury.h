#pragma once

#include <QString>

class TKSQLConnection;

// The statement that reads a stored procedure's text from the object
// table of the current application, by the name in upper case.
QString SqlTextuProcedury();
// The statement that stores it back: the kernel compiles the new text in
// place of the routine, and the server refuses whoever is neither an
// author of the branch nor a database administrator.
QString SqlUlozeniProcedury();
// Whether the procedure exists; its text into text.
bool NactiTextProcedury(TKSQLConnection& spojeni, const QString& jmeno, QString& text);
void UlozTextProcedury(TKSQLConnection& spojeni, const QString& jmeno, const QString& text);
