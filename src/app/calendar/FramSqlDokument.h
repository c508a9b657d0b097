#pragma once

#include <QFrame>
#include <memory>

class QTextEdit;
class TDataSource;
class TKDBGrid;
class TKSQLConnection;
class TKWQuery;

// The result of an SQL overview document: its stored statement run on the
// reader's own login in a read-only transaction (the rows are kept, nothing
// it calls may write), in a grid that edits nothing, the document's
// annotation below. Only a document whose author may publish overviews
// gives its statement.
class TFrameSqlDokument : public QFrame {
    Q_OBJECT
public:
    TFrameSqlDokument(QWidget* parent, TKSQLConnection& session);
    ~TFrameSqlDokument() override;

    // Shows the document's result; raises what the server answers.
    void RefreshData(const QString& idDokumentu);
    void Obnov() { RefreshData(FIdDokumentu); }

    QString IdDokumentu() const { return FIdDokumentu; }
    TKWQuery* Que() const { return FQue.get(); }
    TKDBGrid* Grid() const { return FGrid; }

private:
    TKSQLConnection& FSession;
    QString FIdDokumentu;
    std::unique_ptr<TKWQuery> FQue;
    std::unique_ptr<TDataSource> FZdroj;
    TKDBGrid* FGrid = nullptr;
    QTextEdit* FPoznamka = nullptr;
};
