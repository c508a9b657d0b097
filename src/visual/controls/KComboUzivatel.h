#pragma once

#include "visual/controls/KLookupCombo.h"

class TKSQLConnection;

// One of the system's users by name, from the user list that the global
// settings read at login (filling asks the server nothing); it stands for
// the user's id. F5 fills it again and keeps the chosen user.
class TKComboUzivatel : public TKLookupCombo {
    Q_OBJECT
public:
    // The system's own user.
    static inline const QString IdLumraSystem = QStringLiteral("111");

    explicit TKComboUzivatel(QWidget* parent = nullptr);

    void Loaded();

    TKSQLConnection* Database() const { return FDatabase; }
    // Stores the session and fills.
    void SetDatabase(TKSQLConnection* value);
    // Not mandatory: "<kdokoliv>" (anybody, id 0) first.
    bool PovinnyUdaj() const { return FPovinnyUdaj; }
    void SetPovinnyUdaj(bool value) { FPovinnyUdaj = value; }
    bool PouzeInterni() const { return FPouzeInterni; }
    void SetPouzeInterni(bool value);
    bool VcetneLumraSystem() const { return FVcetneLumraSystem; }
    void SetVcetneLumraSystem(bool value);
    // An id not listed selects the logged-in user instead of an error.
    bool AutoLoginIdOnError() const { return FAutoLoginIdOnError; }
    void SetAutoLoginIdOnError(bool value) { FAutoLoginIdOnError = value; }

    QStringList ItemsId() const { return Hodnoty(); }
    // Empty without a selection.
    QString IdUzivatele() const { return Hodnota(); }
    // Empty (or the empty integer's text) deselects quietly; an id not
    // listed is told to the user and the selection stays.
    void SetIdUzivatele(const QString& value);

    // Fills from the user list when the session is connected; the chosen
    // user stays chosen while listed, else the first item is.
    void NaplnData();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    TKSQLConnection* FDatabase = nullptr;
    bool FPovinnyUdaj = true;
    bool FPouzeInterni = false;
    bool FVcetneLumraSystem = true;
    bool FAutoLoginIdOnError = false;
};
