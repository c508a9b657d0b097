#pragma once

#include <exception>

class ExceptLumravia;
class ELumraSQLException;
class TKEObj_MsgInternalError;
class QWidget;

// The error dialogs the main window shows an exception in: the system's
// exception dialog, the complex SQL report and the internal-error dialog.
// Each is called modally with the main window as owner.
class IChyboveDialogy {
public:
    virtual ~IChyboveDialogy();
    virtual void VyjimkaLumravia(const ExceptLumravia& e, QWidget* vlastnik) = 0;
    virtual void VyjimkaSQL(const ELumraSQLException& e, QWidget* vlastnik) = 0;
    virtual void InterniChyba(const std::exception& e, QWidget* vlastnik) = 0;
    virtual void InterniZprava(const TKEObj_MsgInternalError& zprava, QWidget* vlastnik) = 0;
};

// Until the dialogs of their own exist: the exception's full text in the
// user's error message box.
class TChyboveZpravy : public IChyboveDialogy {
public:
    void VyjimkaLumravia(const ExceptLumravia& e, QWidget* vlastnik) override;
    void VyjimkaSQL(const ELumraSQLException& e, QWidget* vlastnik) override;
    void InterniChyba(const std::exception& e, QWidget* vlastnik) override;
    void InterniZprava(const TKEObj_MsgInternalError& zprava, QWidget* vlastnik) override;
};
