-- What the outgoing message and the mail settings ask of the server: the
-- sender's full address, the number of the object a mail is about, the
-- code page of an object's language, and the mail settings kept for the
-- mail administrators (the mailbox and SMTP passwords no one else reads
-- but the mail programs' login).

CREATE FUNCTION Je_Admin_Posty() RETURNS boolean
LANGUAGE sql STABLE SECURITY DEFINER SET search_path FROM CURRENT AS $$
    SELECT Je_Top_Admin() OR coalesce((SELECT MAIL_ADMIN_UZIVA FROM TUZIVA WHERE ID_UZIVA = Dej_Id_Uziv()), false)
$$;

-- The settings rows that hold mail passwords: POP3_IP_ADDR's long value
-- lists the further mailboxes with theirs.
CREATE FUNCTION Je_Heslo_Posty(Sekce text, Promenna text) RETURNS boolean
LANGUAGE sql IMMUTABLE AS $$
    SELECT Sekce = 'OBKOEM' AND Promenna IN ('POP3_BASKET_PASSW', 'SMTP_PASSW', 'POP3_IP_ADDR')
$$;

-- The login of the mail programs, which collect the mailboxes.
CREATE FUNCTION Je_Postovni_Program() RETURNS boolean
LANGUAGE sql STABLE AS $$
    SELECT upper(session_user) = 'LUMRAMAILER'
$$;

DROP POLICY IF EXISTS cti ON TGLINF;
CREATE POLICY cti ON TGLINF FOR SELECT
    USING (NOT Je_Heslo_Posty(SEKCE_GLINF, PROMENNA_GLINF) OR Je_Admin_Posty() OR Je_Vyvojar()
           OR Je_Postovni_Program());
-- Mail administrators keep the mail system's settings.
CREATE POLICY spravuj_postu ON TGLINF FOR ALL
    USING (SEKCE_GLINF = 'OBKOEM' AND Je_Admin_Posty()) WITH CHECK (SEKCE_GLINF = 'OBKOEM' AND Je_Admin_Posty());

-- The code page of the object's language (1250 for Czech and Slovak, and
-- for an object without one; 1251 for Cyrillic, 1252 for other Latin ones).
CREATE FUNCTION Dej_CP_for_OBJCT(IdObjct bigint) RETURNS text
LANGUAGE sql STABLE AS $$
    SELECT CASE upper(coalesce((SELECT LANG_LANGS_OBJCT FROM TOBJCT WHERE ID_OBJCT = IdObjct), ''))
        WHEN '' THEN '1250' WHEN 'CSY' THEN '1250' WHEN 'SKY' THEN '1250' WHEN 'PLK' THEN '1250'
        WHEN 'HUN' THEN '1250' WHEN 'RUS' THEN '1251' WHEN 'UKR' THEN '1251' WHEN 'BGR' THEN '1251'
        ELSE '1252' END
$$;

