#pragma once

#include <QFrame>
#include <QString>
#include <memory>

class QAction;
class TDataSource;
class TKDBGrid;
class TKWQuery;

// The code list of the type prescriptions (TTPPSC) in a frame: the rows
// with their names, a new row, saving and deleting. It remembers the id of
// the last prescription created and saved in it.
class TFrameVelCisTypPredpis : public QFrame {
    Q_OBJECT
public:
    explicit TFrameVelCisTypPredpis(QWidget* parent = nullptr);
    ~TFrameVelCisTypPredpis() override;

    TKWQuery* QueCiselnik() const { return FQue.get(); }
    QAction* ActNovy() const { return FActNovy; }
    QAction* ActUlozit() const { return FActUlozit; }
    QAction* ActSmazat() const { return FActSmazat; }
    // Empty until a new prescription was saved.
    QString IdPosledniho() const { return FIdPosledniho; }

    // Connects the list and opens it (the mode is kept for the callers).
    void Pripojit(int rezim);
    void Odpojit();

private:
    void RefrAkce();

    std::unique_ptr<TKWQuery> FQue;
    std::unique_ptr<TDataSource> FDs;
    QString FIdPosledniho;
    bool FNovy = false;
    TKDBGrid* FGrid = nullptr;
    QAction* FActNovy = nullptr;
    QAction* FActUlozit = nullptr;
    QAction* FActSmazat = nullptr;
};
