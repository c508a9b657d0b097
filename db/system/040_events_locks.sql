-- Server events, the server lock and signals to other clients.
--
-- Events travel as NOTIFY on one channel per event name; the payload is the
-- event's parameter text. Names ignore case and hold at most 31 characters;
-- a channel is at most 63 bytes, so a long (multi-byte) name goes by its hash.
-- A standard body is bound when the function is made, so it needs no
-- search path of its own, and without one it is inlined into its callers:
-- with a SET clause every event was planned anew (some 40 µs).
CREATE OR REPLACE FUNCTION _lumra_sys.event_channel(p_name text) RETURNS text
LANGUAGE sql IMMUTABLE
RETURN CASE WHEN octet_length('lumra:' || upper(p_name)) <= 63 THEN 'lumra:' || upper(p_name)
            ELSE 'lumra#' || md5(upper(p_name)) END;

-- Raises an event for every client registered for it. Any user may: the
-- clients announce their own changes of objects this way. Not in a
-- read-only transaction: a notification leaves it whatever it may write,
-- and a print's statements, which others write and the printing user runs
-- with his rights, read in one (any listener would get what they read).
-- So this is the only way to notify: pg_notify is no one else's.
CREATE OR REPLACE FUNCTION _lumra_sys.invoke_event(p_name text, p_param text DEFAULT '') RETURNS void
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
BEGIN
    IF p_name IS NULL OR p_name = '' OR char_length(p_name) > 31 THEN
        RAISE EXCEPTION 'invalid event name "%"', p_name USING ERRCODE = '22023';
    END IF;
    IF current_setting('transaction_read_only')::boolean THEN
        RAISE EXCEPTION 'cannot raise an event in a read-only transaction' USING ERRCODE = '25006';
    END IF;
    PERFORM pg_notify(_lumra_sys.event_channel(p_name), coalesce(p_param, ''));
END $$;
REVOKE EXECUTE ON FUNCTION pg_notify(text, text) FROM PUBLIC;

-- A text for every client that listens for "@MESSAGE"; administrators only.
CREATE OR REPLACE FUNCTION _lumra_sys.message_to_clients(p_text text) RETURNS void
LANGUAGE plpgsql SET search_path = pg_catalog, pg_temp AS $$
BEGIN
    IF NOT (_lumra_sys.is_admin('db_admin') OR _lumra_sys.is_admin('config_admin')) THEN
        RAISE EXCEPTION 'permission denied to send messages to clients' USING ERRCODE = '42501';
    END IF;
    PERFORM _lumra_sys.invoke_event('@MESSAGE', p_text);
END $$;

-- Interrupts (cancels the running statement of) or disconnects the client
-- with the number. Database administrators only, and a superuser's session
-- only by a superuser. False when no such client is logged in.
CREATE OR REPLACE FUNCTION _lumra_sys.signal_client(p_client integer, p_terminate boolean) RETURNS boolean
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
DECLARE
    target integer;
    target_super boolean;
BEGIN
    IF NOT _lumra_sys.is_admin('db_admin') THEN
        RAISE EXCEPTION 'permission denied to interrupt other clients' USING ERRCODE = '42501';
    END IF;
    SELECT l.pid, r.rolsuper INTO target, target_super
        FROM pg_catalog.pg_locks l JOIN pg_catalog.pg_stat_activity a ON a.pid = l.pid JOIN pg_catalog.pg_roles r ON r.rolname = a.usename
        WHERE l.locktype = 'advisory' AND l.classid = 1280066899 AND l.objid = p_client AND l.objsubid = 2
          AND l.granted AND l.database = (SELECT oid FROM pg_catalog.pg_database WHERE datname = current_database());
    IF target IS NULL THEN
        RETURN false;
    END IF;
    IF target_super AND NOT (SELECT rolsuper FROM pg_catalog.pg_roles WHERE rolname = session_user) THEN
        RAISE EXCEPTION 'permission denied to interrupt a superuser''s client' USING ERRCODE = '42501';
    END IF;
    IF p_terminate THEN
        RETURN pg_terminate_backend(target);
    END IF;
    RETURN pg_cancel_backend(target);
END $$;

