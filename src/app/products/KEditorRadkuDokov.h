#pragma once

#include <QString>
#include <functional>

class QWidget;

// The row editor of an order or delivery-note row, which the documents'
// agenda above provides: the products' frames open it through this hook,
// set by the documents' registration. The editor reads the row's header
// (its delivery note, else its order) and shows modally; the answer is
// whether a row was saved.
struct TKOtevreniRadkuDokov {
    QString IdRadku;
    QString IdHlavicky;
    // 1 browses, 3 edits.
    quint8 Rezim = 1;
    // The editor opens on the blocked quantity.
    bool NaBlokovaneMnozstvi = false;
};
using TKEditorRadkuDokov = std::function<bool(QWidget* vlastnik, const TKOtevreniRadkuDokov& otevreni)>;

// The current context's editor; an empty function before the documents
// registered theirs.
TKEditorRadkuDokov& EditorRadkuDokov();
