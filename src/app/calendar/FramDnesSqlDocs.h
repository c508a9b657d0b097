#pragma once

#include <QFrame>

class QAction;
class QLabel;
class QTabWidget;
class TFrameSqlDokument;
class TKSQLConnection;

// The dashboard's sheet "Přehledy": a tab per SQL overview document the
// reader may read (whose author may publish it), by name; a tab's result is
// run the first time it is shown and again when a refresh asked for it, its
// caption following the document's name. Tabs are matched by the
// document's ID, so a reload keeps the ones that stay.
class TFrameDnesSqlDocs : public QFrame {
    Q_OBJECT
public:
    TFrameDnesSqlDocs(QWidget* parent, TKSQLConnection& session);
    ~TFrameDnesSqlDocs() override;

    // The tabs read again; with obnovitVse every tab's result runs again
    // when next shown (the visible one at once).
    void NactiDokumenty(bool obnovitVse);
    void Obnov() { NactiDokumenty(true); }
    void ZobrazDokument(int index);

    QTabWidget* Zalozky() const { return FZalozky; }
    QLabel* TextPrazdno() const { return FPrazdno; }
    QString IdZalozky(int index) const;
    // Null before the tab was first shown.
    TFrameSqlDokument* Dokument(int index) const;
    QAction* AkceProhlizec() const { return FProhlizec; }

private:
    void OtevriProhlizec();

    TKSQLConnection& FSession;
    QTabWidget* FZalozky = nullptr;
    QLabel* FPrazdno = nullptr;
    QAction* FProhlizec = nullptr;
    bool FNacita = false;
};
