#pragma once

class QWidget;
class TKDatObjekt;

// "Export" of an object outside its viewer (a folder view's current row):
// the export definitions of TDEFPR that serve the object's class and whose
// condition holds for it are offered in a save dialog; the chosen one
// writes the file (a PDF definition through the report engine) and the
// application set up for the definition opens it. Ctrl held first shows
// that application's settings. Errors reach the user.
void ExportujObjektDleVolby(QWidget* rodic, const TKDatObjekt& objekt);
