"""A data-box service endpoint for tests: HTTPS on 127.0.0.1 answering the
service's SOAP operations. The path says the login, as the service's do:
/DS/ a basic login; /certds/DS/ a basic login and a client certificate;
/cert/DS/ a client certificate only; /hspis/DS/ a client certificate and
the login name without a password. Certificates are of the test's
authority.

Arguments: the endpoint's folder, its certificate, its key, the authority.
The login and password come in ISDS_LOGIN and ISDS_HESLO. The folder holds
zpravy/<dmID>.xml (the dmReturnedMessage element) and zpravy/<dmID>.zfo
(the signed message, also of a sent one); prijate.json the received
messages' records (dmID, dmType, dmMessageStatus, dmDeliveryTime); vlastnik
the box ID; prava the user's privileges; dalsi_id the ID the next created
message gets (default 9001); dodejky.json per sent dmID its delivery
(dmMessageStatus, udalosti: [time, description] pairs); stavy.json, per
operation (and "operation:dmID"), a status code to answer instead of
success ("spatne" answers no SOAP at all, "zahod" on CreateMessage creates
the message and closes the connection unanswered). A created message is
kept as odeslane/<dmID>.xml (the request).
Each request body is kept as pozadavky/<n>.xml with its path in
pozadavky/<n>.path; the chosen port is written to port.
"""
import base64
import http.server
import json
import os
import re
import ssl
import sys

SOAP = "http://schemas.xmlsoap.org/soap/envelope/"
NS = "http://isds.czechpoint.cz/v20"

slozka, certifikat, klic, autorita = sys.argv[1:5]
login, heslo = os.environ["ISDS_LOGIN"], os.environ["ISDS_HESLO"]
os.makedirs(os.path.join(slozka, "pozadavky"), exist_ok=True)


def basic(jmeno, tajne):
    return "Basic " + base64.b64encode((jmeno + ":" + tajne).encode()).decode()


def obalka(telo):
    return ('<?xml version="1.0" encoding="UTF-8"?>'
            '<SOAP-ENV:Envelope xmlns:SOAP-ENV="%s"><SOAP-ENV:Body>%s'
            '</SOAP-ENV:Body></SOAP-ENV:Envelope>' % (SOAP, telo)).encode()


def stav(kod, text, prvek="dm"):
    return ('<p:%sStatus><p:%sStatusCode>%s</p:%sStatusCode>'
            '<p:%sStatusMessage>%s</p:%sStatusMessage></p:%sStatus>'
            % (prvek, prvek, kod, prvek, prvek, text, prvek, prvek))


def cti(jmeno, vychozi):
    cesta = os.path.join(slozka, jmeno)
    if not os.path.exists(cesta):
        return vychozi
    with open(cesta, encoding="utf-8") as f:
        return json.load(f) if jmeno.endswith(".json") else f.read().strip()


def hodnota(text, prvek):
    nalez = re.search(r"<(?:\w+:)?%s>([^<]*)</" % prvek, text)
    return nalez.group(1) if nalez else ""


def zaznam(z):
    return ("<p:dmRecord><p:dmID>%s</p:dmID><p:dmType>%s</p:dmType>"
            "<p:dmMessageStatus>%d</p:dmMessageStatus><p:dmDeliveryTime>%s</p:dmDeliveryTime></p:dmRecord>"
            % (z["dmID"], z.get("dmType", "V"), z.get("dmMessageStatus", 4), z.get("dmDeliveryTime", "")))


def vysledek(operace, text):
    """The content of the response element, or None for no such message."""
    dm_id = hodnota(text, "dmID")
    if operace == "CreateMessage":
        return "<p:dmID>%s</p:dmID>" % vytvor(text)
    if operace == "GetDeliveryInfo":
        dodejka = cti("dodejky.json", {}).get(dm_id)
        if dodejka is None:
            return None
        udalosti = "".join("<p:dmEvent><p:dmEventTime>%s</p:dmEventTime><p:dmEventDescr>%s</p:dmEventDescr></p:dmEvent>"
                           % (cas, popis) for cas, popis in dodejka.get("udalosti", []))
        return ("<p:dmDelivery><p:dmDm><p:dmID>%s</p:dmID></p:dmDm><p:dmMessageStatus>%d</p:dmMessageStatus>"
                "<p:dmEvents>%s</p:dmEvents></p:dmDelivery>" % (dm_id, dodejka["dmMessageStatus"], udalosti))
    if operace in ("MessageDownload", "SignedMessageDownload", "SignedSentMessageDownload"):
        soubor = os.path.join(slozka, "zpravy", dm_id + (".zfo" if operace.startswith("Signed") else ".xml"))
        if not re.fullmatch(r"\w+", dm_id) or not os.path.exists(soubor):
            return None
        with open(soubor, "rb") as f:
            obsah = f.read()
        if operace.startswith("Signed"):
            return "<p:dmSignature>%s</p:dmSignature>" % base64.b64encode(obsah).decode()
        return obsah.decode("utf-8")
    if operace == "GetListOfReceivedMessages":
        posun, limit = int(hodnota(text, "dmOffset") or 1), int(hodnota(text, "dmLimit") or 128)
        zaznamy = cti("prijate.json", [])[posun - 1:posun - 1 + limit]
        return "<p:dmRecords>%s</p:dmRecords>" % "".join(zaznam(z) for z in zaznamy)
    if operace == "GetOwnerInfoFromLogin":
        return "<p:dbOwnerInfo><p:dbID>%s</p:dbID></p:dbOwnerInfo>" % cti("vlastnik", "")
    if operace == "GetUserInfoFromLogin":
        return "<p:dbUserInfo><p:userID>%s</p:userID><p:userPrivils>%s</p:userPrivils></p:dbUserInfo>" % (
            login, cti("prava", "255"))
    return ""


