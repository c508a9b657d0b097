#pragma once

#include "report/DataExport.h"

#include <QString>
#include <vector>

class TKSQLConnection;

// A transfer program: how the rows of a stored query become a file. It is
// an object of the branch (category 4) whose text is one element,
//   <Prenos format="dbf4" kodovani="852">
//       <Sloupec zdroj="KOD_PRODU" cil="KOD"/>
//   </Prenos>
// the file format (tdt, txt, csv, dbf4, fox2: the export writers'), the
// dBase formats' code page (852 or 1250, default 1250) and the columns in
// their order, each a column of the source and its name in the file
// (default: the source's). Without columns every column of the source goes.
struct TTransferColumn {
    QString Source;
    QString Target;
};

struct TTransferProgram {
    TExportFormat Format = TExportFormat::Csv;
    int CodePage = 1250;
    std::vector<TTransferColumn> Columns;
};

// The program of its stored text; raises Exception (in Czech) when the text
// is no transfer program, names an unknown format or code page, or a column
// that is no plain identifier.
TTransferProgram ReadTransferProgram(const QString& name, const QString& text);

// The statement of the program's columns over the source's SELECT.
QString TransferSelect(const TTransferProgram& program, const QString& sourceSelect);

// The platform's data transfer: the rows of the stored query source, read
// on the session (with its session variables), written to the file as the
// branch's transfer program says, through the export writers. Raises
// Exception when the program or the source is missing or wrong and when the
// query or the file fails; the file is then left as it was.
void Move_data(TKSQLConnection& session, const QString& program, const QString& source, const QString& path);
