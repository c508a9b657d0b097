#pragma once

class QTableView;
class QWidget;
class TDataSetModel;

// The look and keys every list of the system shares, the list grid and the
// plain views over a dataset alike: one row height from the font, rows
// neither numbered nor wrapped, no cell editor opened by typing (a change
// goes through the dataset's own edit), and keys that leave the list
// (TKKlavesySeznamu).

// The height of a list's row: the font's line and a few pixels.
int VyskaRadkuSeznamu(const QWidget& seznam);
void NastavVzhledSeznamu(QTableView& seznam);

// A read-only view of a dataset's rows: the look above, whole rows
// selected, and the dataset's current record following the view's row.
void ZobrazRadkyDat(QTableView& seznam, TDataSetModel& model);
