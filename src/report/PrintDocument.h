#pragma once

#include "report/PrintView.h"

#include <QPoint>
#include <QString>
#include <map>
#include <memory>

class QPagedPaintDevice;
class TDataSet;
class TPrintLayout;
class TPrintRows;
class TSQLQuovaConnection;

// One print: the view (a text, or "* name" of a stored one) read with the
// stored parts its sub-views name, its rows opened and its values bound,
// ready to be drawn on any paged device as often as asked (a preview
// draws again at every change). Raises EPrintView, EPrintWrite (its
// server statements wrote, see ReadAsPrint), or the database layer's
// exceptions, in Czech.
class TPrintDocument {
public:
    TPrintDocument(const QString& view, TDataSet* data, TSQLQuovaConnection* connection);
    ~TPrintDocument();
    TPrintDocument(const TPrintDocument&) = delete;
    TPrintDocument& operator=(const TPrintDocument&) = delete;

    const TPrintView& View() const { return FView; }
    // Draws every page in the print language (0 Czech, 1 English, 2
    // German); answers the number of pages.
    int Render(QPagedPaintDevice& device, int language = 0);
    // The label a label sheet starts at (0-based column and row).
    void SetFirstLabel(QPoint value) { FFirstLabel = value; }

private:
    void ReadParts(const TPrintView& view);
    bool ClientVariable(const QString& name, QString& value) const;
    // The message of a write that the print's read-only transaction refused.
    QString RefusedWrite(const QString& name) const;

    TSQLQuovaConnection* FConnection;
    TPrintView FView;
    std::map<QString, TPrintView> FParts;
    std::unique_ptr<TPrintRows> FRows;
    std::unique_ptr<TPrintLayout> FLayout;
    QPoint FFirstLabel;
};
