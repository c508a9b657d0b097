-- The catalogue of standard texts: the system's messages by subsystem and
-- code with their severity (TEXCPT), and their texts per language (TMSGTX).
-- The texts may hold placeholders (%NazevObj, %CisloObj, %Value, %s...)
-- that the clients fill in.

CREATE TABLE TEXCPT (
    SUBSYS_EXCPT varchar(10) NOT NULL,
    EXCODE_EXCPT varchar(80) NOT NULL,
    RESP_EXCPT smallint NOT NULL DEFAULT 2,
    ID_HLPDOC_EXCPT bigint,
    _recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE,
    CONSTRAINT IDX_SUBSYS_EXCODE_EXCPT PRIMARY KEY (SUBSYS_EXCPT, EXCODE_EXCPT),
    CONSTRAINT CHK_RESP_EXCPT CHECK (RESP_EXCPT BETWEEN 0 AND 4)
);

CREATE TABLE TMSGTX (
    SUBSYS_EXCPT_MSGTX varchar(10) NOT NULL,
    EXCODE_EXCPT_MSGTX varchar(80) NOT NULL,
    LANG_LANGS_MSGTX varchar(3) NOT NULL DEFAULT 'CSY',
    TEXT_MSGTX text,
    _recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE,
    CONSTRAINT IDX_SUBSYS_EXCODE_LANG_MSGTX PRIMARY KEY (SUBSYS_EXCPT_MSGTX, EXCODE_EXCPT_MSGTX, LANG_LANGS_MSGTX),
    CONSTRAINT FK_EXCPT_MSGTX FOREIGN KEY (SUBSYS_EXCPT_MSGTX, EXCODE_EXCPT_MSGTX)
        REFERENCES TEXCPT (SUBSYS_EXCPT, EXCODE_EXCPT) ON DELETE CASCADE
);

-- The text of a catalogue entry in the client's language, else in the
-- system's language, else in Czech; null when the entry has no text.
CREATE FUNCTION Dej_Text_Excpt(SubSys text, ExCode text) RETURNS text
LANGUAGE sql STABLE AS $$
    SELECT TEXT_MSGTX FROM TMSGTX
    WHERE SUBSYS_EXCPT_MSGTX = upper(SubSys) AND EXCODE_EXCPT_MSGTX = ExCode
    ORDER BY CASE LANG_LANGS_MSGTX
                 WHEN coalesce(_lumra_sys.session_variable('clientlang'), '') THEN 0
                 WHEN coalesce(_lumra_sys.session_variable('systemlang'), '') THEN 1
                 WHEN 'CSY' THEN 2 ELSE 3 END
    LIMIT 1
$$;

-- The standard text of an exception and its severity. An unknown entry
-- answers severity 2 (medium) and no text, so the caller's own message
-- stands alone.
CREATE PROCEDURE Dej_Excpt_MsgStd(SubSys text, ExCode text, OUT Resp integer, OUT ErrText text)
LANGUAGE plpgsql AS $$
BEGIN
    SELECT RESP_EXCPT, Dej_Text_Excpt(SUBSYS_EXCPT, EXCODE_EXCPT) INTO Resp, ErrText
    FROM TEXCPT WHERE SUBSYS_EXCPT = upper(SubSys) AND EXCODE_EXCPT = ExCode;
    IF NOT FOUND THEN
        Resp := 2;
        ErrText := NULL;
    END IF;
END $$;

-- As Dej_Excpt_MsgStd, for an error about one value (the index of a
-- duplicate key, the value of a field): an entry of the code + "/" + the
-- value in upper case wins over the code's general entry.
CREATE PROCEDURE Dej_Excpt_MsgIO(Value text, SubSys text, ExCode text, OUT Resp integer, OUT ErrText text)
LANGUAGE plpgsql AS $$
BEGIN
    IF coalesce(Value, '') <> '' AND EXISTS (SELECT 1 FROM TEXCPT WHERE SUBSYS_EXCPT = upper(SubSys)
                                             AND EXCODE_EXCPT = ExCode || '/' || upper(Value)) THEN
        CALL Dej_Excpt_MsgStd(SubSys, ExCode || '/' || upper(Value), Resp, ErrText);
    ELSE
        CALL Dej_Excpt_MsgStd(SubSys, ExCode, Resp, ErrText);
    END IF;
END $$;
