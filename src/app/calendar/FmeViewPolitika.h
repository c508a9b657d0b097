#pragma once

#include "app/viewers/base/FmeView.h"

#include <QString>

class QFormLayout;
class TKDBEdit;
class TKDBRichEdit;
class TKWQueryTrida;

// The viewer of a methodology ("OBDMPL"): its name, author and the user
// responsible for it over its rich-text content. The knowledge-base viewer
// is the same with two more rows.
class TFmViewPolitika : public TFmView {
    Q_OBJECT
public:
    explicit TFmViewPolitika(QWidget* owner);

    static void Registruj();

    TKDBEdit* DBEdNazev() const { return FEdNazev; }
    TKDBRichEdit* KDBRichEditObsah() const { return FObsah; }

    void QueObjektNewRecord(TDataSet* dataSet) override;

protected:
    TFmViewPolitika(QWidget* owner, const QString& kodTridy, const QString& jmeno);
    // The rows of the detail above the content; descendants add theirs.
    QFormLayout* Radky() const { return FRadky; }

private:
    void VytvorDetail();

    TKWQueryTrida* FQuery = nullptr;
    QFormLayout* FRadky = nullptr;
    TKDBEdit* FEdNazev = nullptr;
    TKDBRichEdit* FObsah = nullptr;
};

// The rich-text edit of a document's content as these viewers have it:
// Czech, with the vertical scroll bar, tabs typed into the text.
TKDBRichEdit* VytvorObsahDokumentu(QWidget* rodic, TDataSource* zdroj);