-- The sender's address with the display name of the setting
-- PREFIX_POPISU_ELADR ("%u" the user's name), quoted; the bare address
-- when there is no name.
CREATE FUNCTION Generuj_ElAdr_Plnou(IdEmail bigint) RETURNS text
LANGUAGE plpgsql STABLE AS $$
DECLARE
    adresa text;
    jmeno text;
BEGIN
    SELECT btrim(ADR_ODES_EMAIL) INTO adresa FROM TEMAIL WHERE ID_EMAIL = IdEmail;
    IF coalesce(adresa, '') = '' THEN
        RETURN NULL;
    END IF;
    jmeno := btrim(replace(coalesce(GLINF_GetString('OBKOEM', 'PREFIX_POPISU_ELADR'), ''), '%u',
        coalesce((SELECT NAZEV_OBJCT FROM TOBJCT WHERE ID_OBJCT = Dej_Id_Uziv()), '')));
    -- Quotes and line breaks would end the quoted name.
    jmeno := btrim(translate(jmeno, E'"\\\r\n', ''));
    IF jmeno = '' THEN
        RETURN adresa;
    END IF;
    RETURN '"' || jmeno || '" <' || adresa || '>';
END $$;

-- The number of the object the mail is about: the first numbered object
-- related to the mail other than a mail, its sender or its addressees.
CREATE FUNCTION Dej_Cis_Obj_Souvisi(IdEmail bigint) RETURNS text
LANGUAGE sql STABLE AS $$
    SELECT coalesce((SELECT o.CISLO_OBJCT FROM TVAZBY v JOIN TOBJCT o ON o.ID_OBJCT = v.ID_A_VAZBY
        WHERE v.ID_B_VAZBY = IdEmail AND v.ID_ROLES_VAZBY NOT IN (4, 173, 174) AND o.TRIDA_OBJCT <> 'OBKOEM'
          AND coalesce(o.CISLO_OBJCT, '') <> ''
        ORDER BY v.ID_VAZBY LIMIT 1), '')
$$;

-- The size in bytes of the mails a user owns: the live ones (not deleted)
-- or all. Mail administrators ask for anyone, others for themselves only.
CREATE FUNCTION Dej_Objem_Zasilek(IdUziv bigint, JenZive boolean) RETURNS bigint
LANGUAGE sql STABLE SECURITY DEFINER SET search_path FROM CURRENT AS $$
    SELECT CASE WHEN IdUziv = Dej_Id_Uziv() OR Je_Admin_Posty() THEN
        (SELECT coalesce(sum(coalesce(o.SIZE_OBJCT, octet_length(e.DATA_EMAIL), 0)), 0)::bigint
            FROM TEMAIL e JOIN TOBJCT o ON o.ID_OBJCT = e.ID_EMAIL
            WHERE o.ID_OWNUSR_OBJCT = IdUziv AND (NOT JenZive OR NOT o.DELETED_OBJCT)) END
$$;

-- The attachments of support mails, kept until the mail is built: a
-- support mail's label names one as "system id:code". The row goes once the
-- built mail is stored. A user reads and removes the rows he put there; mail
-- administrators (the send program) all of them.
CREATE TABLE TWCLOB (
    LUMRASID_WCLOB bigint NOT NULL,
    KOD_WCLOB varchar(64) NOT NULL,
    BLOB_WCLOB bytea,
    ID_AUTOR_WCLOB bigint DEFAULT Dej_Id_Uziv(),
    _recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE,
    PRIMARY KEY (LUMRASID_WCLOB, KOD_WCLOB)
);
ALTER TABLE TWCLOB ENABLE ROW LEVEL SECURITY;
CREATE POLICY vlastni ON TWCLOB FOR ALL USING (ID_AUTOR_WCLOB = Dej_Id_Uziv() OR Je_Admin_Posty())
    WITH CHECK (ID_AUTOR_WCLOB = Dej_Id_Uziv() OR Je_Admin_Posty());

-- The relation of a mail with a contact whose validity the mail viewer
-- edits: the viewer's own link when it joins the mail with a contact, else
-- the mail's oldest relation with a contact; 0 when there is none.
CREATE FUNCTION Dej_IdVazby_Set_Platnost(IdEmail bigint, IdVazby bigint) RETURNS bigint
LANGUAGE sql STABLE SET search_path FROM CURRENT AS $$
    SELECT coalesce(
        (SELECT ID_VAZBY FROM TVAZBY
         WHERE ID_VAZBY = IdVazby
           AND ((ID_A_VAZBY = IdEmail AND TRIDA_B_VAZBY LIKE 'OBSU%')
                OR (ID_B_VAZBY = IdEmail AND TRIDA_A_VAZBY LIKE 'OBSU%'))),
        (SELECT min(ID_VAZBY) FROM TVAZBY
         WHERE (ID_A_VAZBY = IdEmail AND TRIDA_B_VAZBY LIKE 'OBSU%')
            OR (ID_B_VAZBY = IdEmail AND TRIDA_A_VAZBY LIKE 'OBSU%')),
        0)
$$;