def vytvor(text):
    """Keeps a created message and gives its ID."""
    dm_id = cti("dalsi_id", "9001")
    with open(os.path.join(slozka, "dalsi_id"), "w") as f:
        f.write(str(int(dm_id) + 1))
    os.makedirs(os.path.join(slozka, "odeslane"), exist_ok=True)
    with open(os.path.join(slozka, "odeslane", dm_id + ".xml"), "w", encoding="utf-8") as f:
        f.write(text)
    return dm_id


class Obsluha(http.server.BaseHTTPRequestHandler):
    pocet = 0

    def log_message(self, *args):
        pass

    def odpovez(self, kod, data, hlavicky=()):
        self.send_response(kod)
        for jmeno, text in hlavicky:
            self.send_header(jmeno, text)
        self.send_header("Content-Type", "text/xml; charset=utf-8")
        self.send_header("Content-Length", str(len(data)))
        self.end_headers()
        self.wfile.write(data)

    def prihlaseni_plati(self):
        cesta = self.path
        ma_certifikat = bool(self.connection.getpeercert())
        prihlaseni = self.headers.get("Authorization")
        if cesta.startswith("/cert/DS/"):
            return ma_certifikat
        if cesta.startswith("/certds/DS/"):
            return ma_certifikat and prihlaseni == basic(login, heslo)
        if cesta.startswith("/hspis/DS/"):
            return ma_certifikat and prihlaseni == basic(login, "")
        return cesta.startswith("/DS/") and prihlaseni == basic(login, heslo)

    def do_POST(self):
        telo = self.rfile.read(int(self.headers.get("Content-Length", "0")))
        if not self.prihlaseni_plati():
            self.odpovez(401, b"", [("WWW-Authenticate", 'Basic realm="ISDS"')])
            return
        Obsluha.pocet += 1
        zaklad = os.path.join(slozka, "pozadavky", "%d" % Obsluha.pocet)
        with open(zaklad + ".xml", "wb") as f:
            f.write(telo)
        with open(zaklad + ".path", "w") as f:
            f.write(self.path)
        text = telo.decode("utf-8", "replace")
        nalez = re.search(r"<(?:\w+:)?Body>\s*<(?:\w+:)?(\w+)", text)
        operace = nalez.group(1) if nalez else ""
        stavy = cti("stavy.json", {})
        kod = stavy.get(operace + ":" + hodnota(text, "dmID"), stavy.get(operace))
        if kod == "spatne":
            self.odpovez(200, b"<html>Service unavailable</html>")
            return
        if kod == "zahod":
            vytvor(text)
            self.close_connection = True
            return
        vnitrek = vysledek(operace, text) if kod is None else ""
        if vnitrek is None:
            kod = "1219"
        druh = "db" if operace in ("GetOwnerInfoFromLogin", "GetUserInfoFromLogin") else "dm"
        odpoved = '<p:%sResponse xmlns:p="%s">%s%s</p:%sResponse>' % (
            operace, NS, vnitrek,
            stav(kod or "0000", "Provedeno úspěšně." if kod is None else "Chyba %s." % kod, druh), operace)
        self.odpovez(200, obalka(odpoved))


server = http.server.HTTPServer(("127.0.0.1", 0), Obsluha)
kontext = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
kontext.load_cert_chain(certifikat, klic)
kontext.load_verify_locations(autorita)
kontext.verify_mode = ssl.CERT_OPTIONAL
server.socket = kontext.wrap_socket(server.socket, server_side=True)
with open(os.path.join(slozka, "port.tmp"), "w") as f:
    f.write(str(server.server_address[1]))
os.replace(os.path.join(slozka, "port.tmp"), os.path.join(slozka, "port"))
server.serve_forever()
