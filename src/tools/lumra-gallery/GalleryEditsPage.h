#pragma once

class QWidget;
class TGalerie;

// The edits over a demo invoice: its number, long name and variable
// symbol bound to the record, typed amounts, a duration, a payroll period,
// the quick search and a filter edit narrowing the list of invoices.
QWidget* StrankaEditu(TGalerie& galerie);