-- The kernel's own locks (client numbers, the server lock) are advisory locks
-- with two keys. Only the functions of the system schema may take or free
-- them: a session that took the server lock itself would keep every login
-- out. Record locks use the one-key form, which stays open to all.
REVOKE EXECUTE ON FUNCTION
    pg_advisory_lock(integer, integer), pg_advisory_lock_shared(integer, integer),
    pg_try_advisory_lock(integer, integer), pg_try_advisory_lock_shared(integer, integer),
    pg_advisory_xact_lock(integer, integer), pg_advisory_xact_lock_shared(integer, integer),
    pg_try_advisory_xact_lock(integer, integer), pg_try_advisory_xact_lock_shared(integer, integer),
    pg_advisory_unlock(integer, integer), pg_advisory_unlock_shared(integer, integer)
FROM PUBLIC;

-- The server lock: taken alone only when no other client is logged in (each
-- holds it shared from its login on). Database administrators only.
CREATE OR REPLACE FUNCTION _lumra_sys.lock_server() RETURNS boolean
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
BEGIN
    IF NOT _lumra_sys.is_admin('db_admin') THEN
        RAISE EXCEPTION 'permission denied to lock the server' USING ERRCODE = '42501';
    END IF;
    RETURN pg_try_advisory_lock(1280066900, 0);
END $$;

CREATE OR REPLACE FUNCTION _lumra_sys.unlock_server() RETURNS boolean
LANGUAGE sql SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
    SELECT pg_advisory_unlock(1280066900, 0)
$$;

-- An administrator's maintenance window: the server lock, waited for.
CREATE OR REPLACE FUNCTION _lumra_sys.maintenance_lock(p_take boolean) RETURNS boolean
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
BEGIN
    IF NOT _lumra_sys.is_admin('db_admin') THEN
        RAISE EXCEPTION 'permission denied to lock the server' USING ERRCODE = '42501';
    END IF;
    IF p_take THEN
        PERFORM pg_advisory_lock(1280066900, 0);
        RETURN true;
    END IF;
    RETURN pg_advisory_unlock(1280066900, 0);
END $$;

-- Exclusive mode: one session of a database administrator holds the server
-- for its workstation, and every other login is refused. The mode belongs
-- to the session (an advisory lock that ends with it, however it ends), not
-- to a workstation name a client could claim; the name is kept beside it
-- only to tell the others where the server is held from.
CREATE TABLE IF NOT EXISTS _lumra_sys.exclusive_mode (
    only_row boolean PRIMARY KEY DEFAULT true CHECK (only_row),
    pid integer NOT NULL,
    station text NOT NULL
);
REVOKE ALL ON _lumra_sys.exclusive_mode FROM PUBLIC;

-- The workstation of the session that holds exclusive mode; null when no
-- live session holds it, and with p_others_only when the caller holds it.
CREATE OR REPLACE FUNCTION _lumra_sys.exclusive_station(p_others_only boolean DEFAULT false) RETURNS text
LANGUAGE sql STABLE SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
    SELECT e.station FROM _lumra_sys.exclusive_mode e
    WHERE EXISTS (SELECT 1 FROM pg_catalog.pg_locks l
                  WHERE l.locktype = 'advisory' AND l.classid = 1280066900 AND l.objid = 2 AND l.objsubid = 2
                    AND l.granted AND l.pid = e.pid AND l.database = (SELECT oid FROM pg_catalog.pg_database
                                                                       WHERE datname = current_database()))
      AND NOT (p_others_only AND e.pid = pg_backend_pid())
$$;

-- Takes (p_on) or gives up exclusive mode for the caller's session.
-- Database administrators only. While another session holds it nothing
-- changes and that session's workstation comes back; null otherwise.
CREATE OR REPLACE FUNCTION _lumra_sys.set_exclusive_mode(p_on boolean, p_station text) RETURNS text
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
DECLARE
    holder text := _lumra_sys.exclusive_station(true);
BEGIN
    IF NOT _lumra_sys.is_admin('db_admin') THEN
        RAISE EXCEPTION 'permission denied to hold the server exclusively' USING ERRCODE = '42501';
    END IF;
    IF holder IS NOT NULL THEN
        RETURN holder;
    END IF;
    IF p_on THEN
        IF _lumra_sys.exclusive_station() IS NULL AND NOT pg_try_advisory_lock(1280066900, 2) THEN
            -- Another session took it between the two questions.
            RETURN coalesce(_lumra_sys.exclusive_station(true), '?');
        END IF;
        INSERT INTO _lumra_sys.exclusive_mode (pid, station) VALUES (pg_backend_pid(), coalesce(p_station, ''))
            ON CONFLICT (only_row) DO UPDATE SET pid = excluded.pid, station = excluded.station;
    ELSE
        DELETE FROM _lumra_sys.exclusive_mode;
        PERFORM pg_advisory_unlock(1280066900, 2);
    END IF;
    RETURN NULL;
END $$;
