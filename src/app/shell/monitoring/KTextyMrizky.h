#pragma once

class TDataSet;

// The monitoring windows show the server's long texts (statements, log
// messages, catalogue names) in their grids as text, where a memo field
// would read "(MEMO)": every memo field of the open dataset shows its text.
void ZobrazTextyMemo(TDataSet& data);
