#pragma once

#include <QString>

class TKSQLConnection;

// A short e-mail that the system sends on its own (error reports, support
// mail): one recipient, plain text, optionally related to an object.
struct TKKratkyMail {
    QString Odesilatel;
    QString Prijemce;
    QString Predmet;
    QString Text;
    qint16 TypMailu = 0;
    QString IdObjct;
};

// The mail subsystem's sending service; a program that can send mail puts
// one into the application context. Without one, sending is refused.
class IKPosilaniMailu {
public:
    virtual ~IKPosilaniMailu();
    // Creates the mail object in the session's branch and queues it for
    // sending; true when queued.
    virtual bool PosliMail(TKSQLConnection* session, const TKKratkyMail& mail) = 0;
};
