#pragma once

#include "kernel/KernelTypes.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

// Users, groups, roles and rights: PostgreSQL roles and grants, checked by
// the server. Names ignore case.

// A new login user, member of Everybody; the caller must be a security
// admin. uuid may be null or twelve zero bytes for a new identifier. An
// empty password leaves the user unable to log in until one is set.
bool cd_Create_user(cdp_t cdp, const QString& logName, const QString& firstName, const QString& initials,
    const QString& surname, const QString& identification, const WBUUID* uuid, const QString& password,
    tobjnum& objnum);
// Sets a password: the user's own, or anyone's for a security admin. With a
// valid expiry the login answers 192 from then on until it is changed.
bool cd_Set_password(cdp_t cdp, const QString& userName, const QString& password, const QDateTime& expires = {});

// get = 1 reads membership into member, get = 0 sets it from member.
bool cd_GetSet_group_role(cdp_t cdp, tobjnum subject, tobjnum groupOrRole, tcateg category, int get, uint32_t& member);

// Privileges of a subject (user or group) on a table (objectFlag 0) or on
// another object. The buffer: byte 0 bit 0x04 read, 0x08 insert, 0x10
// update, 0x20 delete, 0x80 grant; byte 2 bit 0x04 read, 0x08 write of the
// object's definition (for a table: references, trigger).
bool cd_GetSet_privils(cdp_t cdp, tobjnum subject, tcateg subjectCategory, int objectFlag, tobjnum object,
    int get, QByteArray& privils);

bool cd_Am_I_db_admin(cdp_t cdp);
bool cd_Am_I_config_admin(cdp_t cdp);
bool cd_Am_I_security_admin(cdp_t cdp);

// A user as a portable text (names and identifier, never the password).
bool cd_Export_user(cdp_t cdp, tobjnum user, QByteArray& data);
bool cd_Import_user(cdp_t cdp, const QByteArray& data);

bool Set_membership(cdp_t cdp, const QString& subject, tcateg subjectCategory, const QString& groupOrRole,
    tcateg groupCategory, bool member);
bool Get_membership(cdp_t cdp, const QString& subject, tcateg subjectCategory, const QString& groupOrRole,
    tcateg groupCategory, bool& member);
