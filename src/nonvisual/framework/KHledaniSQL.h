#pragma once

#include <QString>

// The SQL of the full-text search: sub-selects of the IDs of objects whose
// words (table TWORDS) or content match a pattern, which the object lists
// join into their conditions. Mode 0 words and content, 1 content only,
// 2 whole words, 3 beginnings of words. Pattern parts become quoted
// literals of the dialect. An empty class code means every object ("OB"),
// an empty alias "ID_WORDS".

// Unless silent, a pattern with parts too short or too many is explained to
// the user; those parts are left out.
void DejSQLHledaniSlov(const QString& kodTridy, const QString& vzorek, quint8 rezim, const QString& alias,
    bool potichu, bool podleId, QString& sql);
// Only modes 0 and 1, and only while the content index is not refreshed
// online; of a pattern of several words only the first one is used.
void DejSQLHledaniObsahu(const QString& kodTridy, const QString& vzorek, quint8 rezim, const QString& alias,
    QString& sql);

// The object finder's condition on ID_OBJCT for a typed word: a word with
// a space by the server's full-text function only; a single word also by a
// whole entry of TWORDS (which holds words in lower case). The word is a
// quoted literal of the dialect, so it cannot change the condition.
QString PodminkaSlovaVyhledavace(const QString& slovo);

// The condition of the column search on a list's column: the column (a
// quoted name) against the bound value ":Hodnota" with the operator
// (" = ", " .= " begins, " .=. " contains). By the dictionary's display
// kind a reference is compared by the object's name (1) or number (2), a
// class code by the class's name (6) when case is ignored; ignoring case
// compares upper-cased texts, through the column's collation when the
// dictionary gives none.
struct TPodminkaSloupce {
    QString Pole;
    QString Operator = QStringLiteral(" = ");
    int Druh = 0;
    bool BezVelikosti = false;
    QString Collation;
};
QString PodminkaHledaniVeSloupci(const TPodminkaSloupce& p);
