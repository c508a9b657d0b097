#pragma once

#include "nonvisual/framework/KUtils.h"
#include "visual/actions/TKActionQue.h"

#include <memory>

class QWidget;
class TKDatovaTrida;

// How a viewer edits: as the user chooses, always, never.
enum TFmViewEditMode { femUserEdit, femAlwaysEdit, femNeverEdit };

// View the current object: with the read right; captions from the object.
class TKActQueView : public TKActionQue {
    Q_OBJECT
public:
    using TKActionQue::TKActionQue;

    // Set by the caller just before a run: show the object's content directly.
    bool PrimeZobrazeni = false;

    bool GetEnabledPrava() override;
    void ObnovPopisky() override;
    bool Execute() override;
};

// Edit the current row: the write right (the template right on a template row).
class TKActQueEdit : public TKActionQue {
    Q_OBJECT
public:
    explicit TKActQueEdit(TComponent* owner = nullptr);

    bool GetEnabledPrava() override;
    void ObnovPopisky() override;
};

// Delete the current row: the delete right (the template right on a template row).
class TKActQueDelete : public TKActionQue {
    Q_OBJECT
public:
    explicit TKActQueDelete(TComponent* owner = nullptr);

    bool GetEnabledPrava() override;
    void ObnovPopisky() override;
};

// Create an object of the query's class, or of Trida when set: the user's
// right to create and the class's; by content also the list's rules.
class TKActQueInsert : public TKActionQue {
    Q_OBJECT
public:
    explicit TKActQueInsert(TComponent* owner = nullptr);

    TInsertRezim InsertRezim() const { return FInsertRezim; }
    void SetInsertRezim(TInsertRezim value);
    // Set by the caller before a run, read by the form's handler.
    bool PriznakSpusteni = false;
    bool ObrazekZTridy = false;
    // Or-ed into the flags of the viewer request the action makes.
    quint8 PriznakyZadosti = 0;
    TKDatovaTrida* Trida() const { return FTrida; }

    bool GetEnabledPrava() override;
    bool GetEnabledQueCont() override;
    void ObnovPopisky() override;
    bool Execute() override;

private:
    friend void SetKodTridyAkce(TKActQueInsert& akce, const QString& kodTridy);
    TKDatovaTrida* TridaQuery() const;
    bool SeznamPovolujeVlozeni();

    TInsertRezim FInsertRezim = k_Insert;
    TKDatovaTrida* FTrida = nullptr;
};

// The class of new objects by code (an unknown code raises); the image
// from the class when ObrazekZTridy. Nothing when the code is the action's KodTridy.
void SetKodTridyAkce(TKActQueInsert& akce, const QString& kodTridy);
// The code of Trida, else the query's class code; false when neither.
bool DejKodTridyAkce(TKActQueInsert& akce, QString& kodTridy);
// Trida, else the query's class.
TKDatovaTrida* DejTriduAkce(TKActQueInsert& akce);

// Save the record being edited: posts the dataset, then the form's handler.
class TKActQuePost : public TKActionQue {
    Q_OBJECT
public:
    explicit TKActQuePost(TComponent* owner = nullptr);

    QWidget* FocusGoTo() const { return FFocusGoTo; }
    void SetFocusGoTo(QWidget* value) { FFocusGoTo = value; }
    TFmViewEditMode EditMode() const { return FEditMode; }
    void SetEditMode(TFmViewEditMode value) { FEditMode = value; }

    bool GetEnabledPrava() override;
    bool Execute() override;

private:
    QWidget* FFocusGoTo = nullptr;
    TFmViewEditMode FEditMode = femUserEdit;
};

// Cancel the edit: the form's handler, else the dataset's cancel.
class TKActQueCancel : public TKActionQue {
    Q_OBJECT
public:
    explicit TKActQueCancel(TComponent* owner = nullptr);

    bool GetEnabledPrava() override;
    bool Execute() override;
};

// New template: template and top administrators.
class TKActQueInsSablo : public TKActionQue {
    Q_OBJECT
public:
    using TKActionQue::TKActionQue;
    bool GetEnabledPrava() override;
};

class TKActQueEdtSablo : public TKActionQue {
    Q_OBJECT
public:
    using TKActionQue::TKActionQue;
    bool GetEnabledPrava() override;
};

class TKActQueDelSablo : public TKActionQue {
    Q_OBJECT
public:
    using TKActionQue::TKActionQue;
    bool GetEnabledPrava() override;
};

// A configuration over the class of KodTridy; enabled by the class's
// existence and the user's administrator right.
class TKActQueCfg : public TKActionQue {
    Q_OBJECT
public:
    using TKActionQue::TKActionQue;

    void SetKodTridy(const QString& value);
    void SetUserLumra(TKUserLumra* user) override;

protected:
    // The class of KodTridy; an unknown one is shown, null then.
    TKDatovaTrida* TridaKodu();
};

// Print definitions of the class: print administrators.
class TKActQueCfgDefPr : public TKActQueCfg {
    Q_OBJECT
public:
    using TKActQueCfg::TKActQueCfg;
    bool GetEnabledPrava() override;
};

// Integrity check of the class: top administrators.
class TKActQueCtrIntegrity : public TKActQueCfg {
    Q_OBJECT
public:
    using TKActQueCfg::TKActQueCfg;
    bool GetEnabledPrava() override;
};

// Configuration of a code list object: template and account
// administrators, else the server's answer for the object
// (Pravo_Cfg_Ciselniku: the write right or its administrator's role).
class TKActQueCfgCisel : public TKActQueCfg {
    Q_OBJECT
public:
    explicit TKActQueCfgCisel(TComponent* owner = nullptr);
    ~TKActQueCfgCisel() override;

    TKDatObjekt* AktObj() const { return FAktObj.get(); }
    // Copies the object (null clears).
    void SetAktObj(const TKDatObjekt* objekt);

    TKDatObjekt* GetAktObj() override;
    bool GetEnabledPrava() override;

private:
    std::unique_ptr<TKDatObjekt> FAktObj;
};

// The related-object operations: always allowed, the form decides.
class TKActQueViewSouvisi : public TKActionQue {
    Q_OBJECT
public:
    using TKActionQue::TKActionQue;
};
class TKActQueInsSouvisi : public TKActionQue {
    Q_OBJECT
public:
    using TKActionQue::TKActionQue;
};
class TKActQueEdtSouvisi : public TKActionQue {
    Q_OBJECT
public:
    using TKActionQue::TKActionQue;
};
class TKActQueDelSouvisi : public TKActionQue {
    Q_OBJECT
public:
    using TKActionQue::TKActionQue;
};
