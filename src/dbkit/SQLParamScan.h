#pragma once

#include <QString>
#include <QStringList>
#include <vector>

// Direction of a parameter place; the numbers are those of the kernel's
// parameter descriptions.
enum class TSQLParamDir { Unknown = 0, Input = 1, Output = 2, InputOutput = 3 };

struct TSQLParamDecl {
    QString Name;
    TSQLParamDir Direction = TSQLParamDir::Unknown;
};

// A statement text with its parameter places replaced by "?": the
// parameters in collection order and, per place in text order, the index of
// its parameter.
struct TSQLParamScan {
    QString Text;
    std::vector<TSQLParamDecl> Params;
    std::vector<int> Places;
};

// Characters of names: a letter, "_" or any character above 127 starts one,
// digits may follow.
bool IsSQLBlank(QChar c);
bool StartsSQLName(QChar c);
bool ContinuesSQLName(QChar c);

// Most places one statement text may hold.
constexpr int MaxSQLParamPlaces = 128;

// The first position at or after pos that does not begin a comment ("--" and
// "//" to the line end, slash-star, braces), or -1 when a comment is not closed.
int SkipSQLComments(const QString& text, int pos);

// At a double or single quote: the position after the closing quote (a
// doubled quote does not close) or the end; elsewhere pos unchanged.
int SkipSQLQuoted(const QString& text, int pos);

// Reads a name (plain, or in backquotes without them) after blanks and moves
// pos past it; a character that cannot start a name gives an empty name.
QString ReadSQLIdentifier(const QString& text, int& pos);

// Finds the parameter places of a statement text. The existing parameters are
// kept in their order with their direction reset, then each place sets or
// widens the direction of its parameter (":<" input, ":>" output, ":" both);
// parameters that no place names are dropped.
TSQLParamScan ScanSQLParams(const QString& text, const std::vector<TSQLParamDecl>& existing = {});

// Replaces the directions of a scan by those the server described for each
// "?" in order; a parameter none of whose places is described is dropped.
void ApplySQLParamDirections(TSQLParamScan& scan, const std::vector<TSQLParamDir>& described);

// The direction of a parameter that is met once more with another direction:
// input and output together make both.
TSQLParamDir MergeSQLParamDirection(TSQLParamDir current, TSQLParamDir met);

// The index of the parameter of that name (in any case), -1 when none.
int FindSQLParam(const std::vector<TSQLParamDecl>& params, const QString& name);
