#pragma once

#include <QWidget>

class TFrameKfgTabulka;
class TKSQLConnection;

// The firm's divisions (TUSEKY) beside its cost centres (TSTRED) with the
// default centre and the accounting periods a centre is valid for.
// Administrators of users change them; the others read them. Mode 0 shows
// both lists, 1 the divisions only and 2 the centres only.
class TFrameKfgUsekyStrediska : public QWidget {
    Q_OBJECT
public:
    explicit TFrameKfgUsekyStrediska(QWidget* parent = nullptr);

    void Pripojit(TKSQLConnection& session, int rezim);
    void Odpojit();
    // Both lists have nothing unsaved, or the user had it saved or dropped.
    bool DataUlozena();

    TFrameKfgTabulka* Useky() const { return FUseky; }
    TFrameKfgTabulka* Strediska() const { return FStrediska; }

private:
    TFrameKfgTabulka* FUseky;
    TFrameKfgTabulka* FStrediska;
};
