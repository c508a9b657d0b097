#pragma once

#include "kernel/KernelTypes.h"

#include <QString>
#include <cstdint>
#include <vector>

// Applications (schemas of the server database) and their objects. Object
// numbers are the server's own identifiers; names ignore case. Table, view,
// sequence, procedure and trigger names may be qualified "application.name";
// unqualified names are looked up in the selected application first. Roles of
// an application are named "application.role".

// Selects the application for unqualified names; 149 when it does not exist.
bool cd_Set_application_ex(cdp_t cdp, const QString& name, int flags);
// The number of a named object; 149 (and NOOBJECT) when there is none.
bool cd_Find_object(cdp_t cdp, const QString& name, tcateg category, tobjnum& objnum);
// An application (CATEG_APPL) or a user (CATEG_USER) by its identifier.
bool cd_Find_object_by_id(cdp_t cdp, const WBUUID& uuid, tcateg category, tobjnum& objnum);
// Name and owner of the application with the identifier.
bool cd_Get_appl_info(cdp_t cdp, const WBUUID& uuid, QString& name, QString& owner);
// The identifier of the selected application (zeros for none).
WBUUID cd_Application_uuid(cdp_t cdp);

struct TObjectListEntry {
    QString Name;
    QString Folder;    // "." for none
    uint32_t Modified = 0;
    tobjnum Objnum = NOOBJECT;
    uint16_t Flags = 0;
};
// Objects of a category (optionally + 128) in the application with the
// identifier (zeros: the selected one); users, groups: all of the server.
bool cd_List_objects(cdp_t cdp, tcateg category, const WBUUID& appl, std::vector<TObjectListEntry>& list);
// A new object in the selected application: an application (CATEG_APPL), a
// role of the application (CATEG_ROLE), or a catalogue entry (folders and the
// other categories that have no server object of their own).
bool cd_Insert_object(cdp_t cdp, const QString& name, tcateg category, tobjnum& objnum);
