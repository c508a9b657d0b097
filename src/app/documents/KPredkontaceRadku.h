#pragma once

#include <QString>

class QWidget;
class TKWQueryRadekObsahu;
class TKWQueryTridaDokla;
struct TKTextyPredkontace;

// The base pre-contation of one document row, chosen in its dialog
// ("Předkontace dokladu: " and the document's number) over the document's
// pre-contation frame: the choice goes into the row's ID_DOKPU_Z_DOKOB,
// and an edited row without a name takes the pre-contation's name.
void ZvolPredkontaciRadku(QWidget* owner, TKWQueryTridaDokla* doklad, TKWQueryRadekObsahu& radek);

// The group's accounts: "MD / Dal", with the cost centres in square
// brackets when cost-centre accounting is on and the MD centre is set;
// empty without accounts.
QString TextUctuPredkontace(const TKTextyPredkontace& predkontace, bool strediskova);
